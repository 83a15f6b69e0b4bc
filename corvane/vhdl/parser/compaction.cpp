// Design-unit compaction: keeps the nodes reachable from the root in pre-order, with their diagnostics.
#include <algorithm>
#include <iterator>
#include <vector>

#include "vhdl/ast/traversal.h"
#include "vhdl/parser/builder.h"

namespace vhdl_parser {

void compact_unit(BuiltUnit& built, NodeId root) {
  vhdl_ast::DesignUnit& old = built.unit;
  std::size_t count = old.size();
  std::vector<NodeId> stack;

  // Pre-order numbering; a node is kept when it has a number.
  std::vector<NodeId> renumbered(count);
  std::vector<NodeId> order;
  order.reserve(count);
  stack.push_back(root);
  while (!stack.empty()) {
    NodeId id = stack.back();
    stack.pop_back();
    std::uint32_t index = id.index();
    TAVIK_ASSERT(index < count, "a child id names a node of the unit");
    if (renumbered[index]) continue;
    renumbered[index] = NodeId::from_index(order.size());
    order.push_back(id);
    std::size_t base = stack.size();
    vhdl_ast::visit_children(old.node(id), [&](NodeId child) { stack.push_back(child); });
    std::reverse(stack.begin() + static_cast<std::ptrdiff_t>(base), stack.end());
  }

  // Diagnostics referenced by kept Error nodes, then the ones kept.
  std::vector<std::uint8_t> referenced(built.diagnostics.size(), 0);
  if (!referenced.empty()) {
    for (NodeId id : order) {
      if (const auto* error = old.node(id).get_if<vhdl_ast::Error>()) {
        std::uint32_t d = error->diagnostic.index();
        if (error->diagnostic && d < referenced.size()) referenced[d] = 1;
      }
    }
  }
  vhdl_ast::DesignUnit fresh;
  fresh.arena() = std::move(old.arena());
  std::vector<vhdl_ast::DiagnosticId> diagnostic_ids(built.diagnostics.size());
  for (std::size_t i = 0; i < built.diagnostics.size(); ++i) {
    BuilderDiagnostic& entry = built.diagnostics[i];
    bool keep =
        !entry.node || referenced[i] || (entry.node.index() < count && renumbered[entry.node.index()]);
    if (keep) diagnostic_ids[i] = fresh.push_diagnostic(std::move(entry.diagnostic));
  }
  built.diagnostics.clear();

  // Rebuild the node and span arrays.
  fresh.reserve(order.size());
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

  // Designator spans of kept nodes, under their new ids: the map's nodes are moved over without allocation,
  // then the recorded entries follow, a later one replacing an earlier one of the same key. Keys order by
  // the complemented id, that is by falling new index; a stable counting sort by node keeps the order of
  // the entries of one node, so that most insertions go at the end.
  DesignatorSpans& spans = built.designator_spans;
  DesignatorEntries& recorded = built.designator_entries;
  auto kept_index = [&](std::uint32_t value) -> std::size_t {
    NodeId node{value};
    if (node.index() >= count || !renumbered[node.index()]) return order.size();
    return order.size() - 1 - renumbered[node.index()].index();
  };
  std::vector<std::uint32_t> starts(order.size() + 1, 0);
  for (const auto& [key, span] : spans) ++starts[kept_index(key.first)];
  for (const auto& [key, span] : recorded) ++starts[kept_index(key.first)];
  std::uint32_t sum = 0;
  for (std::uint32_t& start : starts) {
    std::uint32_t n = start;
    start = sum;
    sum += n;
  }
  std::size_t kept = starts[order.size()];
  // Slots of the map's nodes and of the recorded entries, in sorted order: an entry's position in
  // `recorded`, or a map node with the high bit set.
  constexpr std::uint32_t FROM_MAP = 0x80000000u;
  std::vector<DesignatorSpans::node_type> moved;
  std::vector<std::uint32_t> sorted(kept);
  for (auto it = spans.begin(); it != spans.end();) {
    auto next = std::next(it);
    std::size_t at = kept_index(it->first.first);
    if (at < order.size()) {
      DesignatorSpans::node_type entry = spans.extract(it);
      entry.key().first = renumbered[NodeId{entry.key().first}.index()].value;
      sorted[starts[at]++] = FROM_MAP | static_cast<std::uint32_t>(moved.size());
      moved.push_back(std::move(entry));
    }
    it = next;
  }
  for (std::size_t i = 0; i < recorded.size(); ++i) {
    std::size_t at = kept_index(recorded[i].first.first);
    if (at < order.size()) sorted[starts[at]++] = static_cast<std::uint32_t>(i);
  }
  DesignatorSpans renumbered_spans;
  for (std::uint32_t slot : sorted) {
    if (slot & FROM_MAP) {
      renumbered_spans.insert(renumbered_spans.end(), std::move(moved[slot & ~FROM_MAP]));
    } else {
      const auto& [key, span] = recorded[slot];
      DesignatorSpans::key_type mapped{renumbered[NodeId{key.first}.index()].value, key.second};
      renumbered_spans.insert_or_assign(renumbered_spans.end(), mapped, span);
    }
  }
  spans = std::move(renumbered_spans);
  recorded.clear();
  built.unit = std::move(fresh);
}

}  // namespace vhdl_parser
