// Guard expressions that read the implicit GUARD of an enclosing block.
#include "lowering/processes/guard_conditions.h"

#include <optional>

#include "lowering/environment/names.h"
#include "lowering/signals/composite_signals.h"
#include "lowering/signals/signal_access.h"
#include "lowering/values/expression_values.h"
#include "vhdl/ast/node.h"

namespace lowering::processes {

namespace {

// The implicit GUARD with a guard expression that a name denotes (unset for any other name), and that
// expression.
struct EnclosingGuard {
  EntityRef guard;
  EntityRef expression;
};

EnclosingGuard enclosing_guard(FunctionLowering& lowering, EntityRef name) {
  environment::NodeStore& store = lowering.context.store;
  EntityRef target = environment::follow_aliases(store, environment::try_name_target(store, name));
  EntityRef expression = guard_expression(store, target);
  auto signal = lowering.context.signals.find(target);
  if (!expression.is_set() || signal == lowering.context.signals.end() || signal->second.value_layout != 0)
    return {};
  return {target, expression};
}

// The value of an enclosing GUARD in this cycle: its guard expression's when a signal of that expression or
// of the guards around it has an event, or `first` is 1; else the signal's.
LoweringResult<ScalarValue> enclosing_guard_value(FunctionLowering& lowering, const EnclosingGuard& outer,
                                                  ScalarValue first) {
  mir::LocalIndex value = lowering.new_local();
  lowering.push(
      mir::ins::CopyScalar{signals::read_signal(lowering, lowering.context.signals.at(outer.guard)), value});
  auto event = any_event(lowering, guard_names_read(lowering, outer.expression), first);
  if (!event) return util::Err{std::move(event).error()};
  mir::InstructionId keep = lowering.push(mir::ins::Invalid{});
  auto computed = lower_guard_condition(lowering, outer.expression, first);
  if (!computed) return util::Err{std::move(computed).error()};
  lowering.push(mir::ins::CopyScalar{*computed, value});
  lowering.builder.replace(keep, mir::ins::Branch{lowering.next_id(), *event, true});
  return ScalarValue::local(value);
}

}  // namespace

LoweringResult<ScalarValue> any_event(FunctionLowering& lowering, const std::vector<EntityRef>& names,
                                      ScalarValue first) {
  mir::LocalIndex any = lowering.new_local();
  lowering.push(mir::ins::CopyScalar{first, any});
  for (EntityRef name : names) {
    mir::LocalIndex event = lowering.new_local();
    if (std::optional<SignalSlot> slot = signals::signal_of_name(lowering, name)) {
      ScalarValue signal = ScalarValue::local(signals::signal_index(lowering, *slot));
      lowering.push(mir::ins::SignalPropertyScalar{signal, mir::SignalPropertyKind::HasEvent, event});
    } else {
      auto ids = signals::composite_wait_ids(lowering, name);
      if (!ids) return util::Err{std::move(ids).error()};
      if (!*ids) continue;
      lowering.push(mir::ins::SignalPropertyReduction{**ids, mir::SignalPropertyKind::HasEvent, event});
    }
    mir::InstructionId skip = lowering.push(mir::ins::Invalid{});
    lowering.push(mir::ins::CopyScalar{ScalarValue::immediate(1), any});
    lowering.builder.replace(skip, mir::ins::Branch{lowering.next_id(), ScalarValue::local(event), true});
  }
  return ScalarValue::local(any);
}

EntityRef guard_expression(environment::NodeStore& store, EntityRef guard) {
  const vhdl_ast::Node* node = store.vhdl_node(guard);
  const auto* implicit = node != nullptr ? node->get_if<vhdl_ast::ImplicitSignal>() : nullptr;
  const vhdl_ast::Node* origin = implicit != nullptr ? store.vhdl_node(implicit->origin.ref) : nullptr;
  const auto* block = origin != nullptr ? origin->get_if<vhdl_ast::BlockStatement>() : nullptr;
  if (block == nullptr || !block->guard.is_some()) return {};
  return EntityRef{implicit->origin.ref.unit, block->guard};
}

std::vector<EntityRef> guard_names_read(FunctionLowering& lowering, EntityRef expression) {
  std::vector<EntityRef> names = signals::signal_names_read(lowering, expression);
  // A guard expression is resolved before its block declares GUARD, so it reads only the GUARD of blocks
  // around its own, and the names stop growing at the outermost guarded block.
  for (std::size_t k = 0; k < names.size(); ++k) {
    EnclosingGuard outer = enclosing_guard(lowering, names[k]);
    if (!outer.guard.is_set()) continue;
    std::vector<EntityRef> read = signals::signal_names_read(lowering, outer.expression);
    names.insert(names.end(), read.begin(), read.end());
  }
  return names;
}

LoweringResult<ScalarValue> lower_guard_condition(FunctionLowering& lowering, EntityRef expression,
                                                  ScalarValue first) {
  std::vector<EntityRef> bound;
  LoweringResult<ScalarValue> value = ScalarValue::immediate(0);
  for (EntityRef name : signals::signal_names_read(lowering, expression)) {
    EnclosingGuard outer = enclosing_guard(lowering, name);
    if (!outer.guard.is_set() || lowering.bindings.contains(outer.guard)) continue;
    value = enclosing_guard_value(lowering, outer, first);
    if (!value) break;
    ScalarValue subtype = ScalarValue::immediate(lowering.context.signals.at(outer.guard).subtype);
    lowering.bindings.emplace(outer.guard, lowered::Scalar{*value, subtype});
    bound.push_back(outer.guard);
  }
  if (value) value = values::lower_scalar(lowering, expression);
  for (EntityRef guard : bound) lowering.bindings.erase(guard);
  return value;
}

}  // namespace lowering::processes
