// Scalar and string values of expressions.
#include "lowering/values/expression_values.h"

#include "lowering/access/access_values.h"
#include "lowering/composites/constant_values.h"
#include "lowering/composites/values.h"
#include "lowering/context/outer_slots.h"
#include "lowering/environment/generic_substitution.h"
#include "lowering/environment/instance_origins.h"
#include "lowering/environment/names.h"
#include "lowering/expressions/scalar_expressions.h"
#include "lowering/signals/signal_access.h"
#include "lowering/values/package_actual_constants.h"
#include "lowering/values/scalar_places.h"
#include "lowering/values/static_values.h"
#include "vhdl/analyzer/calls/callees.h"
#include "vhdl/analyzer/static_types.h"
#include "vhdl/analyzer/strings/value_image.h"
#include "vhdl/ast/node.h"

namespace lowering::values {

std::optional<ScalarValue> bound_scalar(FunctionLowering& lowering, const LoweredValue& value) {
  if (const auto* scalar = std::get_if<lowered::Scalar>(&value)) return scalar->value;
  if (const auto* formal = std::get_if<lowered::SignalFormal>(&value))
    return signals::read_signal(lowering, signals::formal_slot(*formal));
  if (const auto* at = std::get_if<lowered::At>(&value)) {
    mir::LocalIndex result = lowering.new_local();
    lowering.push(mir::ins::Load{at->address, mir::AccessType::U64, result});
    return ScalarValue::local(result);
  }
  return std::nullopt;
}

ScalarValue lookup_constant_scalar(FunctionLowering& lowering, std::uint32_t constant) {
  mir::LocalIndex value = lowering.new_local();
  lowering.push(mir::ins::ConstantLookupScalar{ScalarValue::immediate(constant), value});
  return ScalarValue::local(value);
}

std::optional<LoweringResult<ScalarValue>> read_designated_scalar(FunctionLowering& lowering,
                                                                  EntityRef name) {
  std::optional<LoweringResult<ScalarPlace>> designated = access::designated_place(lowering, name);
  if (!designated) return std::nullopt;
  if (!*designated) return LoweringResult<ScalarValue>{util::Err{std::move(*designated).error()}};
  return LoweringResult<ScalarValue>{read_place(lowering, **designated)};
}

LoweringResult<ScalarValue> lower_named_scalar(FunctionLowering& lowering, EntityRef name) {
  environment::NodeStore& store = lowering.context.store;
  if (std::optional<LoweringResult<ScalarValue>> designated = read_designated_scalar(lowering, name))
    return std::move(*designated);
  if (composites::is_element_name(lowering, name)) return composites::lower_scalar_element(lowering, name);
  EntityRef target = environment::follow_aliases(store, environment::try_name_target(store, name));
  if (const vhdl_ast::Node* declaration = store.vhdl_node(target);
      declaration != nullptr && (declaration->kind() == vhdl_ast::NodeKind::SubprogramDeclaration ||
                                 declaration->kind() == vhdl_ast::NodeKind::SubprogramBody))
    return expressions::lower_scalar_call(lowering, name, target);
  // A value bound in this function stands for a signal of that declaration (the formal of a conversion).
  if (auto bound = lowering.bindings.find(target);
      bound != lowering.bindings.end() && std::holds_alternative<lowered::Scalar>(bound->second))
    return std::get<lowered::Scalar>(bound->second).value;
  if (auto signal = lowering.context.signals.find(target);
      signal != lowering.context.signals.end() && signal->second.value_layout == 0)
    return signals::read_signal(lowering, signal->second);
  // A signal of a package instance nested in a further instance was copied again with that instance.
  if (auto signal = lowering.context.signals.find(environment::substitute_fully(target));
      signal != lowering.context.signals.end() && signal->second.value_layout == 0)
    return signals::read_signal(lowering, signal->second);
  if (target.is_set()) {
    if (std::optional<LoweredValue> found = bound_value(lowering, target))
      if (std::optional<ScalarValue> value = bound_scalar(lowering, *found)) return *value;
    if (std::optional<ScalarPlace> shared = shared_scalar_place(lowering, target))
      return read_place(lowering, *shared);
  }
  // A constant of a package instance nested in a further instance was copied again with that instance.
  if (!lowering.context.constants.contains(target)) target = environment::substitute_fully(target);
  if (auto constant = lowering.context.constants.find(target); constant != lowering.context.constants.end()) {
    if (std::optional<ScalarValue> held = package_actual_scalar(lowering, name, target, constant->second))
      return *held;
    return lookup_constant_scalar(lowering, constant->second);
  }
  // A constant generic of a subprogram instance reads its actual.
  if (EntityRef actual = environment::instance_generic_actual(store, target); actual.is_set())
    return lower_scalar(lowering, actual);
  return util::Err{lowering.not_supported(name, "names of objects of this kind in expressions")};
}

LoweringResult<ScalarValue> lower_scalar(FunctionLowering& lowering, EntityRef expression) {
  if (std::optional<std::uint64_t> word = static_scalar(lowering, expression))
    return ScalarValue::immediate(*word);
  auto node = lowering.node(expression);
  if (!node) return util::Err{std::move(node).error()};
  switch ((*node)->kind()) {
    case vhdl_ast::NodeKind::ParenthesizedExpression:
      return lower_scalar(
          lowering, EntityRef{expression.unit, (*node)->get<vhdl_ast::ParenthesizedExpression>().expression});
    case vhdl_ast::NodeKind::SelectedName:
      if (composites::is_element_name(lowering, expression))
        return composites::lower_scalar_element(lowering, expression);
      return lower_named_scalar(lowering, expression);
    case vhdl_ast::NodeKind::SimpleName:
      if (lowering.instance_fold != nullptr)
        if (std::optional<std::uint64_t> word = lowering.instance_fold->fold(lowering, expression))
          return ScalarValue::immediate(*word);
      return lower_named_scalar(lowering, expression);
    default:
      if (lowering.instance_fold != nullptr)
        if (std::optional<std::uint64_t> word = lowering.instance_fold->fold(lowering, expression))
          return ScalarValue::immediate(*word);
      return expressions::lower_scalar_expression(lowering, expression);
  }
}

LoweringResult<mir::CompositeSource> lower_string(FunctionLowering& lowering, EntityRef expression) {
  if (std::optional<std::string> bytes = static_string(lowering, expression))
    return composites::constant_string(lowering.context.module, *bytes);
  return composites::lower_composite(lowering, expression);
}

}  // namespace lowering::values
