#include "lowering/expressions/scalar_attributes.h"

#include "lowering/composites/operations.h"
#include "lowering/composites/values.h"
#include "lowering/context/outer_slots.h"
#include "lowering/environment/names.h"
#include "lowering/expressions/operators.h"
#include "lowering/expressions/scalar_expressions.h"
#include "lowering/expressions/user_attributes.h"
#include "lowering/layouts/run_time_scalar_layouts.h"
#include "lowering/layouts/scalar_storage.h"
#include "lowering/layouts/type_environment.h"
#include "lowering/signals/composite_signals.h"
#include "lowering/signals/signal_access.h"
#include "lowering/values/scalar_subtypes.h"
#include "lowering/values/subtype_checks.h"
#include "util/fatal.h"
#include "vhdl/analyzer/type_queries.h"

namespace lowering::expressions {

namespace {

using mir::Predefined2sTo1s;
using vhdl_ast::NodeKind;
using A = PredefinedAttribute;

constexpr const char* NAMES[] = {
    "base",    "left",          "right",         "high",          "low",        "ascending",   "image",
    "value",   "pos",           "val",           "succ",          "pred",       "leftof",      "rightof",
    "subtype", "range",         "reverse_range", "length",        "element",    "delayed",     "stable",
    "quiet",   "transaction",   "event",         "active",        "last_event", "last_active", "last_value",
    "driving", "driving_value", "simple_name",   "instance_name", "path_name",
};

// The scalar subtype that a prefix names as a type mark; none when it names something else.
EntityRef scalar_type_prefix(FunctionLowering& lowering, EntityRef prefix) {
  environment::NodeStore& store = lowering.context.store;
  EntityRef denoted = layouts::denoted_entity(store, prefix);
  const vhdl_ast::Node* node = store.vhdl_node(denoted);
  if (node == nullptr) return {};
  switch (node->kind()) {
    case NodeKind::TypeDeclaration:
    case NodeKind::SubtypeDeclaration:
    case NodeKind::InterfaceTypeDeclaration:
    case NodeKind::AnonymousType:
    case NodeKind::AnonymousSubtype:
    case NodeKind::AliasDeclaration:
      break;
    default:
      return {};
  }
  auto scalar = layouts::subtype_of_name(store, denoted);
  return scalar.ok() && *scalar ? denoted : EntityRef{};
}

std::uint64_t word_of(bool value) { return value ? 1 : 0; }

// The prefix x of a name `x'SUBTYPE`; none for other names.
EntityRef subtype_attribute_prefix(environment::NodeStore& store, EntityRef name) {
  const vhdl_ast::Node* node = store.vhdl_node(name);
  const auto* attribute = node != nullptr ? node->get_if<vhdl_ast::AttributeName>() : nullptr;
  if (attribute == nullptr || attribute->attribute.predefined != static_cast<std::uint8_t>(A::Subtype))
    return {};
  return EntityRef{name.unit, attribute->prefix};
}

// The layout of `x'SUBTYPE` of a scalar object: the subtype operand that its assignments check against,
// which for an object whose range is known only at run time is the layout built at its declaration; none
// for other names.
std::optional<ScalarValue> scalar_object_subtype(FunctionLowering& lowering, EntityRef prefix) {
  environment::NodeStore& store = lowering.context.store;
  EntityRef name = subtype_attribute_prefix(store, prefix);
  if (!name.is_set()) return std::nullopt;
  EntityRef object = environment::follow_aliases(store, environment::try_name_target(store, name));
  std::optional<LoweredValue> bound = object.is_set() ? bound_value(lowering, object) : std::nullopt;
  if (!bound) return std::nullopt;
  std::optional<ScalarValue> layout;
  if (const auto* scalar = std::get_if<lowered::Scalar>(&*bound))
    layout = scalar->subtype;
  else if (const auto* at = std::get_if<lowered::At>(&*bound))
    layout = at->subtype;
  else if (const auto* word = std::get_if<lowered::DataWord>(&*bound))
    layout = word->subtype;
  if (!layout || (layout->is_immediate() && layout->immediate_word() == 0)) return std::nullopt;
  return layout;
}

// The declared subtype of the whole scalar object x of a prefix `x'SUBTYPE` that the frame does not hold (a
// signal, a port, a generic or a constant of the instance); none for other prefixes.
EntityRef declared_object_subtype(FunctionLowering& lowering, EntityRef prefix) {
  environment::NodeStore& store = lowering.context.store;
  EntityRef name = subtype_attribute_prefix(store, prefix);
  if (!name.is_set() || composites::is_element_name(lowering, name)) return {};
  EntityRef object = environment::follow_aliases(store, environment::try_name_target(store, name));
  if (!object.is_set()) return {};
  EntityRef declared = values::object_subtype(lowering, object);
  if (!declared.is_set() || composites::is_composite_type(lowering, declared)) return {};
  return declared;
}

// A range attribute or 'LENGTH of an array object, value or type.
LoweringResult<ScalarValue> array_attribute(FunctionLowering& lowering, EntityRef attribute) {
  auto value = composites::lower_array_attribute(lowering, attribute);
  if (!value) return util::Err{std::move(value).error()};
  if (!*value) return util::Err{lowering.error_at(attribute, "the prefix of an array attribute is no array")};
  return **value;
}

// 'LEFT, 'RIGHT, 'HIGH, 'LOW and 'ASCENDING of a scalar subtype with static bounds.
std::optional<ScalarValue> range_attribute(const values::StaticScalarSubtype& subtype, A attribute) {
  switch (attribute) {
    case A::Left:
      return ScalarValue::immediate(subtype.left);
    case A::Right:
      return ScalarValue::immediate(subtype.right);
    case A::High:
      return ScalarValue::immediate(subtype.ascending ? subtype.right : subtype.left);
    case A::Low:
      return ScalarValue::immediate(subtype.ascending ? subtype.left : subtype.right);
    case A::Ascending:
      return ScalarValue::immediate(word_of(subtype.ascending));
    default:
      return std::nullopt;
  }
}

// The same of a scalar subtype whose layout is built at run time.
ScalarValue run_time_range_attribute(FunctionLowering& lowering, ScalarValue layout, A attribute) {
  std::optional<mir::ArrayAttributeKind> kind = array_attribute_kind(attribute);
  TAVIK_ASSERT(kind.has_value(), "only range attributes read a run-time scalar layout");
  mir::LocalIndex result = lowering.new_local();
  lowering.push(mir::ins::ArrayAttribute{layout, *kind, result});
  return ScalarValue::local(result);
}

// 'SUCC, 'PRED, 'LEFTOF and 'RIGHTOF: an error at the limit of the subtype, else one step. The limit and,
// for 'LEFTOF and 'RIGHTOF, the direction of a subtype whose range is known only at run time are read from
// its layout.
LoweringResult<ScalarValue> lower_step(FunctionLowering& lowering, EntityRef at, A attribute,
                                       EntityRef subtype, EntityRef parameter) {
  auto value = lower_scalar_expression(lowering, parameter);
  if (!value) return value;
  std::optional<values::StaticScalarSubtype> known = values::static_scalar_subtype(lowering, subtype);
  auto layout = scalar_subtype_layout(lowering, subtype, at);
  if (!layout) return util::Err{std::move(layout).error()};
  values::check_scalar(lowering, *value, values::value_subtype(lowering, parameter), *layout);
  A limit_attribute = attribute == A::Succ     ? A::High
                      : attribute == A::Pred   ? A::Low
                      : attribute == A::Leftof ? A::Left
                                               : A::Right;
  ScalarValue limit = known ? *range_attribute(*known, limit_attribute)
                            : run_time_range_attribute(lowering, *layout, limit_attribute);
  ScalarValue at_limit = push_binary(lowering, Predefined2sTo1s::IntegerEquality, *value, limit);
  mir::InstructionId placeholder = lowering.push(mir::ins::Invalid{});
  lowering.push(mir::ins::ExecutionError{lowering.site(), mir::ExecutionErrorKind::OutOfRange});
  lowering.builder.replace(placeholder, mir::ins::Branch{lowering.next_id(), at_limit, true});
  constexpr std::uint64_t PLUS_ONE = 1;
  constexpr std::uint64_t MINUS_ONE = ~std::uint64_t{0};
  if (attribute == A::Succ || attribute == A::Pred || known) {
    bool up = attribute == A::Succ || (attribute == A::Rightof && known->ascending) ||
              (attribute == A::Leftof && !known->ascending);
    return push_binary(lowering, Predefined2sTo1s::IntegerPlus, *value,
                       ScalarValue::immediate(up ? PLUS_ONE : MINUS_ONE));
  }
  // 'RIGHTOF steps by 2 * ascending - 1, 'LEFTOF by its negation.
  ScalarValue ascending = run_time_range_attribute(lowering, *layout, A::Ascending);
  ScalarValue twice =
      push_binary(lowering, Predefined2sTo1s::IntegerMul, ascending, ScalarValue::immediate(2));
  ScalarValue rightward =
      push_binary(lowering, Predefined2sTo1s::IntegerMinus, twice, ScalarValue::immediate(PLUS_ONE));
  ScalarValue step = attribute == A::Rightof ? rightward
                                             : push_binary(lowering, Predefined2sTo1s::IntegerMinus,
                                                           ScalarValue::immediate(0), rightward);
  return push_binary(lowering, Predefined2sTo1s::IntegerPlus, *value, step);
}

// 'EVENT, 'ACTIVE, 'LAST_EVENT, 'LAST_ACTIVE and 'LAST_VALUE of a whole scalar signal.
LoweringResult<ScalarValue> lower_signal_attribute(FunctionLowering& lowering, EntityRef at, EntityRef prefix,
                                                   A attribute) {
  std::optional<SignalSlot> slot = signals::signal_of_name(lowering, prefix);
  mir::SignalPropertyKind property = attribute == A::Event        ? mir::SignalPropertyKind::HasEvent
                                     : attribute == A::Active     ? mir::SignalPropertyKind::IsActive
                                     : attribute == A::LastEvent  ? mir::SignalPropertyKind::LastEvent
                                     : attribute == A::LastActive ? mir::SignalPropertyKind::LastActive
                                                                  : mir::SignalPropertyKind::LastValue;
  // The kernel records the activity of a signal only where some code reads it.
  if (attribute == A::Active || attribute == A::LastActive) lowering.context.observes_activity = true;
  if (!slot) {
    // A composite signal or part of one: the property over its leaves.
    auto ids = signals::composite_wait_ids(lowering, prefix);
    if (!ids) return util::Err{std::move(ids).error()};
    if (!*ids || attribute == A::LastValue)
      return util::Err{lowering.not_supported(at, "signal attributes of names that are not signal names")};
    mir::LocalIndex result = lowering.new_local();
    lowering.push(mir::ins::SignalPropertyReduction{**ids, property, result});
    return ScalarValue::local(result);
  }
  ScalarValue signal = ScalarValue::local(signals::signal_index(lowering, *slot));
  mir::LocalIndex result = lowering.new_local();
  lowering.push(mir::ins::SignalPropertyScalar{signal, property, result});
  return ScalarValue::local(result);
}

// 'VALUE: the text parsed as a value of the prefix's type, checked against the prefix subtype.
LoweringResult<ScalarValue> lower_value_parse(FunctionLowering& lowering, EntityRef at, EntityRef text,
                                              EntityRef subtype) {
  auto scalar = layouts::subtype_of_name(lowering.context.store, subtype);
  if (!scalar) return util::Err{lowering.error_at(at, std::move(scalar).error().message)};
  if (!*scalar) return util::Err{lowering.error_at(at, "the prefix of 'VALUE is no scalar type")};
  mir::ParseKind kind;
  switch ((*scalar)->scalar_class) {
    case layouts::ScalarClass::Integer:
      kind.tag = mir::ParseKindTag::Integer;
      break;
    case layouts::ScalarClass::Floating:
      kind.tag = mir::ParseKindTag::Real;
      break;
    default: {
      auto format = composites::to_string_format(lowering, subtype, at);
      if (!format) return util::Err{std::move(format).error()};
      kind = mir::ParseKind{(*scalar)->scalar_class == layouts::ScalarClass::Physical
                                ? mir::ParseKindTag::Physical
                                : mir::ParseKindTag::Enumeration,
                            *format};
      break;
    }
  }
  auto value = composites::lower_composite(lowering, text);
  if (!value) return util::Err{std::move(value).error()};
  mir::LocalIndex result = lowering.new_local();
  lowering.push(mir::ins::ParseScalar{kind, *value, lowering.site_at(at), result});
  auto layout = scalar_subtype_layout(lowering, subtype, at);
  if (!layout) return util::Err{std::move(layout).error()};
  lowering.push(mir::ins::CheckSubtype{ScalarValue::local(result), *layout, lowering.site_at(at)});
  return ScalarValue::local(result);
}

// The scalar element, read as `access`, of an attribute's array value `whole` that the attribute name's
// parameter indexes.
LoweringResult<ScalarValue> indexed_attribute_element(FunctionLowering& lowering, EntityRef attribute,
                                                      LoweringResult<mir::CompositeSource> whole,
                                                      mir::AccessType access) {
  if (!whole) return util::Err{std::move(whole).error()};
  const auto& name = lowering.context.store.vhdl_node(attribute)->get<vhdl_ast::AttributeName>();
  auto index = lower_scalar_expression(lowering, EntityRef{attribute.unit, name.expression});
  if (!index) return util::Err{std::move(index).error()};
  mir::LocalIndex result = lowering.new_local();
  lowering.push(mir::ins::IndexLookupScalar{*whole, *index, access, lowering.site(), result});
  return ScalarValue::local(result);
}

// The scalar element of a user-defined attribute's array value that the attribute name's parameter indexes.
LoweringResult<ScalarValue> indexed_user_attribute(FunctionLowering& lowering, EntityRef attribute,
                                                   const UserAttributeValue& value) {
  auto access =
      layouts::scalar_access_type(lowering.context.store, composites::expression_type(lowering, attribute));
  if (!access.ok()) return util::Err{lowering.error_at(attribute, std::move(access).error().message)};
  return indexed_attribute_element(lowering, attribute,
                                   value.expression.is_set()
                                       ? composites::lower_composite(lowering, value.expression)
                                       : stored_attribute_composite(lowering, attribute, value.specification),
                                   *access);
}

}  // namespace

std::optional<mir::ArrayAttributeKind> array_attribute_kind(PredefinedAttribute attribute) {
  switch (attribute) {
    case A::Left:
      return mir::ArrayAttributeKind::Left;
    case A::Right:
      return mir::ArrayAttributeKind::Right;
    case A::High:
      return mir::ArrayAttributeKind::High;
    case A::Low:
      return mir::ArrayAttributeKind::Low;
    case A::Ascending:
      return mir::ArrayAttributeKind::Ascending;
    case A::Length:
      return mir::ArrayAttributeKind::Length;
    default:
      return std::nullopt;
  }
}

bool is_value_attribute(environment::NodeStore& store, EntityRef name) {
  const vhdl_ast::Node* node = store.vhdl_node(name);
  const auto* attribute = node != nullptr ? node->get_if<vhdl_ast::AttributeName>() : nullptr;
  if (attribute == nullptr) return false;
  auto designator = static_cast<PredefinedAttribute>(attribute->attribute.predefined);
  return designator != PredefinedAttribute::Base && designator != PredefinedAttribute::Subtype &&
         designator != PredefinedAttribute::Element;
}

EntityRef value_attribute_subtype(FunctionLowering& lowering, EntityRef attribute) {
  const vhdl_ast::Node* node = lowering.context.store.vhdl_node(attribute);
  const auto* name = node != nullptr ? node->get_if<vhdl_ast::AttributeName>() : nullptr;
  if (name == nullptr || !name->expression.is_some() || name->attribute.predefined >= std::size(NAMES))
    return {};
  switch (static_cast<A>(name->attribute.predefined)) {
    case A::Succ:
    case A::Pred:
    case A::Leftof:
    case A::Rightof:
    case A::Val:
    case A::Value:
      return scalar_type_prefix(lowering, EntityRef{attribute.unit, name->prefix});
    default:
      return {};
  }
}

LoweringResult<ScalarValue> lower_scalar_attribute(FunctionLowering& lowering, EntityRef attribute) {
  auto read = lowering.node(attribute);
  if (!read) return util::Err{std::move(read).error()};
  const auto* name = (*read)->get_if<vhdl_ast::AttributeName>();
  EntityRef parameter = name != nullptr && name->expression.is_some()
                            ? EntityRef{attribute.unit, name->expression}
                            : EntityRef{};
  return lower_scalar_attribute_of(lowering, attribute, parameter);
}

LoweringResult<ScalarValue> lower_scalar_attribute_of(FunctionLowering& lowering, EntityRef attribute,
                                                      EntityRef parameter) {
  auto read = lowering.node(attribute);
  if (!read) return util::Err{std::move(read).error()};
  const auto* name = (*read)->get_if<vhdl_ast::AttributeName>();
  if (name == nullptr)
    return util::Err{lowering.error_at(
        attribute, environment::node_reference_text(attribute) + " is not an attribute name")};
  if (std::optional<LoweringResult<UserAttributeValue>> value = user_attribute_value(lowering, attribute)) {
    if (!*value) return util::Err{std::move(*value).error()};
    if (name->expression.is_some()) return indexed_user_attribute(lowering, attribute, **value);
    if (!(*value)->expression.is_set())
      return stored_attribute_scalar(lowering, attribute, (*value)->specification);
    return lower_scalar_expression(lowering, (*value)->expression);
  }
  if (name->attribute.predefined >= std::size(NAMES))
    return util::Err{lowering.not_supported(attribute, "user-defined attributes in scalar expressions")};
  auto designator = static_cast<A>(name->attribute.predefined);
  EntityRef prefix{attribute.unit, name->prefix};
  bool has_parameter = parameter.is_set();
  EntityRef scalar_type = scalar_type_prefix(lowering, prefix);
  if (!scalar_type.is_set()) scalar_type = declared_object_subtype(lowering, prefix);
  switch (designator) {
    case A::Left:
    case A::Right:
    case A::High:
    case A::Low:
    case A::Ascending: {
      if (std::optional<ScalarValue> layout = scalar_object_subtype(lowering, prefix))
        return run_time_range_attribute(lowering, *layout, designator);
      if (!scalar_type.is_set()) return array_attribute(lowering, attribute);
      std::optional<values::StaticScalarSubtype> known = values::static_scalar_subtype(lowering, scalar_type);
      if (known) return *range_attribute(*known, designator);
      auto layout = layouts::run_time_scalar_layout(lowering, scalar_type, attribute);
      if (!layout) return util::Err{std::move(layout).error()};
      if (!*layout)
        return util::Err{lowering.not_supported(
            attribute, "range attributes of subtypes whose range is known only at run time")};
      return run_time_range_attribute(lowering, **layout, designator);
    }
    case A::Length:
      return array_attribute(lowering, attribute);
    case A::Pos:
      if (!has_parameter) return util::Err{lowering.error_at(attribute, "'POS without a parameter")};
      return lower_scalar_expression(lowering, parameter);
    case A::Val: {
      if (!has_parameter) return util::Err{lowering.error_at(attribute, "'VAL without a parameter")};
      auto value = lower_scalar_expression(lowering, parameter);
      if (!value) return value;
      if (!scalar_type.is_set())
        return util::Err{lowering.error_at(attribute, "the prefix of 'VAL is no scalar type")};
      auto layout = scalar_subtype_layout(lowering, scalar_type, attribute);
      if (!layout) return util::Err{std::move(layout).error()};
      lowering.push(mir::ins::CheckSubtype{*value, *layout, lowering.site()});
      return value;
    }
    case A::Succ:
    case A::Pred:
    case A::Leftof:
    case A::Rightof:
      if (!scalar_type.is_set())
        return util::Err{lowering.error_at(attribute, "the prefix of a value attribute is no scalar type")};
      if (!has_parameter)
        return util::Err{lowering.error_at(attribute, "a value attribute without a parameter")};
      return lower_step(lowering, attribute, designator, scalar_type, parameter);
    case A::Value:
      if (!scalar_type.is_set())
        return util::Err{lowering.error_at(attribute, "the prefix of 'VALUE is no scalar type")};
      if (!has_parameter) return util::Err{lowering.error_at(attribute, "'VALUE without a parameter")};
      return lower_value_parse(lowering, attribute, parameter, scalar_type);
    case A::LastValue:
      if (has_parameter) return composites::lower_indexed_signal_value(lowering, attribute, parameter);
      return lower_signal_attribute(lowering, attribute, prefix, designator);
    case A::Event:
    case A::LastEvent:
    case A::Active:
    case A::LastActive:
      return lower_signal_attribute(lowering, attribute, prefix, designator);
    case A::Delayed:
    case A::Stable:
    case A::Quiet:
    case A::Transaction: {
      // A port conversion binds the value it converts under the attribute name.
      if (auto bound = lowering.bindings.find(attribute); bound != lowering.bindings.end())
        if (const auto* scalar = std::get_if<lowered::Scalar>(&bound->second)) return scalar->value;
      std::optional<SignalSlot> implicit = signals::signal_of_name(lowering, attribute);
      if (!implicit)
        return util::Err{
            lowering.not_supported(attribute, "implicit signals of names that are not signal names")};
      return signals::read_signal(lowering, *implicit);
    }
    case A::DrivingValue:
      if (has_parameter) return composites::lower_indexed_signal_value(lowering, attribute, parameter);
      return signals::lower_driving_attribute(lowering, attribute, prefix, true);
    case A::Driving:
      return signals::lower_driving_attribute(lowering, attribute, prefix, false);
    case A::SimpleName:
    case A::InstanceName:
    case A::PathName:
      // A parameter indexes the name's string (`s'PATH_NAME(1)`), whose CHARACTER elements take a byte.
      if (has_parameter)
        return indexed_attribute_element(
            lowering, attribute, composites::lower_composite(lowering, attribute), mir::AccessType::U8);
      [[fallthrough]];
    default:
      return util::Err{lowering.error_at(
          attribute, std::string("attribute ") + NAMES[name->attribute.predefined] + " has no scalar value")};
  }
}

}  // namespace lowering::expressions
