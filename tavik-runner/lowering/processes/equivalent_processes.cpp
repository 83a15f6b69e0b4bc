// Equivalent processes of concurrent statements.
#include "lowering/processes/equivalent_processes.h"

#include <optional>
#include <utility>

#include "lowering/calls/environment_calls.h"
#include "lowering/calls/predefined_procedures.h"
#include "lowering/calls/subprograms.h"
#include "lowering/control/assignments.h"
#include "lowering/control/statements.h"
#include "lowering/environment/calls.h"
#include "lowering/environment/names.h"
#include "lowering/expressions/operators.h"
#include "lowering/processes/shared_processes.h"
#include "lowering/signals/composite_nulls.h"
#include "lowering/signals/composite_signals.h"
#include "lowering/signals/guarded_signals.h"
#include "lowering/signals/signal_access.h"
#include "lowering/signals/static_waits.h"
#include "lowering/values/expression_values.h"
#include "vhdl/ast/node.h"

namespace lowering::processes {

namespace {

using Done = LoweringResult<util::Unit>;

// Adds the names of the signals that the node reads.
void add_reads(FunctionLowering& lowering, ast_core::UnitId unit, ast_core::NodeId node,
               std::vector<EntityRef>& names) {
  if (!node.is_some()) return;
  std::vector<EntityRef> found = signals::signal_names_read(lowering, EntityRef{unit, node});
  names.insert(names.end(), found.begin(), found.end());
}

void add_waveform_reads(FunctionLowering& lowering, ast_core::UnitId unit, const vhdl_ast::NodeList& waveform,
                        std::vector<EntityRef>& names) {
  for (ast_core::NodeId id : waveform) add_reads(lowering, unit, id, names);
}

// The signals read by the waveforms and conditions of conditional waveforms, in that order per waveform.
void add_conditional_reads(FunctionLowering& lowering, ast_core::UnitId unit,
                           const vhdl_ast::NodeList& waveforms, std::vector<EntityRef>& names) {
  for (ast_core::NodeId id : waveforms) {
    const vhdl_ast::Node* node = lowering.context.store.vhdl_node(EntityRef{unit, id});
    const auto* branch = node != nullptr ? node->get_if<vhdl_ast::ConditionalWaveform>() : nullptr;
    if (branch == nullptr) continue;
    add_waveform_reads(lowering, unit, branch->waveform, names);
    add_reads(lowering, unit, branch->condition, names);
  }
}

// The signals read by the selector and by the waveforms of selected waveforms; choices read none.
void add_selected_reads(FunctionLowering& lowering, ast_core::UnitId unit, ast_core::NodeId selector,
                        const vhdl_ast::NodeList& alternatives, std::vector<EntityRef>& names) {
  add_reads(lowering, unit, selector, names);
  for (ast_core::NodeId id : alternatives) {
    const vhdl_ast::Node* node = lowering.context.store.vhdl_node(EntityRef{unit, id});
    const auto* alternative =
        node != nullptr ? node->get_if<vhdl_ast::SelectedWaveformAlternative>() : nullptr;
    if (alternative != nullptr) add_waveform_reads(lowering, unit, alternative->waveform, names);
  }
}

// A concurrent procedure call: the call, sensitive to the signals in the actuals it reads.
Done lower_call(FunctionLowering& lowering, EntityRef at,
                const vhdl_ast::ConcurrentProcedureCallStatement& call, std::vector<EntityRef>& names) {
  environment::NodeStore& store = lowering.context.store;
  EntityRef procedure = environment::procedure_of_call(store, at);
  if (!procedure.is_set()) return util::Err{lowering.error_at(at, "the procedure of a call is not resolved")};
  for (EntityRef actual : environment::call_actual_reads(store, EntityRef{at.unit, call.call}, procedure))
    add_reads(lowering, actual.unit, actual.node, names);
  if (auto handled = calls::lower_environment_call(lowering, at)) return std::move(*handled);
  if (auto handled = calls::lower_predefined_procedure(lowering, at)) return std::move(*handled);
  return calls::lower_procedure_call(lowering, at, procedure);
}

// The guard of a guarded assignment: a placeholder, taken while the guard is false, that skips the
// assignment.
struct Guard {
  mir::InstructionId skip;
  ScalarValue value;
};

// A GUARD signal (or any elaborated boolean signal): its kernel index and its value.
struct GuardSignal {
  ScalarValue index, value;
};

LoweringResult<GuardSignal> read_guard(FunctionLowering& lowering, EntityRef at, EntityRef guard) {
  auto found = lowering.context.signals.find(guard);
  if (!guard.is_set() || found == lowering.context.signals.end() || found->second.value_layout != 0)
    return util::Err{lowering.error_at(at, "the GUARD of a guarded assignment is no elaborated signal")};
  mir::LocalIndex index = signals::signal_index(lowering, found->second);
  mir::LocalIndex value = lowering.new_local();
  lowering.push(
      mir::ins::SignalPropertyScalar{ScalarValue::local(index), mir::SignalPropertyKind::Value, value});
  return GuardSignal{ScalarValue::local(index), ScalarValue::local(value)};
}

// The GUARD of the block, implicit or declared: the kernel updates an implicit GUARD in the cycle in which
// a signal of its guard expression changes, so the assignment reads the signal and waits on it.
LoweringResult<Guard> open_guard(FunctionLowering& lowering, EntityRef at, EntityRef guard,
                                 std::vector<ScalarValue>& guards) {
  auto signal = read_guard(lowering, at, guard);
  if (!signal) return util::Err{std::move(signal).error()};
  guards.push_back(signal->index);
  return Guard{lowering.push(mir::ins::Invalid{}), signal->value};
}

// The signal names of a target: the name itself, or the elements of an aggregate target at any depth.
void target_names(environment::NodeStore& store, EntityRef target, std::vector<EntityRef>& names) {
  const vhdl_ast::Node* node = store.vhdl_node(target);
  const auto* aggregate = node != nullptr ? node->get_if<vhdl_ast::Aggregate>() : nullptr;
  if (aggregate == nullptr) {
    names.push_back(target);
    return;
  }
  for (ast_core::NodeId id : aggregate->associations) {
    EntityRef element{target.unit, id};
    const vhdl_ast::Node* association = store.vhdl_node(element);
    if (const auto* named =
            association != nullptr ? association->get_if<vhdl_ast::ElementAssociation>() : nullptr)
      element.node = named->expression;
    target_names(store, element, names);
  }
}

// Closes the guard of an assignment: while it is false, the drivers of a guarded target (every element of
// an aggregate target) disconnect after each signal's disconnection time, and an assignment to another
// target does nothing.
Done disconnect_when_false(FunctionLowering& lowering, EntityRef at, EntityRef target, const Guard& guard) {
  environment::NodeStore& store = lowering.context.store;
  std::vector<EntityRef> names;
  target_names(store, target, names);
  std::vector<EntityRef> declarations;
  for (EntityRef name : names) {
    EntityRef declaration = environment::follow_aliases(store, environment::try_name_target(store, name));
    if (signals::guarded_kind(store, declaration) != signals::GuardedKind::None)
      declarations.push_back(declaration);
  }
  if (declarations.empty()) {
    lowering.builder.replace(guard.skip, mir::ins::Branch{lowering.next_id(), guard.value, true});
    return util::Unit{};
  }
  if (declarations.size() != names.size())
    return util::Err{
        lowering.not_supported(at, "guarded assignments to aggregates of guarded and unguarded signals")};
  mir::InstructionId over = lowering.push(mir::ins::Invalid{});
  lowering.builder.replace(guard.skip, mir::ins::Branch{lowering.next_id(), guard.value, true});
  for (std::size_t k = 0; k < names.size(); ++k) {
    EntityRef time = signals::disconnection_time(store, declarations[k], at);
    std::vector<signals::ElementDisconnection> elements =
        signals::element_disconnections(store, declarations[k], at);
    if (auto done =
            elements.empty()
                ? signals::lower_null_transaction(lowering, at, names[k], vhdl_ast::DelayMechanism{}, time)
                : signals::schedule_disconnection(lowering, at, names[k], declarations[k], time, elements);
        !done)
      return done;
  }
  lowering.builder.replace(over, mir::ins::Jump{lowering.next_id()});
  return util::Unit{};
}

LoweringResult<std::uint32_t> lower_new_process(
    LoweringContext& context, EntityRef statement, std::uint32_t scope,
    std::unordered_map<EntityRef, std::uint32_t, EntityRefHash> drivers) {
  std::uint32_t function_id = context.module.functions.declare();
  FunctionLowering lowering(context, mir::FunctionId{function_id}, scope, 0, 0);
  lowering.process = statement;
  // A process runs only in simulation, where its lookups and signal reads cannot fail.
  lowering.builder.simulation_only = true;
  lowering.drivers = std::move(drivers);
  FunctionLowering::StatementScope location(lowering, statement);
  auto node = lowering.node(statement);
  if (!node) return util::Err{std::move(node).error()};
  mir::InstructionId start = lowering.next_id();
  std::vector<EntityRef> names;
  std::vector<ScalarValue> guards;
  std::optional<Guard> guard;
  auto guard_by = [&](bool is_guarded, const vhdl_ast::ResolutionSlot& resolution) -> Done {
    if (!is_guarded) return util::Unit{};
    auto opened = open_guard(lowering, statement, resolution.ref, guards);
    if (!opened) return util::Err{std::move(opened).error()};
    guard = *opened;
    return util::Unit{};
  };
  Done body = util::Unit{};
  ast_core::NodeId target;
  if (const auto* simple = (*node)->get_if<vhdl_ast::ConcurrentSimpleSignalAssignment>()) {
    target = simple->target;
    add_waveform_reads(lowering, statement.unit, simple->waveform, names);
    body = guard_by(simple->guarded, simple->resolution);
    if (body)
      body = signals::lower_signal_assignment(lowering, statement, simple->target, simple->delay,
                                              simple->waveform);
  } else if (const auto* conditional = (*node)->get_if<vhdl_ast::ConcurrentConditionalSignalAssignment>()) {
    target = conditional->target;
    add_conditional_reads(lowering, statement.unit, conditional->waveforms, names);
    body = guard_by(conditional->guarded, conditional->resolution);
    if (body)
      body = control::lower_conditional_waveforms(lowering, statement, conditional->target,
                                                  conditional->delay, conditional->waveforms);
  } else if (const auto* selected = (*node)->get_if<vhdl_ast::ConcurrentSelectedSignalAssignment>()) {
    target = selected->target;
    add_selected_reads(lowering, statement.unit, selected->selector, selected->alternatives, names);
    body = guard_by(selected->guarded, selected->resolution);
    if (body)
      body = control::lower_selected_waveforms(lowering, statement, selected->selector, selected->matching,
                                               selected->target, selected->delay, selected->alternatives);
  } else if (const auto* assertion = (*node)->get_if<vhdl_ast::ConcurrentAssertionStatement>()) {
    add_reads(lowering, statement.unit, assertion->condition, names);
    body = control::lower_assertion(lowering, statement, assertion->condition, assertion->report,
                                    assertion->severity);
  } else if (const auto* call = (*node)->get_if<vhdl_ast::ConcurrentProcedureCallStatement>()) {
    body = lower_call(lowering, statement, *call, names);
  } else {
    return util::Err{lowering.not_supported(statement, "concurrent statements of this kind")};
  }
  if (!body) return util::Err{std::move(body).error()};
  if (guard) {
    if (auto disconnected =
            disconnect_when_false(lowering, statement, EntityRef{statement.unit, target}, *guard);
        !disconnected)
      return util::Err{std::move(disconnected).error()};
  }
  lowering.push(mir::ins::ResetTsp{});
  mir::WaitTriggers triggers;
  mir::WaitSiteId site = context.next_wait_site();
  // A guarded statement also waits on its guard signals, which only the code knows.
  auto on =
      guards.empty() ? signals::wait_triggers(lowering, site, names) : signals::wait_signals(lowering, names);
  if (!on) return util::Err{std::move(on).error()};
  triggers.dynamic = std::move(*on);
  if (!guards.empty()) {
    if (!triggers.dynamic) triggers.dynamic = mir::Signals{};
    triggers.dynamic->scalars.insert(triggers.dynamic->scalars.begin(), guards.begin(), guards.end());
  }
  lowering.push(mir::ins::Wait{triggers, site, lowering.site(), std::nullopt});
  lowering.push(mir::ins::Jump{start});
  context.module.functions.define(function_id, lowering.builder.finish_retaining());
  if (!lowering.static_waits.empty()) context.static_waits[function_id] = std::move(lowering.static_waits);
  return function_id;
}

}  // namespace

LoweringResult<std::uint32_t> lower_equivalent_process(
    LoweringContext& context, EntityRef statement, std::uint32_t scope,
    std::unordered_map<EntityRef, std::uint32_t, EntityRefHash> drivers) {
  return shared_process(context, statement, scope, drivers,
                        [&] { return lower_new_process(context, statement, scope, drivers); });
}

}  // namespace lowering::processes
