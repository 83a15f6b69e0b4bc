// Predefined operations over composite values and the array attributes.
#include "lowering/composites/operations.h"

#include "lowering/access/access_values.h"
#include "lowering/composites/constant_values.h"
#include "lowering/composites/layouts.h"
#include "lowering/composites/name_attributes.h"
#include "lowering/composites/packed_words.h"
#include "lowering/composites/values.h"
#include "lowering/context/outer_slots.h"
#include "lowering/environment/generic_substitution.h"
#include "lowering/environment/identifier_text.h"
#include "lowering/environment/names.h"
#include "lowering/expressions/images.h"
#include "lowering/expressions/package_paths.h"
#include "lowering/expressions/scalar_attributes.h"
#include "lowering/expressions/scalar_expressions.h"
#include "lowering/expressions/user_attributes.h"
#include "lowering/layouts/scalar_storage.h"
#include "lowering/layouts/shape.h"
#include "lowering/layouts/type_environment.h"
#include "lowering/operations/array_operations.h"
#include "lowering/signals/composite_signals.h"
#include "lowering/values/expression_values.h"
#include "lowering/values/scalar_subtypes.h"
#include "lowering/values/subtype_checks.h"
#include "mir/layouts/queries.h"
#include "runtime/scalar_format.h"
#include "util/utf8.h"
#include "vhdl/analyzer/static_types.h"
#include "vhdl/analyzer/type_queries.h"
#include "vhdl/ast/node.h"
#include "vhdl/tokenizer/intrinsic.h"

namespace lowering::composites {

namespace {

namespace ml = mir::layouts;
using mir::PredefinedOperation;
using Kind = PredefinedOperation::Kind;
using A = expressions::PredefinedAttribute;

LoweringResult<std::optional<PredefinedOperation>> classify(FunctionLowering& lowering, EntityRef call,
                                                            EntityRef callee) {
  auto operation = operations::implicit_array_subprogram(lowering.context.store, callee);
  if (!operation.ok()) return util::Err{lowering.error_at(call, std::move(operation).error().message)};
  return *operation;
}

LoweringResult<util::Unit> needs(FunctionLowering& lowering, EntityRef call,
                                 std::span<const EntityRef> operands, std::size_t count) {
  if (operands.size() < count)
    return util::Err{lowering.error_at(call, "a predefined operation has too few operands")};
  return util::Unit{};
}

// The destination of an array result: a frame buffer when the result's element count and size are known.
mir::ArrayResult array_result(FunctionLowering& lowering, std::optional<ScalarValue> sized_like) {
  mir::ArrayResult result{mir::CompositeTarget{lowering.new_local(), lowering.new_local()}, std::nullopt};
  if (sized_like)
    if (std::optional<ml::LayoutHeader> header = static_layout(lowering.context, *sized_like))
      if (const auto* array = std::get_if<ml::ArrayLayout>(&*header))
        result.buffer = expressions::reserve_frame_buffer(lowering, array->size_direction >> 1);
  return result;
}

mir::CompositeSource answer(const mir::ArrayResult& result) {
  return mir::CompositeSource{ScalarValue::local(result.target.base),
                              ScalarValue::local(result.target.layout)};
}

LoweringResult<mir::CompositeSource> concatenate(FunctionLowering& lowering, EntityRef call, EntityRef callee,
                                                 std::span<const EntityRef> operands, bool lhs_element,
                                                 bool rhs_element) {
  environment::NodeStore& store = lowering.context.store;
  EntityRef type = expression_type(lowering, call);
  if (!type.is_set()) return util::Err{lowering.error_at(call, "a concatenation has no result type")};
  const vhdl_analyzer::Context& context = store.context();
  EntityRef element_type = environment::substitute(vhdl_analyzer::element_subtype_of(context, type));
  auto index_subtype = layouts::array_index_subtype(store, type, 0);
  EntityRef index_type = index_subtype.ok() ? *index_subtype : EntityRef{};
  auto element = subtype_layout(lowering, element_type, call, false);
  if (!element) return util::Err{std::move(element).error()};
  // The index subtype's layout, built at run time where its range depends on generics or parameters.
  auto index = expressions::scalar_subtype_layout(lowering, index_type, call);
  if (!index) return util::Err{std::move(index).error()};
  bool element_scalar = !is_composite_type(lowering, element_type);
  bool element_open = element->open || element->nested_open;
  mir::ConcatOperand sides[2];
  bool is_element[2] = {lhs_element, rhs_element};
  for (int i = 0; i < 2; ++i) {
    if (is_element[i] && element_scalar) {
      auto value = values::lower_scalar(lowering, operands[i]);
      if (!value) return util::Err{std::move(value).error()};
      values::check_scalar(lowering, *value, values::value_subtype(lowering, operands[i]), element->layout);
      sides[i] = mir::ConcatOperand::of_scalar(*value);
      continue;
    }
    // A vector signal or a slice of one is read straight into the result.
    if (!is_element[i] && element_scalar)
      if (std::optional<LoweringResult<mir::CompositeSource>> ids =
              signals::signal_vector_ids(lowering, operands[i])) {
        if (!*ids) return util::Err{std::move(*ids).error()};
        sides[i] = mir::ConcatOperand::signal(**ids);
        continue;
      }
    std::optional<ScalarValue> place;
    if (is_element[i] && !element_open) place = element->layout;
    auto value = lower_composite(lowering, operands[i], place);
    if (!value) return util::Err{std::move(value).error()};
    sides[i] = is_element[i] ? mir::ConcatOperand::element(*value) : mir::ConcatOperand::array(*value);
  }
  (void)callee;
  ScalarValue element_layout = element->layout;
  if (element_open) {
    // Elements whose subtype leaves index ranges open take them from the left operand's elements; the
    // right operand's elements must match them.
    ScalarValue layouts[2];
    for (int i = 0; i < 2; ++i) {
      ScalarValue layout = sides[i].composite.layout;
      layouts[i] = is_element[i] ? layout : inner_layout(lowering, layout);
    }
    lowering.push(mir::ins::CheckElementMatch{layouts[0], layouts[1], lowering.site()});
    element_layout = layouts[0];
  }
  mir::ArrayResult result = array_result(lowering, std::nullopt);
  lowering.push(mir::ins::Concatenate{sides[0], sides[1], *index, element_layout, lowering.site(), result});
  return answer(result);
}

}  // namespace

LoweringResult<mir::FormatId> to_string_format(FunctionLowering& lowering, EntityRef type, EntityRef at) {
  environment::NodeStore& store = lowering.context.store;
  auto scalar = layouts::subtype_of_name(store, type);
  if (!scalar.ok()) return util::Err{lowering.error_at(at, std::move(scalar).error().message)};
  if (!*scalar || (*scalar)->scalar_class != layouts::ScalarClass::Enumeration)
    return expressions::scalar_format(lowering, type, at);
  EntityRef base = (*scalar)->base;
  auto& formats = lowering.context.to_string_formats;
  if (auto found = formats.find(base); found != formats.end()) return mir::FormatId{found->second};
  std::vector<vhdl_analyzer::TextDesignator> designators =
      vhdl_analyzer::enumeration_literals(store.context(), base);
  std::vector<std::string> texts;
  texts.reserve(designators.size());
  for (const vhdl_analyzer::TextDesignator& literal : designators) {
    switch (literal.tag) {
      case vhdl_analyzer::TextDesignator::Tag::Character:
        texts.emplace_back("'");
        util::append_utf8(texts.back(), literal.character);
        texts.back() += "'";
        break;
      case vhdl_analyzer::TextDesignator::Tag::Extended:
        texts.push_back(environment::identifier_text(names::Identifier::extended(literal.text)));
        break;
      default:
        texts.push_back(environment::identifier_text(names::Identifier::basic(literal.text)));
        break;
    }
  }
  std::vector<runtime::scalar_format::Literal> literals;
  for (std::uint32_t i = 0; i < texts.size(); ++i) literals.push_back({i, texts[i]});
  bool character = (*scalar)->marker == static_cast<std::uint8_t>(vhdl_tokenizer::Intrinsic::Character);
  std::uint32_t id = lowering.context.module.add_format(runtime::scalar_format::build_to_string_format(
      literals, static_cast<std::uint32_t>(literals.size()), character));
  formats.emplace(base, id);
  return mir::FormatId{id};
}

LoweringResult<mir::CompositeSource> lower_array_to_string(FunctionLowering& lowering, EntityRef operand,
                                                           EntityRef array_type, EntityRef at) {
  EntityRef element = environment::substitute(
      vhdl_analyzer::element_subtype_of(lowering.context.store.context(), array_type));
  auto format = to_string_format(lowering, element, at);
  if (!format) return util::Err{std::move(format).error()};
  auto value = lower_composite(lowering, operand);
  if (!value) return value;
  mir::ArrayResult result = array_result(lowering, std::nullopt);
  lowering.push(mir::ins::CallPredefined1cTo1c{
      mir::Predefined1cTo1c{mir::Predefined1cTo1cTag::ArrayToString, *format}, *value, result});
  return answer(result);
}

LoweringResult<std::optional<ScalarValue>> lower_predefined_to_scalar(FunctionLowering& lowering,
                                                                      EntityRef call, EntityRef callee,
                                                                      std::span<const EntityRef> operands) {
  auto operation = classify(lowering, call, callee);
  if (!operation) return util::Err{std::move(operation).error()};
  if (!*operation) return std::optional<ScalarValue>{};
  if ((*operation)->kind() == Kind::Relational) {
    if (auto ok = needs(lowering, call, operands, 2); !ok) return util::Err{std::move(ok).error()};
    auto lhs = lower_composite(lowering, operands[0]);
    if (!lhs) return util::Err{std::move(lhs).error()};
    auto rhs = lower_composite(lowering, operands[1]);
    if (!rhs) return util::Err{std::move(rhs).error()};
    mir::Predefined2cTo1s relation = std::get<0>((*operation)->value);
    if (relation == mir::Predefined2cTo1s::ArrayEquality ||
        relation == mir::Predefined2cTo1s::ArrayInequality)
      if (std::optional<ScalarValue> compared =
              packed_equality(lowering, *lhs, *rhs, relation == mir::Predefined2cTo1s::ArrayInequality))
        return compared;
    mir::LocalIndex result = lowering.new_local();
    lowering.push(mir::ins::CallPredefined2cTo1s{relation, *lhs, *rhs, lowering.site(), result});
    return std::optional<ScalarValue>{ScalarValue::local(result)};
  }
  if ((*operation)->kind() == Kind::ToScalar) {
    if (auto ok = needs(lowering, call, operands, 1); !ok) return util::Err{std::move(ok).error()};
    auto value = lower_composite(lowering, operands[0]);
    if (!value) return util::Err{std::move(value).error()};
    mir::LocalIndex result = lowering.new_local();
    lowering.push(mir::ins::CallPredefined1cTo1s{std::get<1>((*operation)->value), *value, result});
    return std::optional<ScalarValue>{ScalarValue::local(result)};
  }
  return std::optional<ScalarValue>{};
}

LoweringResult<mir::CompositeSource> lower_predefined_composite(FunctionLowering& lowering, EntityRef call,
                                                                EntityRef callee,
                                                                std::span<const EntityRef> operands) {
  auto operation = classify(lowering, call, callee);
  if (!operation) return util::Err{std::move(operation).error()};
  if (!*operation) return util::Err{lowering.not_supported(call, "this predefined operation")};
  const PredefinedOperation& op = **operation;
  switch (op.kind()) {
    case Kind::Unary: {
      if (auto ok = needs(lowering, call, operands, 1); !ok) return util::Err{std::move(ok).error()};
      auto value = lower_composite(lowering, operands[0]);
      if (!value) return value;
      mir::ArrayResult result = array_result(lowering, value->layout);
      lowering.push(mir::ins::CallPredefined1cTo1c{std::get<2>(op.value), *value, result});
      return answer(result);
    }
    case Kind::ArrayToString: {
      if (auto ok = needs(lowering, call, operands, 1); !ok) return util::Err{std::move(ok).error()};
      // The operation's own parameter type names the element type, also where the operand has a generic
      // type.
      EntityRef type = operations::implicit_parameter_type(lowering.context.store, callee, 0);
      return lower_array_to_string(lowering, operands[0], type, call);
    }
    case Kind::Binary: {
      if (auto ok = needs(lowering, call, operands, 2); !ok) return util::Err{std::move(ok).error()};
      auto lhs = lower_composite(lowering, operands[0]);
      if (!lhs) return lhs;
      auto rhs = lower_composite(lowering, operands[1]);
      if (!rhs) return rhs;
      mir::ArrayResult result = array_result(lowering, lhs->layout);
      lowering.push(
          mir::ins::CallPredefined2cTo1c{std::get<4>(op.value), *lhs, *rhs, lowering.site(), result});
      return answer(result);
    }
    case Kind::ArrayScalar:
    case Kind::ScalarArray: {
      if (auto ok = needs(lowering, call, operands, 2); !ok) return util::Err{std::move(ok).error()};
      std::size_t array_at = op.kind() == Kind::ArrayScalar ? 0 : 1;
      auto array = lower_composite(lowering, operands[array_at]);
      if (!array) return array;
      auto scalar = values::lower_scalar(lowering, operands[1 - array_at]);
      if (!scalar) return util::Err{std::move(scalar).error()};
      mir::ArrayResult result = array_result(lowering, array->layout);
      mir::Predefined1c1sTo1c implicit =
          op.kind() == Kind::ArrayScalar ? std::get<5>(op.value) : std::get<6>(op.value);
      lowering.push(mir::ins::CallPredefined1c1sTo1c{implicit, *array, *scalar, result});
      return answer(result);
    }
    case Kind::Concat: {
      if (auto ok = needs(lowering, call, operands, 2); !ok) return util::Err{std::move(ok).error()};
      auto [lhs_element, rhs_element] = std::get<7>(op.value);
      return concatenate(lowering, call, callee, operands, lhs_element, rhs_element);
    }
    case Kind::ScalarToString: {
      if (auto ok = needs(lowering, call, operands, 1); !ok) return util::Err{std::move(ok).error()};
      auto value = values::lower_scalar(lowering, operands[0]);
      if (!value) return util::Err{std::move(value).error()};
      EntityRef type = expression_type(lowering, operands[0]);
      auto scalar = layouts::subtype_of_name(lowering.context.store, type);
      // TO_STRING of a universal integer such as `now / 1 fs` is that of INTEGER, to which the value is
      // converted: a value outside INTEGER fails.
      EntityRef integer = lowering.context.store.context().standard(vhdl_analyzer::StandardSlot::Integer);
      if (integer.is_set() && scalar.ok() && *scalar &&
          (*scalar)->marker == static_cast<std::uint8_t>(vhdl_tokenizer::Intrinsic::UniversalInteger)) {
        auto layout = expressions::scalar_subtype_layout(lowering, integer, call);
        if (!layout) return util::Err{std::move(layout).error()};
        FunctionLowering::LocationScope location(lowering, call);
        values::check_scalar(lowering, *value, values::value_subtype(lowering, operands[0]), *layout);
      }
      if (scalar.ok() && *scalar && (*scalar)->scalar_class == layouts::ScalarClass::Enumeration) {
        auto format = to_string_format(lowering, type, call);
        if (!format) return util::Err{std::move(format).error()};
        mir::ArrayResult result = array_result(lowering, std::nullopt);
        lowering.push(mir::ins::CallPredefined1sTo1c{
            mir::Predefined1sTo1c{mir::Predefined1sTo1cTag::EnumToString, *format}, *value, result});
        return answer(result);
      }
      return expressions::push_scalar_image(lowering, *value, type, call);
    }
    case Kind::Relational:
    case Kind::ToScalar:
      return util::Err{
          lowering.error_at(call, "predefined operation " + mir::to_text(op) + " has no composite result")};
    case Kind::RealToStringDigits:
    case Kind::TimeToStringUnit: {
      if (auto ok = needs(lowering, call, operands, 2); !ok) return util::Err{std::move(ok).error()};
      auto value = values::lower_scalar(lowering, operands[0]);
      if (!value) return util::Err{std::move(value).error()};
      auto second = values::lower_scalar(lowering, operands[1]);
      if (!second) return util::Err{std::move(second).error()};
      mir::Predefined2sTo1c implicit = mir::Predefined2sTo1c::real_to_string_digits();
      if (op.kind() == Kind::TimeToStringUnit) {
        auto format = expressions::scalar_format(lowering, expression_type(lowering, operands[0]), call);
        if (!format) return util::Err{std::move(format).error()};
        implicit = mir::Predefined2sTo1c::time_to_string_unit(*format);
      }
      mir::ArrayResult result = array_result(lowering, std::nullopt);
      lowering.push(mir::ins::CallPredefined2sTo1c{implicit, *value, *second, lowering.site(), result});
      return answer(result);
    }
    case Kind::RealToStringFormat: {
      if (auto ok = needs(lowering, call, operands, 2); !ok) return util::Err{std::move(ok).error()};
      auto value = values::lower_scalar(lowering, operands[0]);
      if (!value) return util::Err{std::move(value).error()};
      auto format = lower_composite(lowering, operands[1]);
      if (!format) return format;
      mir::ArrayResult result = array_result(lowering, std::nullopt);
      lowering.push(mir::ins::CallPredefined1s1cTo1c{mir::Predefined1s1cTo1c::RealToStringFormat, *value,
                                                     *format, lowering.site(), result});
      return answer(result);
    }
  }
  return util::Err{lowering.not_supported(call, "this predefined operation")};
}

namespace {

// 'LAST_VALUE or 'DRIVING_VALUE of a whole composite signal or of a composite part of one, without the
// index that a parameter adds; none for other attributes and prefixes.
std::optional<LoweringResult<mir::CompositeSource>> composite_signal_value(
    FunctionLowering& lowering, const vhdl_ast::AttributeName& name, EntityRef attribute) {
  EntityRef prefix{attribute.unit, name.prefix};
  if (name.attribute.predefined == static_cast<std::uint8_t>(A::LastValue))
    return signals::composite_signal_last_value(lowering, prefix);
  if (name.attribute.predefined == static_cast<std::uint8_t>(A::DrivingValue))
    return signals::composite_signal_driving_value(lowering, prefix);
  return std::nullopt;
}

}  // namespace

LoweringResult<ScalarValue> lower_indexed_signal_value(FunctionLowering& lowering, EntityRef attribute,
                                                       EntityRef index) {
  const auto& name = lowering.context.store.vhdl_node(attribute)->get<vhdl_ast::AttributeName>();
  std::optional<LoweringResult<mir::CompositeSource>> whole =
      composite_signal_value(lowering, name, attribute);
  if (!whole)
    return util::Err{
        lowering.error_at(attribute, "the prefix of an indexed signal attribute is no composite signal")};
  if (!*whole) return util::Err{std::move(*whole).error()};
  auto access = layouts::scalar_access_type(lowering.context.store, expression_type(lowering, attribute));
  if (!access.ok()) return util::Err{lowering.error_at(attribute, std::move(access).error().message)};
  auto position = values::lower_scalar(lowering, index);
  if (!position) return position;
  mir::LocalIndex result = lowering.new_local();
  lowering.push(mir::ins::IndexLookupScalar{**whole, *position, *access, lowering.site(), result});
  return ScalarValue::local(result);
}

LoweringResult<mir::CompositeSource> lower_composite_attribute(FunctionLowering& lowering,
                                                               EntityRef attribute) {
  const auto* name = lowering.context.store.vhdl_node(attribute)->get_if<vhdl_ast::AttributeName>();
  if (name != nullptr && name->attribute.predefined == static_cast<std::uint8_t>(A::Image))
    return expressions::lower_image_attribute(lowering, attribute);
  if (std::optional<LoweringResult<expressions::UserAttributeValue>> value =
          expressions::user_attribute_value(lowering, attribute)) {
    if (!*value) return util::Err{std::move(*value).error()};
    auto whole = (*value)->expression.is_set()
                     ? lower_composite(lowering, (*value)->expression)
                     : expressions::stored_attribute_composite(lowering, attribute, (*value)->specification);
    if (!whole || name == nullptr || !name->expression.is_some()) return whole;
    // A parameter indexes the attribute's array value.
    auto index = values::lower_scalar(lowering, EntityRef{attribute.unit, name->expression});
    if (!index) return util::Err{std::move(index).error()};
    mir::CompositeTarget element{lowering.new_local(), lowering.new_local()};
    lowering.push(mir::ins::IndexLookup{*whole, *index, lowering.site(), element});
    return mir::CompositeSource{ScalarValue::local(element.base), ScalarValue::local(element.layout)};
  }
  if (name != nullptr && (name->attribute.predefined == static_cast<std::uint8_t>(A::PathName) ||
                          name->attribute.predefined == static_cast<std::uint8_t>(A::InstanceName)))
    if (std::optional<std::string> path =
            expressions::package_path_name(lowering.context.store, EntityRef{attribute.unit, name->prefix}))
      return constant_string(lowering.context.module, *path);
  if (name != nullptr && name->attribute.predefined >= static_cast<std::uint8_t>(A::SimpleName) &&
      name->attribute.predefined <= static_cast<std::uint8_t>(A::PathName))
    return lower_name_attribute(lowering, attribute);
  if (name != nullptr)
    if (std::optional<LoweringResult<mir::CompositeSource>> whole =
            composite_signal_value(lowering, *name, attribute)) {
      if (!*whole || !name->expression.is_some()) return std::move(*whole);
      // The parameter of an attribute that takes none indexes its value.
      auto index = values::lower_scalar(lowering, EntityRef{attribute.unit, name->expression});
      if (!index) return util::Err{std::move(index).error()};
      mir::CompositeTarget element{lowering.new_local(), lowering.new_local()};
      lowering.push(mir::ins::IndexLookup{**whole, *index, lowering.site(), element});
      return mir::CompositeSource{ScalarValue::local(element.base), ScalarValue::local(element.layout)};
    }
  // A composite implicit signal: its ID view where a signal name binds it, else its value.
  if (std::optional<LoweredValue> bound = bound_value(lowering, attribute))
    if (const auto* composite = std::get_if<lowered::Composite>(&*bound))
      return mir::CompositeSource{composite->base, composite->layout};
  if (std::optional<signals::CompositeSignal> signal = signals::composite_signal_of_name(lowering, attribute))
    return signals::read_composite_signal(lowering, *signal);
  return util::Err{lowering.not_supported(attribute, "attributes of this kind with composite values")};
}

namespace {

// The layout of `x'SUBTYPE` or `x'ELEMENT` of an object `x` (its value's layout, or that layout's element
// layout); none for other names.
std::optional<LoweringResult<ScalarValue>> object_subtype_layout(FunctionLowering& lowering, EntityRef name) {
  if (std::optional<LoweringResult<ScalarValue>> element = type_element_layout(lowering, name))
    return element;
  const vhdl_ast::Node* node = lowering.context.store.vhdl_node(name);
  const auto* attribute = node != nullptr ? node->get_if<vhdl_ast::AttributeName>() : nullptr;
  if (attribute == nullptr || (attribute->attribute.predefined != static_cast<std::uint8_t>(A::Subtype) &&
                               attribute->attribute.predefined != static_cast<std::uint8_t>(A::Element)))
    return std::nullopt;
  EntityRef prefix{name.unit, attribute->prefix};
  ScalarValue layout;
  if (auto inner = object_subtype_layout(lowering, prefix)) {
    if (!*inner) return inner;
    layout = **inner;
  } else {
    EntityRef denoted = layouts::denoted_entity(lowering.context.store, prefix);
    if (!environment::is_object(lowering.context.store, denoted) && !is_element_name(lowering, prefix))
      return std::nullopt;
    auto value = composite_value_layout(lowering, prefix);
    if (!value) return value;
    layout = *value;
  }
  if (attribute->attribute.predefined == static_cast<std::uint8_t>(A::Element))
    layout = inner_layout(lowering, layout);
  return LoweringResult<ScalarValue>{layout};
}

}  // namespace

LoweringResult<std::optional<ScalarValue>> lower_array_attribute(FunctionLowering& lowering,
                                                                 EntityRef attribute) {
  const vhdl_ast::Node* node = lowering.context.store.vhdl_node(attribute);
  const auto* name = node != nullptr ? node->get_if<vhdl_ast::AttributeName>() : nullptr;
  if (name == nullptr) return std::optional<ScalarValue>{};
  std::optional<mir::ArrayAttributeKind> kind =
      expressions::array_attribute_kind(static_cast<A>(name->attribute.predefined));
  if (!kind) return std::optional<ScalarValue>{};
  EntityRef prefix{attribute.unit, name->prefix};
  environment::NodeStore& store = lowering.context.store;
  EntityRef denoted = layouts::denoted_entity(store, prefix);
  const vhdl_ast::Node* declaration = store.vhdl_node(denoted);
  // A value attribute (`s'PATH_NAME`, `T'IMAGE(x)`) resolves to its result type but denotes a value.
  bool type_mark = declaration != nullptr && !expressions::is_value_attribute(store, prefix) &&
                   (declaration->kind() == vhdl_ast::NodeKind::TypeDeclaration ||
                    declaration->kind() == vhdl_ast::NodeKind::SubtypeDeclaration);
  ScalarValue layout;
  if (auto of_object = object_subtype_layout(lowering, prefix)) {
    if (!*of_object) return util::Err{std::move(*of_object).error()};
    layout = **of_object;
  } else if (type_mark) {
    auto shape = layouts::resolve_shape(store, denoted);
    if (!shape.ok() || !std::holds_alternative<layouts::shape::Array>(*shape))
      return std::optional<ScalarValue>{};
    auto made = subtype_layout(lowering, denoted, attribute, false);
    if (!made) return util::Err{std::move(made).error()};
    if (made->open)
      return util::Err{lowering.error_at(attribute, "a range attribute of an unconstrained array type")};
    layout = made->layout;
  } else {
    EntityRef type = expression_type(lowering, prefix);
    auto shape = layouts::resolve_shape(store, type);
    if (!type.is_set() || !shape.ok() || !std::holds_alternative<layouts::shape::Array>(*shape)) {
      // A prefix of an access type names the designated array.
      if (!access::is_access_type(store, type)) return std::optional<ScalarValue>{};
      auto designated = access::designated_composite(lowering, prefix);
      if (!designated) return std::optional<ScalarValue>{};
      if (!*designated) return util::Err{std::move(*designated).error()};
      layout = (*designated)->layout;
    } else {
      auto value = composite_value_layout(lowering, prefix);
      if (!value) return util::Err{std::move(value).error()};
      layout = *value;
    }
  }
  auto dimension = attribute_dimension_layout(lowering, layout, attribute);
  if (!dimension) return util::Err{std::move(dimension).error()};
  return std::optional<ScalarValue>{array_attribute(lowering, *dimension, *kind)};
}

}  // namespace lowering::composites
