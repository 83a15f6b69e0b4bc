// Design-unit compaction: keeps the nodes reachable from the root in pre-order, with their diagnostics.
#include <algorithm>
#include <span>
#include <vector>

#include "vhdl/ast/traversal.h"
#include "vhdl/parser/builder.h"

namespace vhdl_parser {

namespace {

// Scratch arrays kept per thread so that repeated parses reuse their memory. Arrays that a large unit grew
// past kept_entries are released after it, so that a pool thread does not hold that memory for its life.
struct Scratch {
  std::vector<NodeId> stack;
  std::vector<NodeId> renumbered;
  std::vector<std::uint32_t> order;
  std::vector<std::uint32_t> bucket;
  std::vector<std::uint8_t> shared;

  static constexpr std::size_t kept_entries = std::size_t{1} << 13;

  void release_large() {
    release_if_large(stack);
    release_if_large(renumbered);
    release_if_large(order);
    release_if_large(bucket);
    release_if_large(shared);
  }

  template <typename T>
  static void release_if_large(std::vector<T>& array) {
    if (array.capacity() > kept_entries) std::vector<T>().swap(array);
  }
};

}  // namespace

void compact_unit(BuiltUnit& built, NodeId root) {
  vhdl_ast::DesignUnit& old = built.unit;
  std::size_t count = old.size();
  thread_local Scratch scratch;
  std::vector<NodeId>& stack = scratch.stack;
  stack.clear();

  // Pre-order numbering from the root: a node is reachable exactly when it gets a new id. The walk also
  // marks the diagnostics that reachable Error nodes refer to.
  std::vector<std::uint8_t> referenced(built.diagnostics.size(), 0);
  std::vector<NodeId>& renumbered = scratch.renumbered;
  renumbered.assign(count, NodeId::none());
  // The old index of each kept node by its new index; then the unreached ones, making the permutation.
  std::vector<std::uint32_t>& order = scratch.order;
  order.clear();
  order.reserve(count);
  stack.push_back(root);
  while (!stack.empty()) {
    NodeId id = stack.back();
    stack.pop_back();
    std::uint32_t index = id.index();
    TAVIK_ASSERT(index < count, "a child id names a node of the unit");
    if (renumbered[index]) continue;
    renumbered[index] = NodeId::from_index(order.size());
    order.push_back(index);
    const vhdl_ast::Node& node = old.node(id);
    if (const auto* error = node.get_if<vhdl_ast::Error>()) {
      std::uint32_t d = error->diagnostic.index();
      if (error->diagnostic && d < referenced.size()) referenced[d] = 1;
    }
    std::size_t before = stack.size();
    vhdl_ast::visit_children(node, [&](NodeId child) { stack.push_back(child); });
    std::reverse(stack.begin() + static_cast<std::ptrdiff_t>(before), stack.end());
  }

  // The diagnostics kept: those of no node, of a reachable node or referenced by a reachable Error node.
  std::vector<vhdl_ast::DiagnosticId> diagnostic_ids(built.diagnostics.size());
  {
    // Renumber the kept diagnostics as they will be pushed after the nodes are reordered.
    std::uint32_t next = 0;
    for (std::size_t i = 0; i < built.diagnostics.size(); ++i) {
      BuilderDiagnostic& entry = built.diagnostics[i];
      bool keep =
          !entry.node || referenced[i] || (entry.node.index() < count && renumbered[entry.node.index()]);
      if (keep) diagnostic_ids[i] = vhdl_ast::DiagnosticId::from_index(next++);
    }
  }

  // Renumber the children of the kept nodes, then move the nodes to their new places. Each child notes its
  // parent under the new ids; a child of two parents keeps none.
  const std::size_t kept_nodes = order.size();
  std::vector<NodeId> parents(kept_nodes, NodeId::none());
  std::vector<std::uint8_t>& shared = scratch.shared;
  shared.assign(kept_nodes, 0);
  for (std::uint32_t index : order) {
    vhdl_ast::Node& node = old.node_mut(NodeId::from_index(index));
    const NodeId self = renumbered[index];
    vhdl_ast::rewrite_children(node, [&](NodeId& child) {
      NodeId mapped = renumbered[child.index()];
      TAVIK_ASSERT(mapped.is_some(), "children are reachable");
      child = mapped;
      NodeId& parent = parents[mapped.index()];
      if (parent == self || shared[mapped.index()]) return;
      if (parent.is_some()) {
        parent = NodeId::none();
        shared[mapped.index()] = 1;
      } else {
        parent = self;
      }
    });
    if (auto* error = node.get_if<vhdl_ast::Error>()) {
      std::uint32_t d = error->diagnostic.index();
      if (error->diagnostic && d < diagnostic_ids.size() && diagnostic_ids[d])
        error->diagnostic = diagnostic_ids[d];
    }
  }
  for (std::size_t i = 0; i < count; ++i)
    if (!renumbered[i]) order.push_back(static_cast<std::uint32_t>(i));
  old.permute_nodes(order, kept_nodes);
  old.set_parsed_parents(std::move(parents));
  for (std::size_t i = 0; i < built.diagnostics.size(); ++i)
    if (diagnostic_ids[i]) old.push_diagnostic(std::move(built.diagnostics[i].diagnostic));
  built.diagnostics.clear();
  old.set_root(kept_nodes == 0 ? NodeId::none() : NodeId::from_index(0));

  // Designator spans of kept nodes, under their new ids, ordered by key: a stable counting sort on the key
  // value (which falls as the index rises), then each node's few entries sorted by slot, the last under a key
  // kept.
  std::span<const DesignatorSpans::Entry> stored = built.designator_spans.unordered();
  std::vector<std::uint32_t>& bucket = scratch.bucket;
  bucket.assign(kept_nodes + 1, 0);
  std::size_t kept = 0;
  for (const auto& [key, span] : stored) {
    NodeId node{key.first};
    if (node.index() < count && renumbered[node.index()]) {
      ++bucket[kept_nodes - renumbered[node.index()].index()];
      ++kept;
    }
  }
  for (std::size_t i = 1; i < bucket.size(); ++i) bucket[i] += bucket[i - 1];
  std::vector<DesignatorSpans::Entry> entries(kept);
  for (const auto& [key, span] : stored) {
    NodeId node{key.first};
    if (node.index() < count && renumbered[node.index()]) {
      NodeId mapped = renumbered[node.index()];
      entries[bucket[kept_nodes - 1 - mapped.index()]++] = {{mapped.value, key.second}, span};
    }
  }
  std::size_t written = 0;
  std::size_t begin = 0;
  for (std::size_t b = 0; b < kept_nodes; ++b) {
    std::size_t end = bucket[b];
    for (std::size_t i = begin + 1; i < end; ++i) {
      DesignatorSpans::Entry entry = entries[i];
      std::size_t j = i;
      for (; j > begin && entries[j - 1].first.second > entry.first.second; --j) entries[j] = entries[j - 1];
      entries[j] = entry;
    }
    for (std::size_t i = begin; i < end; ++i)
      if (i + 1 == end || entries[i + 1].first != entries[i].first) entries[written++] = entries[i];
    begin = end;
  }
  entries.resize(written);
  built.designator_spans = DesignatorSpans::from_sorted(std::move(entries));
  scratch.release_large();
}

}  // namespace vhdl_parser
