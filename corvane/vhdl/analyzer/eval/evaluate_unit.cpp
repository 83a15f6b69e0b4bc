#include "vhdl/analyzer/eval/evaluate_unit.h"

#include "vhdl/analyzer/checks/aggregate_checks.h"
#include "vhdl/analyzer/checks/aggregate_targets.h"
#include "vhdl/analyzer/checks/formal_part_indexes.h"
#include "vhdl/analyzer/checks/static_value_checks.h"
#include "vhdl/analyzer/choices/check_choices.h"
#include "vhdl/analyzer/eval/conversion.h"
#include "vhdl/analyzer/eval/failure_detail.h"
#include "vhdl/analyzer/evaluate_static.h"
#include "vhdl/analyzer/objects/objects.h"
#include "vhdl/analyzer/unevaluated/unevaluated.h"
#include "vhdl/ast/traversal.h"

namespace vhdl_analyzer::eval {

namespace {

bool is_expression(NodeKind kind) {
  switch (kind) {
    case NodeKind::NumericLiteral:
    case NodeKind::PhysicalLiteral:
    case NodeKind::StringLiteral:
    case NodeKind::BitStringLiteral:
    case NodeKind::UnaryOperation:
    case NodeKind::BinaryOperation:
    case NodeKind::FunctionCall:
    case NodeKind::AttributeName:
    case NodeKind::TypeConversion:
    case NodeKind::QualifiedExpression:
    case NodeKind::ParenthesizedExpression:
    case NodeKind::IndexedName:
    case NodeKind::ApplyArguments:
      return true;
    default:
      return false;
  }
}

bool is_literal(NodeKind kind) {
  return kind == NodeKind::NumericLiteral || kind == NodeKind::PhysicalLiteral;
}

// A literal written straight after a unary minus is folded with it.
bool negated_literal(const Context& context, const unevaluated::ParentMap& parents, NodeId node) {
  NodeId parent = parents.parent(node);
  if (!parent.is_some()) return false;
  const auto* unary = context.current().node(parent).get_if<vhdl_ast::UnaryOperation>();
  return unary != nullptr && unary->op == names::Operator::Minus && unary->operand == node;
}

bool reportable(const StaticResult& result) {
  return !result.ok() && result.error() != StaticError::NotStatic;
}

// Whether some operand of the node already fails by itself: the failure is reported there (for an aggregate,
// by the checks of its elements and choices).
bool failure_inside(Evaluator& evaluator, const unevaluated::ParentMap& parents, NodeId node) {
  Context& context = evaluator.context();
  bool inside = false;
  vhdl_ast::visit_children(context.current().node(node), [&](NodeId child) {
    if (inside || !child.is_some()) return;
    NodeKind kind = context.current().node(child).kind();
    if (!is_expression(kind) && kind != NodeKind::Aggregate) return;
    if (negated_literal(context, parents, child)) return;
    inside = reportable(evaluate_static(evaluator, context.here(child), 0));
  });
  return inside;
}

// Whether the node is the left operand of a "&" that folds it in one pass with the rest of their chain,
// from whether each node extends a chain.
bool inner_concat_step(Context& context, const unevaluated::ParentMap& parents,
                       const std::vector<bool>& extends, NodeId node) {
  NodeId parent = parents.parent(node);
  if (!parent.is_some() || !extends[parent.index()]) return false;
  return context.current().node(parent).get<vhdl_ast::BinaryOperation>().left == node;
}

}  // namespace

void evaluate(Context& context) {
  vhdl_ast::DesignUnit& unit = context.current();
  if (unit.size() == 0) return;
  Evaluator evaluator(context);
  evaluator.state().set_home(unit.id(), unit.size());
  std::shared_ptr<const unevaluated::ParentMap> kept_parents = context.shared_parent_map(unit.id());
  const unevaluated::ParentMap& parents = *kept_parents;
  // A chain a & b & c ... is folded from its outermost "&": the steps inside it are remembered only when they
  // fail, and the others need no evaluation of their own.
  std::vector<bool> extends(unit.size(), false);
  for (NodeId node : parents.nodes()) {
    EntityRef outer = concatenation(context, context.here(node));
    if (!outer.is_set()) continue;
    NodeId left = unit.node(node).get<vhdl_ast::BinaryOperation>().left;
    extends[node.index()] = continues_concat_chain(context, outer,
                                                   left.is_some() && left.index() < unit.size()
                                                       ? concatenation(context, context.here(left))
                                                       : EntityRef{});
  }
  std::vector<bool> inner_steps(unit.size(), false);
  for (NodeId node : parents.nodes())
    inner_steps[node.index()] = inner_concat_step(context, parents, extends, node);
  for (NodeId node : parents.nodes())
    if (!inner_steps[node.index()] && extends[node.index()])
      static_cast<void>(evaluate_static(evaluator, context.here(node), 0));
  for (NodeId node : parents.nodes()) {
    NodeKind kind = unit.node(node).kind();
    if (!is_expression(kind) || (is_literal(kind) && negated_literal(context, parents, node))) continue;
    if (inner_steps[node.index()] && evaluator.state().find(context.here(node)) == nullptr) continue;
    StaticResult result = evaluate_static(evaluator, context.here(node), 0);
    if (!reportable(result) || failure_inside(evaluator, parents, node)) continue;
    if (unevaluated::in_unevaluated_code(evaluator, parents, node)) continue;
    std::optional<VhdlDiagnosticKind> diagnostic = failure_diagnostic(result.error(), is_literal(kind));
    if (!diagnostic) continue;
    vhdl_diagnostic::Payload payload;
    if (vhdl_diagnostic::carries_static_detail(*diagnostic))
      if (std::string detail = failure_detail(evaluator, context.here(node), result.error()); !detail.empty())
        payload = vhdl_diagnostic::Text{std::move(detail)};
    vhdl_diagnostic::Diagnostic entry =
        context.make_diagnostic(unit.span(node), *diagnostic, {}, std::move(payload));
    // Code that runs only when a statement is executed fails there, if it ever runs.
    if (*diagnostic != VhdlDiagnosticKind::LiteralOverflow &&
        unevaluated::in_sequential_code(context, parents, node))
      entry.severity = vhdl_diagnostic::Severity::Warning;
    context.push_diagnostic(std::move(entry));
  }
  objects::AccessChecker(context).check_unit(parents);
  for (NodeId node : parents.nodes()) choices::check_statement_choices(evaluator, parents, node);
  checks::check_aggregates(evaluator, parents);
  checks::check_static_values(evaluator, parents);
  checks::check_formal_part_indexes(context, parents);
  checks::check_aggregate_targets(evaluator, parents);
}

}  // namespace vhdl_analyzer::eval
