// Sequential statements.
#include "lowering/control/statements.h"

#include "lowering/access/access_values.h"
#include "lowering/calls/environment_calls.h"
#include "lowering/calls/predefined_procedures.h"
#include "lowering/calls/subprograms.h"
#include "lowering/composites/constant_values.h"
#include "lowering/composites/objects.h"
#include "lowering/composites/values.h"
#include "lowering/context/outer_slots.h"
#include "lowering/control/assignments.h"
#include "lowering/control/branches.h"
#include "lowering/environment/calls.h"
#include "lowering/environment/names.h"
#include "lowering/signals/forces.h"
#include "lowering/signals/signal_access.h"
#include "lowering/signals/static_waits.h"
#include "lowering/values/expression_values.h"
#include "lowering/values/scalar_places.h"
#include "lowering/values/static_values.h"
#include "lowering/values/subtype_checks.h"
#include "vhdl/ast/node.h"

namespace lowering::control {

namespace {

using vhdl_ast::NodeKind;

constexpr std::uint64_t SEVERITY_NOTE = 0;
constexpr std::uint64_t SEVERITY_ERROR = 2;

LoweringResult<ScalarValue> severity_of(FunctionLowering& lowering, ast_core::UnitId unit,
                                        ast_core::NodeId node, std::uint64_t default_severity) {
  if (!node.is_some()) return ScalarValue::immediate(default_severity);
  return values::lower_scalar(lowering, EntityRef{unit, node});
}

LoweringResult<util::Unit> lower_report(FunctionLowering& lowering, EntityRef at,
                                        const vhdl_ast::ReportStatement& report) {
  auto message = values::lower_string(lowering, EntityRef{at.unit, report.report});
  if (!message) return util::Err{std::move(message).error()};
  auto severity = severity_of(lowering, at.unit, report.severity, SEVERITY_NOTE);
  if (!severity) return util::Err{std::move(severity).error()};
  lowering.push(mir::ins::Report{mir::ReportKind::Report, *message, *severity, lowering.site()});
  // A message built at run time lives on the temporary stack until the statement ends.
  if (message->base.is_local()) lowering.push(mir::ins::ResetTsp{});
  return util::Unit{};
}

}  // namespace

LoweringResult<util::Unit> lower_assertion(FunctionLowering& lowering, EntityRef at,
                                           ast_core::NodeId condition_node, ast_core::NodeId report,
                                           ast_core::NodeId severity_node) {
  auto condition = values::lower_scalar(lowering, EntityRef{at.unit, condition_node});
  if (!condition) return util::Err{std::move(condition).error()};
  if (condition->is_immediate() && condition->immediate_word() != 0) return util::Unit{};
  mir::InstructionId skip = mir::InstructionId{};
  if (condition->is_local()) skip = lowering.push(mir::ins::Invalid{});
  LoweringResult<mir::CompositeSource> message =
      report.is_some() ? values::lower_string(lowering, EntityRef{at.unit, report})
                       : composites::constant_string(lowering.context.module, "Assertion violation.");
  if (!message) return util::Err{std::move(message).error()};
  auto severity = severity_of(lowering, at.unit, severity_node, SEVERITY_ERROR);
  if (!severity) return util::Err{std::move(severity).error()};
  lowering.push(mir::ins::Report{mir::ReportKind::Assertion, *message, *severity, lowering.site()});
  if (message->base.is_local()) lowering.push(mir::ins::ResetTsp{});
  if (condition->is_local())
    lowering.builder.replace(skip, mir::ins::Branch{lowering.next_id(), *condition, false});
  return util::Unit{};
}

namespace {

LoweringResult<util::Unit> lower_wait(FunctionLowering& lowering, EntityRef at,
                                      const vhdl_ast::WaitStatement& wait) {
  std::vector<EntityRef> names;
  for (ast_core::NodeId id : wait.sensitivity) names.push_back(EntityRef{at.unit, id});
  bool has_condition = wait.condition.is_some();
  if (wait.sensitivity.empty() && has_condition)
    names = signals::signal_names_read(lowering, EntityRef{at.unit, wait.condition});
  mir::WaitTriggers triggers;
  std::optional<ScalarValue> deadline;
  if (wait.timeout.is_some()) {
    auto timeout = values::lower_scalar(lowering, EntityRef{at.unit, wait.timeout});
    if (!timeout) return util::Err{std::move(timeout).error()};
    triggers.timeout = mir::WaitTimeout{mir::WaitTimeout::Kind::Relative, *timeout};
    if (has_condition) {
      // Every wake tests the condition; the deadline of the first wait holds for the later ones.
      mir::LocalIndex now = lowering.new_local();
      lowering.push(mir::ins::CallPredefined0sTo1s{mir::Predefined0sTo1s::Now, now});
      mir::LocalIndex end = lowering.new_local();
      lowering.push(mir::ins::CallPredefined2sTo1s{mir::Predefined2sTo1s::PhysicalPlus,
                                                   ScalarValue::local(now), *timeout, end});
      deadline = ScalarValue::local(end);
      triggers.timeout = mir::WaitTimeout{mir::WaitTimeout::Kind::Absolute, *deadline};
    }
  }
  mir::InstructionId head = lowering.next_id();
  mir::WaitSiteId site = lowering.context.next_wait_site();
  auto on = signals::wait_triggers(lowering, site, names);
  if (!on) return util::Err{std::move(on).error()};
  triggers.dynamic = std::move(*on);
  lowering.push(mir::ins::Wait{triggers, site, lowering.site(), std::nullopt});
  if (!has_condition) return util::Unit{};
  auto condition = values::lower_scalar(lowering, EntityRef{at.unit, wait.condition});
  if (!condition) return util::Err{std::move(condition).error()};
  if (condition->is_immediate() && condition->immediate_word() != 0) return util::Unit{};
  std::optional<mir::InstructionId> timed_out;
  if (deadline) {
    mir::LocalIndex now = lowering.new_local();
    lowering.push(mir::ins::CallPredefined0sTo1s{mir::Predefined0sTo1s::Now, now});
    timed_out = lowering.push(mir::ins::Invalid{});
    if (condition->is_immediate()) {
      lowering.push(mir::ins::Jump{head});
    } else {
      lowering.push(mir::ins::Branch{head, *condition, true});
    }
    lowering.builder.replace(*timed_out, mir::ins::BranchOn2s{mir::Predefined2sTo1s::PhysicalGreaterEqual,
                                                              false, ScalarValue::local(now), *deadline,
                                                              lowering.new_local(), lowering.next_id()});
    return util::Unit{};
  }
  if (condition->is_immediate()) {
    lowering.push(mir::ins::Jump{head});
  } else {
    lowering.push(mir::ins::Branch{head, *condition, true});
  }
  return util::Unit{};
}

}  // namespace

LoweringResult<util::Unit> lower_variable_assignment(FunctionLowering& lowering, EntityRef at,
                                                     ast_core::NodeId target_node_id,
                                                     ast_core::NodeId expression) {
  environment::NodeStore& store = lowering.context.store;
  EntityRef target_name{at.unit, target_node_id};
  if (std::optional<LoweringResult<values::ScalarPlace>> designated =
          access::designated_place(lowering, target_name)) {
    if (!*designated) return util::Err{std::move(*designated).error()};
    auto value = values::lower_scalar(lowering, EntityRef{at.unit, expression});
    if (!value) return util::Err{std::move(value).error()};
    values::store_scalar(lowering, **designated, *value);
    return util::Unit{};
  }
  const vhdl_ast::Node* target_node = store.vhdl_node(target_name);
  if (target_node == nullptr)
    return util::Err{lowering.not_supported(at, "variable assignments to targets of this kind")};
  EntityRef target = environment::follow_aliases(store, environment::try_name_target(store, target_name));
  bool element = composites::is_element_name(lowering, target_name);
  std::optional<LoweredValue> found = element ? std::nullopt : bound_value(lowering, target);
  std::optional<values::ScalarPlace> place;
  if (found) place = values::scalar_place(lowering, *found);
  if (!element && !found) place = values::shared_scalar_place(lowering, target);
  if (!place) {
    if (target_node->kind() == NodeKind::Aggregate || element || composites::is_dereference(target_node) ||
        (found && std::holds_alternative<lowered::Composite>(*found)))
      return composites::assign_variable(lowering, target_name, EntityRef{at.unit, expression});
    return util::Err{lowering.not_supported(at, "variable assignments to objects of this kind")};
  }
  auto value = values::lower_scalar(lowering, EntityRef{at.unit, expression});
  if (!value) return util::Err{std::move(value).error()};
  values::store_scalar(lowering, *place, *value,
                       values::value_subtype(lowering, EntityRef{at.unit, expression}));
  return util::Unit{};
}

LoweringResult<util::Unit> lower_statement(FunctionLowering& lowering, EntityRef statement) {
  auto node = lowering.node(statement);
  if (!node) return util::Err{std::move(node).error()};
  FunctionLowering::StatementScope location(lowering, statement);
  switch ((*node)->kind()) {
    case NodeKind::ReportStatement:
      return lower_report(lowering, statement, (*node)->get<vhdl_ast::ReportStatement>());
    case NodeKind::AssertionStatement: {
      const auto& assertion = (*node)->get<vhdl_ast::AssertionStatement>();
      return lower_assertion(lowering, statement, assertion.condition, assertion.report, assertion.severity);
    }
    case NodeKind::WaitStatement:
      return lower_wait(lowering, statement, (*node)->get<vhdl_ast::WaitStatement>());
    case NodeKind::NullStatement:
      return util::Unit{};
    case NodeKind::SimpleWaveformAssignment: {
      const auto& assignment = (*node)->get<vhdl_ast::SimpleWaveformAssignment>();
      return signals::lower_signal_assignment(lowering, statement, assignment.target, assignment.delay,
                                              assignment.waveform);
    }
    case NodeKind::SimpleForceAssignment: {
      const auto& force = (*node)->get<vhdl_ast::SimpleForceAssignment>();
      return signals::lower_force(lowering, statement, force.target, force.force_mode, force.expression);
    }
    case NodeKind::SimpleReleaseAssignment: {
      const auto& release = (*node)->get<vhdl_ast::SimpleReleaseAssignment>();
      return signals::lower_force(lowering, statement, release.target, release.force_mode, {});
    }
    case NodeKind::SimpleVariableAssignment: {
      const auto& assignment = (*node)->get<vhdl_ast::SimpleVariableAssignment>();
      return lower_variable_assignment(lowering, statement, assignment.target, assignment.expression);
    }
    case NodeKind::ConditionalWaveformAssignment: {
      const auto& assignment = (*node)->get<vhdl_ast::ConditionalWaveformAssignment>();
      return lower_conditional_waveforms(lowering, statement, assignment.target, assignment.delay,
                                         assignment.waveforms);
    }
    case NodeKind::SelectedWaveformAssignment: {
      const auto& assignment = (*node)->get<vhdl_ast::SelectedWaveformAssignment>();
      return lower_selected_waveforms(lowering, statement, assignment.selector, assignment.matching,
                                      assignment.target, assignment.delay, assignment.alternatives);
    }
    case NodeKind::ConditionalVariableAssignment: {
      const auto& assignment = (*node)->get<vhdl_ast::ConditionalVariableAssignment>();
      return lower_conditional_expressions(
          lowering, statement, assignment.expressions, [&](ast_core::NodeId e) {
            return lower_variable_assignment(lowering, statement, assignment.target, e);
          });
    }
    case NodeKind::SelectedVariableAssignment: {
      const auto& assignment = (*node)->get<vhdl_ast::SelectedVariableAssignment>();
      return lower_selected_expressions(lowering, statement, assignment.selector, assignment.matching,
                                        assignment.alternatives, [&](ast_core::NodeId e) {
                                          return lower_variable_assignment(lowering, statement,
                                                                           assignment.target, e);
                                        });
    }
    case NodeKind::ConditionalForceAssignment: {
      const auto& force = (*node)->get<vhdl_ast::ConditionalForceAssignment>();
      return lower_conditional_expressions(lowering, statement, force.expressions, [&](ast_core::NodeId e) {
        return signals::lower_force(lowering, statement, force.target, force.force_mode, e);
      });
    }
    case NodeKind::SelectedForceAssignment: {
      const auto& force = (*node)->get<vhdl_ast::SelectedForceAssignment>();
      return lower_selected_expressions(
          lowering, statement, force.selector, force.matching, force.alternatives, [&](ast_core::NodeId e) {
            return signals::lower_force(lowering, statement, force.target, force.force_mode, e);
          });
    }
    case NodeKind::IfStatement:
      return lower_if(lowering, statement, (*node)->get<vhdl_ast::IfStatement>());
    case NodeKind::CaseStatement:
      return lower_case(lowering, statement, (*node)->get<vhdl_ast::CaseStatement>());
    case NodeKind::LoopStatement:
      return lower_loop(lowering, statement, (*node)->get<vhdl_ast::LoopStatement>());
    case NodeKind::NextStatement: {
      const auto& next = (*node)->get<vhdl_ast::NextStatement>();
      return lower_loop_jump(lowering, statement, next.loop_label, next.condition, false);
    }
    case NodeKind::ExitStatement: {
      const auto& exit = (*node)->get<vhdl_ast::ExitStatement>();
      return lower_loop_jump(lowering, statement, exit.loop_label, exit.condition, true);
    }
    case NodeKind::ProcedureCallStatement:
      if (auto handled = calls::lower_environment_call(lowering, statement)) return std::move(*handled);
      if (auto handled = calls::lower_predefined_procedure(lowering, statement)) return std::move(*handled);
      return calls::lower_procedure_call(lowering, statement,
                                         environment::procedure_of_call(lowering.context.store, statement));
    case NodeKind::ReturnStatement:
      return calls::lower_return(lowering, statement, (*node)->get<vhdl_ast::ReturnStatement>().expression);
    default:
      return util::Err{lowering.not_supported(statement, "statements of this kind")};
  }
}

LoweringResult<util::Unit> lower_statement_list(FunctionLowering& lowering, ast_core::UnitId unit,
                                                std::span<const ast_core::NodeId> statements) {
  for (ast_core::NodeId id : statements) {
    std::uint32_t locals = lowering.builder.locals;
    auto lowered = lower_statement(lowering, EntityRef{unit, id});
    if (!lowered) return lowered;
    // Temporaries never outlive their statement.
    if (lowering.builder.locals != locals) lowering.push(mir::ins::ResetTsp{});
  }
  return util::Unit{};
}

}  // namespace lowering::control
