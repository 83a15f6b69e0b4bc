#include "vhdl/analyzer/statements/staticness.h"

#include <vector>

#include "vhdl/analyzer/objects/objects.h"
#include "vhdl/analyzer/type_queries.h"
#include "vhdl/ast/traversal.h"

namespace vhdl_analyzer::statements {

namespace {

void report_not_static(Context& context, NodeId node) {
  context.push_diagnostic(context.make_diagnostic(context.node_span(node), VhdlDiagnosticKind::NotStatic));
}

}  // namespace

bool reads_dynamic_object(Context& context, NodeId expression) {
  objects::AccessChecker checker(context);
  std::vector<NodeId> pending{expression};
  while (!pending.empty()) {
    NodeId node = pending.back();
    pending.pop_back();
    if (!node.is_some()) continue;
    const Node& record = context.current().node(node);
    switch (record.kind()) {
      case NodeKind::AttributeName:
        continue;
      case NodeKind::AssociationElement:
        // The formal part names a formal, not a value.
        pending.push_back(record.get<vhdl_ast::AssociationElement>().actual);
        continue;
      case NodeKind::SimpleName:
      case NodeKind::SelectedName: {
        EntityRef target = name_target(context, context.here(node));
        if (target.is_set() && context.kind(target) != NodeKind::ElementDeclaration) {
          objects::ObjectClass found = checker.entity_class(target);
          if (found == objects::ObjectClass::Signal || found == objects::ObjectClass::Variable) return true;
        }
        break;
      }
      default:
        break;
    }
    vhdl_ast::visit_children(record, [&](NodeId child) { pending.push_back(child); });
  }
  return false;
}

void require_static_expression(Context& context, NodeId expression) {
  if (expression.is_some() && reads_dynamic_object(context, expression))
    report_not_static(context, expression);
}

void require_static_range(Context& context, NodeId range) {
  if (!range.is_some()) return;
  const auto* explicit_range = context.current().node(range).get_if<vhdl_ast::ExplicitRange>();
  if (explicit_range == nullptr) return;
  NodeId left = explicit_range->left;
  NodeId right = explicit_range->right;
  require_static_expression(context, left);
  require_static_expression(context, right);
}

bool require_static_name(Context& context, NodeId name) {
  std::vector<NodeId> indexes;
  NodeId at = name;
  for (int step = 0; step < 64 && at.is_some(); ++step) {
    const Node& record = context.current().node(at);
    if (const auto* apply = record.get_if<vhdl_ast::ApplyArguments>()) {
      indexes.insert(indexes.end(), apply->arguments.begin(), apply->arguments.end());
      at = apply->prefix;
    } else if (const auto* indexed = record.get_if<vhdl_ast::IndexedName>()) {
      indexes.insert(indexes.end(), indexed->indexes.begin(), indexed->indexes.end());
      at = indexed->prefix;
    } else if (const auto* selected = record.get_if<vhdl_ast::SelectedName>()) {
      at = selected->prefix;
    } else {
      break;
    }
  }
  for (NodeId index : indexes) {
    if (reads_dynamic_object(context, index)) {
      report_not_static(context, name);
      return false;
    }
  }
  return true;
}

}  // namespace vhdl_analyzer::statements
