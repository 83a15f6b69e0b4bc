// Design-unit compaction: keeps the nodes reachable from the root in pre-order, with their diagnostics.
#include <algorithm>
#include <vector>

#include "vhdl/ast/traversal.h"
#include "vhdl/parser/builder.h"

namespace vhdl_parser {

void compact_unit(BuiltUnit& built, NodeId root) {
  vhdl_ast::DesignUnit& old = built.unit;
  std::size_t count = old.size();
  std::vector<NodeId> stack;

  // Reachability.
  std::vector<std::uint8_t> visited(count, 0);
  stack.push_back(root);
  while (!stack.empty()) {
    NodeId id = stack.back();
    stack.pop_back();
    std::uint32_t index = id.index();
    TAVIK_ASSERT(index < count, "a child id names a node of the unit");
    if (visited[index]) continue;
    visited[index] = 1;
    vhdl_ast::visit_children(old.node(id), [&](NodeId child) { stack.push_back(child); });
  }

  // Diagnostics referenced by reachable Error nodes, then the ones kept.
  std::vector<std::uint8_t> referenced(built.diagnostics.size(), 0);
  for (std::size_t i = 0; i < count; ++i) {
    if (!visited[i]) continue;
    if (const auto* error = old.node(NodeId::from_index(i)).get_if<vhdl_ast::Error>()) {
      std::uint32_t d = error->diagnostic.index();
      if (error->diagnostic && d < referenced.size()) referenced[d] = 1;
    }
  }
  vhdl_ast::DesignUnit fresh;
  fresh.arena() = std::move(old.arena());
  std::vector<vhdl_ast::DiagnosticId> diagnostic_ids(built.diagnostics.size());
  for (std::size_t i = 0; i < built.diagnostics.size(); ++i) {
    BuilderDiagnostic& entry = built.diagnostics[i];
    bool keep = !entry.node || referenced[i] || (entry.node.index() < count && visited[entry.node.index()]);
    if (keep) diagnostic_ids[i] = fresh.push_diagnostic(std::move(entry.diagnostic));
  }
  built.diagnostics.clear();

  // Pre-order numbering.
  std::vector<NodeId> renumbered(count);
  std::vector<NodeId> order;
  stack.push_back(root);
  std::vector<NodeId> children;
  while (!stack.empty()) {
    NodeId id = stack.back();
    stack.pop_back();
    if (renumbered[id.index()]) continue;
    renumbered[id.index()] = NodeId::from_index(order.size());
    order.push_back(id);
    children.clear();
    vhdl_ast::visit_children(old.node(id), [&](NodeId child) { children.push_back(child); });
    for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(*it);
  }

  // Rebuild the node and span arrays.
  for (NodeId id : order) {
    vhdl_ast::Node node = old.node(id);
    vhdl_ast::rewrite_children(node, [&](NodeId& child) {
      NodeId mapped = renumbered[child.index()];
      TAVIK_ASSERT(mapped.is_some(), "children are reachable");
      child = mapped;
    });
    if (auto* error = node.get_if<vhdl_ast::Error>()) {
      std::uint32_t d = error->diagnostic.index();
      if (error->diagnostic && d < diagnostic_ids.size() && diagnostic_ids[d])
        error->diagnostic = diagnostic_ids[d];
    }
    Span span = old.span(id);
    fresh.push_node(node, span.start, span.end);
  }
  fresh.set_root(order.empty() ? NodeId::none() : NodeId::from_index(0));
  fresh.set_id(old.id());

  // Designator spans of kept nodes, under their new ids.
  std::vector<std::pair<std::pair<std::uint32_t, std::uint8_t>, Span>> entries;
  entries.reserve(built.designator_spans.size());
  for (const auto& [key, span] : built.designator_spans) {
    NodeId node{key.first};
    if (node.index() < count && renumbered[node.index()])
      entries.push_back({{renumbered[node.index()].value, key.second}, span});
  }
  std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  built.designator_spans = DesignatorSpans(entries.begin(), entries.end());
  built.unit = std::move(fresh);
}

}  // namespace vhdl_parser
