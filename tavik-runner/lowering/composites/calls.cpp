// Calls with composite values, composite formals and composite results.
#include "lowering/composites/calls.h"

#include <algorithm>
#include <vector>

#include "lowering/access/access_values.h"
#include "lowering/calls/ieee_scalar_calls.h"
#include "lowering/calls/subprograms.h"
#include "lowering/composites/operations.h"
#include "lowering/composites/values.h"
#include "lowering/environment/names.h"
#include "lowering/expressions/images.h"
#include "lowering/expressions/operators.h"
#include "lowering/expressions/scalar_expressions.h"
#include "lowering/layouts/shape.h"
#include "lowering/operations/array_operations.h"
#include "lowering/values/expression_values.h"
#include "lowering/values/scalar_subtypes.h"
#include "mir/layouts/queries.h"
#include "vhdl/ast/node.h"

namespace lowering::composites {

namespace {

namespace ml = mir::layouts;
using RuleKind = operations::IeeeResultRule::Kind;

// The number of elements of a static array layout; none for a run-time one.
std::optional<std::uint64_t> static_length(LoweringContext& context, ScalarValue layout) {
  std::optional<ml::LayoutHeader> header = static_layout(context, layout);
  if (!header || !std::holds_alternative<ml::ArrayLayout>(*header)) return std::nullopt;
  return ml::array_length(std::get<ml::ArrayLayout>(*header));
}

// The element count of an IEEE built-in's vector result when the arguments fix it at lowering time.
std::optional<std::uint64_t> ieee_result_length(LoweringContext& context,
                                                const operations::IeeeResultRule& rule,
                                                const std::vector<std::optional<ScalarValue>>& layouts,
                                                const std::vector<ScalarValue>& scalars) {
  auto length = [&](std::uint32_t at) -> std::optional<std::uint64_t> {
    if (at >= layouts.size() || !layouts[at]) return std::nullopt;
    return static_length(context, *layouts[at]);
  };
  switch (rule.kind) {
    case RuleKind::Scalar:
      return std::nullopt;
    case RuleKind::SameLayoutAs:
    case RuleKind::LengthOf:
      return length(rule.first);
    case RuleKind::MaxLength: {
      std::optional<std::uint64_t> a = length(rule.first);
      std::optional<std::uint64_t> b = length(rule.second);
      if (!a || !b) return std::nullopt;
      return std::max(*a, *b);
    }
    case RuleKind::SumLength: {
      std::optional<std::uint64_t> a = length(rule.first);
      std::optional<std::uint64_t> b = length(rule.second);
      if (!a || !b) return std::nullopt;
      return *a + *b;
    }
    case RuleKind::DigitsOf: {
      std::optional<std::uint64_t> a = length(rule.first);
      if (!a || rule.second == 0) return std::nullopt;
      return (*a + rule.second - 1) / rule.second;
    }
    case RuleKind::ValueOf:
      if (rule.first >= scalars.size() || !scalars[rule.first].is_immediate()) return std::nullopt;
      if (scalars[rule.first].immediate_word() > expressions::FRAME_BUFFER_BYTES) return std::nullopt;
      return scalars[rule.first].immediate_word();
  }
  return std::nullopt;
}

struct IeeeCall {
  mir::IeeeBuiltin builtin;
  std::vector<ScalarValue> arguments;
  std::optional<std::uint64_t> result_length;
  // The result's length when every vector operand has a static length other than 0: a null operand may
  // give a null result where the rule gives another length.
  std::optional<std::uint64_t> certain_length;
};

// The arguments of a call of a native IEEE operation: two words for a vector, one for a scalar.
LoweringResult<std::optional<IeeeCall>> prepare_ieee_call(FunctionLowering& lowering, EntityRef call,
                                                          EntityRef callee) {
  environment::NodeStore& store = lowering.context.store;
  EntityRef declaration = environment::follow_aliases(store, callee);
  std::optional<mir::ieee::Implementation> native = calls::ieee_operation(lowering.context, declaration);
  if (!native) return std::optional<IeeeCall>{};
  std::optional<mir::IeeeBuiltin> builtin = native->builtin();
  if (!builtin) return std::optional<IeeeCall>{};
  const auto& parameters = store.vhdl_node(declaration)->get<vhdl_ast::SubprogramDeclaration>().parameters;
  auto native_actuals = calls::native_actuals_of(lowering, call, callee, parameters, declaration.unit);
  if (!native_actuals) return util::Err{std::move(native_actuals).error()};
  if (!*native_actuals) return std::optional<IeeeCall>{};
  const std::vector<EntityRef>* actuals = &**native_actuals;
  IeeeCall prepared{*builtin, {}, std::nullopt, std::nullopt};
  std::vector<std::optional<ScalarValue>> layouts;
  std::vector<ScalarValue> scalars;
  for (std::size_t i = 0; i < actuals->size(); ++i) {
    EntityRef formal{declaration.unit, parameters[static_cast<std::uint32_t>(i)]};
    if (is_composite_type(lowering, values::object_subtype(lowering, formal))) {
      auto value = lower_composite(lowering, (*actuals)[i]);
      if (!value) return util::Err{std::move(value).error()};
      prepared.arguments.push_back(value->base);
      prepared.arguments.push_back(value->layout);
      layouts.push_back(value->layout);
      scalars.push_back(ScalarValue::immediate(0));
      continue;
    }
    auto value = values::lower_scalar(lowering, (*actuals)[i]);
    if (!value) return util::Err{std::move(value).error()};
    // Natives take their scalar operands on trust: they are checked against the formals as for the body.
    if (auto checked = calls::check_scalar_actual(lowering, *value, (*actuals)[i], formal, call); !checked)
      return util::Err{std::move(checked).error()};
    prepared.arguments.push_back(*value);
    layouts.push_back(std::nullopt);
    scalars.push_back(*value);
  }
  prepared.result_length =
      ieee_result_length(lowering.context, operations::ieee_result_rule(*builtin), layouts, scalars);
  bool static_operands =
      std::all_of(layouts.begin(), layouts.end(), [&](const std::optional<ScalarValue>& layout) {
        if (!layout) return true;
        std::optional<std::uint64_t> length = static_length(lowering.context, *layout);
        return length && *length != 0;
      });
  if (static_operands && prepared.result_length && *prepared.result_length != 0)
    prepared.certain_length = prepared.result_length;
  return std::optional<IeeeCall>{std::move(prepared)};
}

bool is_array_expression(FunctionLowering& lowering, EntityRef expression) {
  auto shape = layouts::resolve_shape(lowering.context.store, expression_type(lowering, expression));
  return shape.ok() && std::holds_alternative<layouts::shape::Array>(*shape);
}

// Whether the callee is a function of the design (not predefined) that carries no intrinsic marker.
bool is_design_function(FunctionLowering& lowering, EntityRef callee) {
  return !expressions::is_predefined(lowering, callee);
}

// Whether a name denotes an object designated by an access value or a part of one reached through record
// fields (`p.all`, `p.f`, `p.all.f.g`).
bool reads_designated_object(FunctionLowering& lowering, EntityRef name) {
  environment::NodeStore& store = lowering.context.store;
  for (const vhdl_ast::Node* node = store.vhdl_node(name); node != nullptr; node = store.vhdl_node(name)) {
    if (is_dereference(node)) return true;
    const auto* selected = node->get_if<vhdl_ast::SelectedName>();
    if (selected == nullptr) return false;
    name = EntityRef{name.unit, selected->prefix};
    if (access::is_access_type(store, expression_type(lowering, name))) return true;
  }
  return false;
}

}  // namespace

LoweringResult<std::optional<ScalarValue>> lower_ieee_scalar_call(FunctionLowering& lowering, EntityRef call,
                                                                  EntityRef callee) {
  auto prepared = prepare_ieee_call(lowering, call, callee);
  if (!prepared) return util::Err{std::move(prepared).error()};
  if (!*prepared) return std::optional<ScalarValue>{};
  mir::LocalIndex result = lowering.new_local();
  lowering.push(mir::ins::CallIeee{(*prepared)->builtin, std::move((*prepared)->arguments),
                                   lowering.site_counted_in(lowering.location, callee),
                                   mir::IeeeResult::of_scalar(result)});
  return std::optional<ScalarValue>{ScalarValue::local(result)};
}

LoweringResult<mir::CompositeSource> lower_composite_call(FunctionLowering& lowering, EntityRef call,
                                                          EntityRef callee) {
  // T'IMAGE that stands for a generic function applies to the call's operand.
  if (const vhdl_ast::Node* node = lowering.context.store.vhdl_node(callee);
      node != nullptr && node->kind() == vhdl_ast::NodeKind::AttributeName) {
    auto operands = expressions::call_operands(lowering, call, callee);
    if (!operands) return util::Err{std::move(operands).error()};
    if (operands->size() != 1)
      return util::Err{lowering.error_at(call, "a value attribute is called with other than one operand")};
    return expressions::lower_image_attribute_of(lowering, callee, operands->front());
  }
  if (!is_design_function(lowering, callee)) {
    auto operands = expressions::call_operands(lowering, call, callee);
    if (!operands) return util::Err{std::move(operands).error()};
    return lower_predefined_composite(lowering, call, callee, *operands);
  }
  auto prepared = prepare_ieee_call(lowering, call, callee);
  if (!prepared) return util::Err{std::move(prepared).error()};
  if (*prepared) {
    mir::ArrayResult result{mir::CompositeTarget{lowering.new_local(), lowering.new_local()}, std::nullopt};
    if ((*prepared)->result_length)
      result.buffer = expressions::reserve_frame_buffer(lowering, *(*prepared)->result_length);
    lowering.push(mir::ins::CallIeee{(*prepared)->builtin, std::move((*prepared)->arguments),
                                     lowering.site_counted_in(lowering.location, callee),
                                     mir::IeeeResult::of_array(result)});
    if ((*prepared)->certain_length)
      lowering.static_lengths.emplace(result.target.layout.value, *(*prepared)->certain_length);
    return mir::CompositeSource{ScalarValue::local(result.target.base),
                                ScalarValue::local(result.target.layout)};
  }
  return calls::lower_composite_function_call(lowering, call, callee);
}

LoweringResult<mir::CompositeSource> composite_actual(FunctionLowering& lowering, EntityRef actual,
                                                      EntityRef formal, bool by_reference, bool pure_callee) {
  EntityRef subtype = values::object_subtype(lowering, formal);
  auto layout = subtype_layout(lowering, subtype, actual, false);
  if (!layout) return util::Err{std::move(layout).error()};
  mir::CompositeSource value;
  if (by_reference) {
    auto part = lower_name_part(lowering, actual);
    if (!part) return util::Err{std::move(part).error()};
    if (part->scalar) return util::Err{lowering.error_at(actual, "a scalar actual of a composite formal")};
    value = part->place;
  } else {
    auto lowered =
        lower_composite(lowering, actual, layout->open ? std::nullopt : std::optional{layout->layout});
    if (!lowered) return lowered;
    value = *lowered;
  }
  // The actual's association with the formal's subtype belongs to the call: a mismatch is located at the
  // actual, not in the subprogram (which checks again for the callers that pass no such layout). An out or
  // inout actual is checked for its index ranges alone: its value may be none of the formal's.
  ScalarValue formal_layout = layout->layout;
  if (layout->open || layout->nested_open) {
    auto of_value = layout_of_value(lowering, subtype, value.layout, actual, false);
    if (!of_value) return util::Err{std::move(of_value).error()};
    formal_layout = *of_value;
  }
  if (!equal_layouts(lowering.context, formal_layout, value.layout)) {
    lowering.push(mir::ins::CheckElementMatch{formal_layout, value.layout, lowering.site_at(actual)});
    if (!by_reference)
      lowering.push(mir::ins::CheckCompositeSubtype{value, formal_layout, true, lowering.site_at(actual)});
  }
  // The object of an access value may be deallocated during the call, and its storage, layout included,
  // taken by another object. The formal then reads it by a layout of its own, built here from the object's
  // bounds: its reads stay within that storage, which the allocator keeps mapped.
  if (!pure_callee && (layout->open || layout->nested_open) &&
      !static_layout(lowering.context, value.layout) && reads_designated_object(lowering, actual)) {
    auto own = layout_with_bounds_of(lowering, subtype, value.layout, actual, false);
    if (!own) return util::Err{std::move(own).error()};
    value.layout = *own;
  }
  return value;
}

LoweringResult<util::Unit> bind_composite_formal(FunctionLowering& lowering, EntityRef formal,
                                                 mir::LocalIndex first) {
  mir::CompositeSource actual{ScalarValue::local(first),
                              ScalarValue::local(mir::LocalIndex{first.value + 1})};
  EntityRef subtype = values::object_subtype(lowering, formal);
  // Every value of a record subtype whose layout is static has that layout, and one that admits its values
  // passes both checks: the body reads its fields at offsets known here.
  if (std::optional<std::uint64_t> fixed = fixed_record_layout(lowering, subtype, formal)) {
    lowering.bindings.insert_or_assign(formal,
                                       lowered::Composite{actual.base, ScalarValue::immediate(*fixed)});
    return util::Unit{};
  }
  // Index ranges that the formal leaves open come from the actual.
  auto layout = layout_of_value(lowering, subtype, actual.layout, formal, true);
  if (!layout) return util::Err{std::move(layout).error()};
  if (!equal_layouts(lowering.context, *layout, actual.layout)) {
    lowering.push(mir::ins::CheckElementMatch{*layout, actual.layout, lowering.site_at(formal)});
    lowering.push(mir::ins::CheckCompositeSubtype{actual, *layout, true, lowering.site_at(formal)});
  }
  lowering.bindings.insert_or_assign(formal, lowered::Composite{actual.base, *layout});
  return util::Unit{};
}

LoweringResult<SubtypeLayout> return_layout(FunctionLowering& lowering, EntityRef subtype, EntityRef at) {
  return subtype_layout(lowering, subtype, at, true);
}

LoweringResult<util::Unit> return_composite(FunctionLowering& lowering, EntityRef expression) {
  auto value = lower_composite(lowering, expression,
                               lowering.return_open ? std::nullopt : std::optional{lowering.return_subtype});
  if (!value) return util::Err{std::move(value).error()};
  ScalarValue layout = value->layout;
  if (!lowering.return_open) {
    if (!equal_layouts(lowering.context, lowering.return_subtype, value->layout)) {
      lowering.push(mir::ins::CheckElementMatch{lowering.return_subtype, value->layout, lowering.site()});
      lowering.push(mir::ins::CheckCompositeSubtype{*value, lowering.return_subtype, true, lowering.site()});
    }
    layout = lowering.return_subtype;
  } else if (!static_layout(lowering.context, layout) &&
             (lowering.return_element_dimensions > 0 ||
              (!lowering.return_array && is_array_expression(lowering, expression)))) {
    // A layout built in this function's frame would dangle after the return: rebuild it on the temporary
    // stack, each dimension, over the element layout of the result's type where that gives one.
    std::uint32_t dimensions = std::max(lowering.return_element_dimensions, std::uint32_t{1});
    std::vector<ScalarValue> levels{layout};
    while (levels.size() < dimensions) levels.push_back(inner_layout(lowering, levels.back()));
    layout = lowering.return_element_dimensions > 0 ? lowering.return_subtype
                                                    : inner_layout(lowering, levels.back());
    for (std::size_t d = levels.size(); d-- > 0;)
      layout = push_array_layout(
          lowering, layout, array_attribute(lowering, levels[d], mir::ArrayAttributeKind::Left),
          array_attribute(lowering, levels[d], mir::ArrayAttributeKind::Right),
          array_attribute(lowering, levels[d], mir::ArrayAttributeKind::Ascending), false);
  } else if (!static_layout(lowering.context, layout)) {
    // So would the layouts of a record's fields and of open array elements, which may be those of values in
    // the frame, such as native results in frame buffers: rebuild every node the value's bounds give.
    auto rebuilt = new_layout_with_bounds_of(lowering, lowering.return_type, layout, expression);
    if (!rebuilt) return util::Err{std::move(rebuilt).error()};
    layout = *rebuilt;
  }
  // The value may live in this function's frame: copy it where the caller can read it.
  mir::LocalIndex base = lowering.new_local();
  lowering.push(mir::ins::ReserveTsp{layout_size(lowering, layout), false, lowering.site(), base});
  lowering.push(mir::ins::Copy{*value, mir::CompositeSource{ScalarValue::local(base), layout}});
  lowering.push(mir::ins::CopyScalar{ScalarValue::local(base), lowering.result});
  lowering.push(mir::ins::CopyScalar{layout, mir::LocalIndex{lowering.result.value + 1}});
  return util::Unit{};
}

}  // namespace lowering::composites
