#include "vhdl/analyzer/statements/sequential.h"

#include <algorithm>
#include <vector>

#include "vhdl/analyzer/declarations/declare.h"
#include "vhdl/analyzer/declarations/subtype_indications.h"
#include "vhdl/analyzer/name_binding.h"
#include "vhdl/analyzer/name_classification.h"
#include "vhdl/analyzer/objects/objects.h"
#include "vhdl/analyzer/resolve/aggregates.h"
#include "vhdl/analyzer/resolve/resolve.h"
#include "vhdl/analyzer/statements.h"
#include "vhdl/analyzer/statements/assignments.h"
#include "vhdl/analyzer/statements/expressions.h"
#include "vhdl/analyzer/statements/staticness.h"
#include "vhdl/analyzer/type_queries.h"

namespace vhdl_analyzer::statements {

namespace {

std::vector<NodeId> copy_list(const vhdl_ast::NodeList& list) { return {list.begin(), list.end()}; }

// The subprogram a call was resolved to: the name's target for a call without parameters, else the call's
// resolution; none when it is not a subprogram.
EntityRef resolved_callee(Context& context, NodeId call) {
  if (!call.is_some()) return {};
  EntityRef callee = name_target(context, context.here(call));
  if (!callee.is_set()) {
    context.current().node(call).visit([&](const auto& payload) {
      if constexpr (requires { payload.resolution.ref; })
        if (payload.resolution.state == 1) callee = payload.resolution.ref;
    });
  }
  if (!callee.is_set() || context.kind(callee) == NodeKind::Error) return {};
  return context.subprogram_entity(callee).has_value() ? callee : EntityRef{};
}

void store_callee(Context& context, NodeId statement, EntityRef callee) {
  context.current().node_mut(statement).visit([&](auto& payload) {
    using P = std::decay_t<decltype(payload)>;
    if constexpr (std::is_same_v<P, vhdl_ast::ProcedureCallStatement> ||
                  std::is_same_v<P, vhdl_ast::ConcurrentProcedureCallStatement>)
      payload.reference = callee;
  });
}

// A call in a no-wait context or in a pure function is decided through the called body at the unit's end.
void append_call_checks(Context& context, NodeId statement) {
  const StatementContext* innermost = innermost_context(context);
  if (innermost == nullptr) return;
  auto& checks = context.deferred_call_checks();
  if (innermost->no_wait) checks.push_back({DeferredCallKind::NoWait, NodeId{}, statement});
  if (innermost->pure_scope.is_some())
    checks.push_back({DeferredCallKind::PureFunction, innermost->pure_scope, statement});
}

void analyze_wait(Context& context, NodeId node) {
  const auto& wait = context.current().node(node).get<vhdl_ast::WaitStatement>();
  std::vector<NodeId> sensitivity = copy_list(wait.sensitivity);
  NodeId condition = wait.condition;
  NodeId timeout = wait.timeout;
  const StatementContext* innermost = innermost_context(context);
  if (innermost != nullptr && innermost->no_wait)
    report_at_first_line(context, node, VhdlDiagnosticKind::WaitNotAllowed);
  for (NodeId name : sensitivity) check_sensitivity_name(context, name);
  resolve_condition(context, condition);
  resolve_standard_value(context, timeout, StandardSlot::Time);
}

void analyze_return(Context& context, NodeId node) {
  NodeId expression = context.current().node(node).get<vhdl_ast::ReturnStatement>().expression;
  const StatementContext* innermost = innermost_context(context);
  if (innermost == nullptr || innermost->kind != StatementContextKind::Function) {
    bool allowed =
        innermost != nullptr && innermost->kind == StatementContextKind::Procedure && !expression.is_some();
    if (!allowed) report_at_first_line(context, node, VhdlDiagnosticKind::InvalidReturn);
    if (expression.is_some()) {
      Expectation any = Expectation::of(Expectation::Tag::Any);
      resolve_expression(context, expression, std::span(&any, 1));
    }
    return;
  }
  if (!expression.is_some()) {
    report_at_first_line(context, node, VhdlDiagnosticKind::InvalidReturn);
    return;
  }
  resolve_value(context, expression, innermost->return_type);
  // An unconstrained result type gives `others` no index range: `return (others => '0');`.
  resolve::aggregates::check_others_subtype(context, expression, innermost->return_type);
}

void analyze_next_or_exit(Context& context, NodeId node, NodeId label, NodeId condition) {
  const StatementContext* innermost = innermost_context(context);
  std::vector<EntityRef> open_loops;
  if (innermost != nullptr) open_loops = innermost->open_loops;
  if (label.is_some()) {
    EntityRef target = name_target(context, context.here(label));
    if (!target.is_set()) target = bind_name_by_lookup(context, label);
    bool erroneous = target.is_set() && context.kind(target) == NodeKind::Error;
    bool open = std::find(open_loops.begin(), open_loops.end(), target) != open_loops.end();
    // A label that no lookup can decide is left alone.
    bool decided = target.is_set() || lookup_is_complete(context);
    if (!erroneous && !open && decided) {
      EntityRef error = context.report_error(context.node_span(label), VhdlDiagnosticKind::NotInLoop);
      set_name_target(context, label, error);
    }
  } else if (open_loops.empty() && innermost != nullptr) {
    report_at_first_line(context, node, VhdlDiagnosticKind::NotInLoop);
  }
  resolve_condition(context, condition);
}

void analyze_loop(Context& context, NodeId node) {
  const auto& loop = context.current().node(node).get<vhdl_ast::LoopStatement>();
  NodeId scheme = loop.scheme;
  std::vector<NodeId> statements = copy_list(loop.statements);
  // The range and the condition are resolved before the loop parameter is declared.
  NodeId range;
  NodeId condition;
  bool has_parameter = false;
  if (scheme.is_some()) {
    const Node& scheme_node = context.current().node(scheme);
    if (const auto* parameter = scheme_node.get_if<vhdl_ast::ParameterSpecification>()) {
      has_parameter = true;
      range = parameter->range;
    } else if (const auto* while_scheme = scheme_node.get_if<vhdl_ast::WhileScheme>()) {
      condition = while_scheme->condition;
    }
  }
  if (has_parameter) resolve_discrete_range(context, range);
  resolve_condition(context, condition);
  EntityRef self = context.here(node);
  context.regions().push(std::span(&self, 1));
  if (has_parameter) declarations::declare_node(context, scheme);
  if (StatementContext* innermost = innermost_context(context)) innermost->open_loops.push_back(self);
  analyze_sequential_statements(context, statements);
  StatementContext* innermost = innermost_context(context);
  if (innermost != nullptr && !innermost->open_loops.empty()) innermost->open_loops.pop_back();
  RegionStack::pop(context, node);
}

void analyze_if(Context& context, NodeId node) {
  const auto& statement = context.current().node(node).get<vhdl_ast::IfStatement>();
  std::vector<vhdl_ast::IfBranch> branches(statement.branches.begin(), statement.branches.end());
  for (const vhdl_ast::IfBranch& branch : branches) {
    resolve_condition(context, branch.condition);
    analyze_sequential_statements(context, copy_list(branch.statements));
  }
}

void analyze_case(Context& context, NodeId node) {
  const auto& statement = context.current().node(node).get<vhdl_ast::CaseStatement>();
  NodeId selector = statement.selector;
  std::vector<NodeId> alternatives = copy_list(statement.alternatives);
  EntityRef selector_type = resolve_selector(context, selector);
  for (NodeId alternative : alternatives) {
    const auto* entry = context.current().node(alternative).get_if<vhdl_ast::CaseStatementAlternative>();
    if (entry == nullptr) continue;
    std::vector<NodeId> choices = copy_list(entry->choices);
    std::vector<NodeId> statements = copy_list(entry->statements);
    resolve_choices(context, choices, selector_type);
    analyze_sequential_statements(context, statements);
  }
}

void analyze_report(Context& context, NodeId condition, NodeId report, NodeId severity) {
  resolve_condition(context, condition);
  resolve_standard_value(context, report, StandardSlot::String);
  resolve_standard_value(context, severity, StandardSlot::SeverityLevel);
}

}  // namespace

StatementContext* innermost_context(Context& context) {
  auto& contexts = context.statement_contexts();
  return contexts.empty() ? nullptr : &contexts.back();
}

void report_at_first_line(Context& context, NodeId statement, VhdlDiagnosticKind kind) {
  context.push_diagnostic(context.make_diagnostic(context.current().first_line_span(statement), kind));
}

void analyze_procedure_call(Context& context, NodeId statement, NodeId call) {
  Expectation expectation = Expectation::of(Expectation::Tag::Procedure);
  resolve_expression(context, call, std::span(&expectation, 1));
  store_callee(context, statement, resolved_callee(context, call));
}

void check_sensitivity_name(Context& context, NodeId name) {
  if (!name.is_some()) return;
  Expectation any = Expectation::of(Expectation::Tag::Any);
  InterpretationResult::Tag meaning = resolve_expression(context, name, std::span(&any, 1)).tag;
  if (meaning == InterpretationResult::Tag::Error) return;
  auto report_not_signal = [&] {
    context.push_diagnostic(
        context.make_diagnostic(context.node_span(name), VhdlDiagnosticKind::WrongClass, {},
                                vhdl_diagnostic::WrongClass{vhdl_ast::EntityClass::Signal}));
  };
  // A type, a design unit, a label or a subprogram is no signal either.
  if (meaning != InterpretationResult::Tag::Value) return report_not_signal();
  objects::AccessChecker checker(context);
  objects::ObjectClass found = checker.target_class(context.here(name));
  // A call, a conversion, a qualified expression or a literal gives a value, no signal.
  if (found == objects::ObjectClass::Value) return report_not_signal();
  if (found == objects::ObjectClass::None) {
    // So does an attribute that is no implicit signal ('EVENT, 'LAST_VALUE, a user-defined one).
    if (context.current().node(name).kind() == NodeKind::AttributeName &&
        classify_name(context, context.here(name)).code == NameCode::Value)
      report_not_signal();
    return;
  }
  if (found != objects::ObjectClass::Signal) return report_not_signal();
  if (require_static_name(context, name)) checker.check_reads(name, false);
}

void resolve_discrete_range(Context& context, NodeId range) {
  NodeKind kind = range.is_some() ? context.current().node(range).kind() : NodeKind::Error;
  if (kind == NodeKind::ExplicitRange || kind == NodeKind::AttributeName)
    resolve::resolve_range(context, range, {});
  else if (kind == NodeKind::SubtypeIndication || kind == NodeKind::SimpleName ||
           kind == NodeKind::SelectedName) {
    declarations::check_discrete_subtype(context, range,
                                         declarations::analyze_subtype_indication(context, range));
  } else
    resolve_names(context, range);
}

bool analyze_sequential_statement(Context& context, NodeId node) {
  const Node& record = context.current().node(node);
  switch (record.kind()) {
    case NodeKind::WaitStatement:
      analyze_wait(context, node);
      return true;
    case NodeKind::ReturnStatement:
      analyze_return(context, node);
      return true;
    case NodeKind::NextStatement: {
      const auto& next = record.get<vhdl_ast::NextStatement>();
      analyze_next_or_exit(context, node, next.loop_label, next.condition);
      return true;
    }
    case NodeKind::ExitStatement: {
      const auto& exit = record.get<vhdl_ast::ExitStatement>();
      analyze_next_or_exit(context, node, exit.loop_label, exit.condition);
      return true;
    }
    case NodeKind::LoopStatement:
      analyze_loop(context, node);
      return true;
    case NodeKind::IfStatement:
      analyze_if(context, node);
      return true;
    case NodeKind::CaseStatement:
      analyze_case(context, node);
      return true;
    case NodeKind::AssertionStatement: {
      const auto& assertion = record.get<vhdl_ast::AssertionStatement>();
      analyze_report(context, assertion.condition, assertion.report, assertion.severity);
      return true;
    }
    case NodeKind::ReportStatement: {
      const auto& report = record.get<vhdl_ast::ReportStatement>();
      analyze_report(context, NodeId{}, report.report, report.severity);
      return true;
    }
    case NodeKind::ProcedureCallStatement:
      analyze_procedure_call(context, node, record.get<vhdl_ast::ProcedureCallStatement>().call);
      append_call_checks(context, node);
      return true;
    case NodeKind::SimpleWaveformAssignment:
      analyze_simple_signal_assignment(context, node);
      return true;
    case NodeKind::ConditionalWaveformAssignment:
      analyze_conditional_signal_assignment(context, node);
      return true;
    case NodeKind::SelectedWaveformAssignment:
      analyze_selected_signal_assignment(context, node);
      return true;
    case NodeKind::SimpleVariableAssignment:
    case NodeKind::ConditionalVariableAssignment:
    case NodeKind::SelectedVariableAssignment:
      analyze_variable_assignment(context, node);
      return true;
    case NodeKind::SimpleForceAssignment:
    case NodeKind::SimpleReleaseAssignment:
    case NodeKind::ConditionalForceAssignment:
    case NodeKind::SelectedForceAssignment:
      analyze_force_assignment(context, node);
      return true;
    case NodeKind::NullStatement:
      return true;
    default:
      return false;
  }
}

}  // namespace vhdl_analyzer::statements
