#include "vhdl/analyzer/statements/staticness.h"

#include "vhdl/analyzer/staticness/levels.h"

namespace vhdl_analyzer::statements {

namespace {

void report_not_static(Context& context, NodeId node) {
  context.push_diagnostic(context.make_diagnostic(context.node_span(node), VhdlDiagnosticKind::NotStatic));
}

}  // namespace

void require_static_expression(Context& context, NodeId expression) {
  if (expression.is_some() &&
      !staticness::slot_level_at_least(context, expression, staticness::GLOBALLY_STATIC))
    report_not_static(context, expression);
}

void require_static_range(Context& context, NodeId range) {
  if (!range.is_some()) return;
  const Node& node = context.current().node(range);
  if (const auto* explicit_range = node.get_if<vhdl_ast::ExplicitRange>()) {
    NodeId left = explicit_range->left;
    NodeId right = explicit_range->right;
    require_static_expression(context, left);
    require_static_expression(context, right);
  } else if (node.kind() == NodeKind::AttributeName) {
    require_static_expression(context, range);
  }
}

bool require_static_name(Context& context, NodeId name) {
  if (staticness::prefix_chain_level_at_least(context, name, staticness::GLOBALLY_STATIC)) return true;
  report_not_static(context, name);
  return false;
}

}  // namespace vhdl_analyzer::statements
