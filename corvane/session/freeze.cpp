#include "session/freeze.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <unordered_map>

#include "vhdl/ast/traversal.h"

namespace session {
namespace {

struct DependencyRecord {
  std::string library;
  std::string unit;
  util::Sha256Digest digest;
};

void sort_dependencies(std::vector<UnitKey>& keys) {
  auto by_index = [](UnitKey a, UnitKey b) { return a.index() < b.index(); };
  if (keys.size() <= 20) {
    for (std::size_t i = 1; i < keys.size(); ++i)
      for (std::size_t j = i; j > 0 && by_index(keys[j], keys[j - 1]); --j) std::swap(keys[j], keys[j - 1]);
  } else {
    std::sort(keys.begin(), keys.end(), by_index);
  }
  keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
}

using ast_core::EntityRef;
using vhdl_ast::NodeId;

// The anchor of a derived node: the origin its payload holds, else the one the unit keeps beside it.
EntityRef anchor_of(const vhdl_ast::DesignUnit& unit, NodeId id) {
  EntityRef anchor = unit.node(id).origin();
  if (anchor.is_set()) return anchor;
  return unit.origin(id).value_or(EntityRef{});
}

// Keeps the nodes reachable from the root, from the references of the diagnostics and, for derived nodes,
// from their anchors, renumbered in depth-first preorder; rewrites every node id the unit holds and
// rebuilds the parent of every node.
void compact(vhdl_ast::DesignUnit& unit) {
  const std::size_t count = unit.size();
  if (count == 0 || !unit.root()) return;
  const UnitKey self = unit.id();
  auto into_self = [&](EntityRef ref) { return ref.unit == self && ref.node && ref.node.index() < count; };

  std::vector<vhdl_diagnostic::Diagnostic> diagnostics(unit.diagnostics().begin(), unit.diagnostics().end());
  std::vector<NodeId> stack;
  for (auto it = diagnostics.rbegin(); it != diagnostics.rend(); ++it) {
    std::size_t before = stack.size();
    vhdl_diagnostic::visit_entity_refs(*it, [&](EntityRef ref) {
      if (into_self(ref)) stack.push_back(ref.node);
    });
    std::reverse(stack.begin() + static_cast<std::ptrdiff_t>(before), stack.end());
  }
  stack.push_back(unit.root());

  // The successors of every node (children, then references into the unit), gathered in node order: the
  // node table is read front to back once, and the walk reads only these lists.
  std::unordered_map<std::uint32_t, std::vector<NodeId>> attached;
  std::vector<std::uint32_t> first(count + 1);
  std::vector<NodeId> successors;
  successors.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    NodeId id = NodeId::from_index(i);
    first[i] = static_cast<std::uint32_t>(successors.size());
    const vhdl_ast::Node& node = unit.node(id);
    vhdl_ast::visit_children(node, [&](NodeId child) {
      if (child.index() < count) successors.push_back(child);
    });
    vhdl_ast::visit_references(node, [&](EntityRef ref) {
      if (into_self(ref)) successors.push_back(ref.node);
    });
    EntityRef anchor = anchor_of(unit, id);
    if (into_self(anchor) && anchor.node != id) attached[anchor.node.index()].push_back(id);
  }
  first[count] = static_cast<std::uint32_t>(successors.size());

  // Depth-first preorder: children, then references into the unit, then attached nodes.
  std::vector<NodeId> renumbered(count, NodeId::none());
  std::vector<std::uint32_t> order;
  order.reserve(count);
  while (!stack.empty()) {
    NodeId id = stack.back();
    stack.pop_back();
    if (renumbered[id.index()]) continue;
    renumbered[id.index()] = NodeId::from_index(order.size());
    order.push_back(id.index());
    if (auto it = attached.find(id.index()); it != attached.end())
      stack.insert(stack.end(), it->second.rbegin(), it->second.rend());
    for (std::uint32_t at = first[id.index() + 1]; at > first[id.index()]; --at)
      stack.push_back(successors[at - 1]);
  }

  auto new_id = [&](NodeId old) {
    NodeId mapped = renumbered[old.index()];
    TAVIK_ASSERT(mapped.is_some(), "referenced nodes are reachable");
    return mapped;
  };
  auto rewrite_ref = [&](EntityRef& ref) {
    if (into_self(ref)) ref.node = new_id(ref.node);
  };
  for (std::size_t index = 0; index < count; ++index) {
    if (!renumbered[index]) continue;
    vhdl_ast::Node& node = unit.node_mut(NodeId::from_index(index));
    vhdl_ast::rewrite_children(node, [&](NodeId& child) {
      if (child.index() < count) child = new_id(child);
    });
    vhdl_ast::rewrite_references(node, rewrite_ref);
  }
  {
    std::map<std::uint32_t, EntityRef> rebuilt;
    for (auto [key, value] : unit.origins()) {
      NodeId old{key};
      if (!old || old.index() >= count || !renumbered[old.index()]) continue;
      if (into_self(value) && !renumbered[value.node.index()]) continue;
      rewrite_ref(value);
      rebuilt.emplace(renumbered[old.index()].value, value);
    }
    unit.origins() = std::move(rebuilt);
  }

  // Reached nodes first in their new order, the others after them, dropped.
  std::size_t kept = order.size();
  for (std::size_t i = 0; i < count; ++i)
    if (!renumbered[i]) order.push_back(static_cast<std::uint32_t>(i));
  unit.permute_nodes(order, kept);
  unit.set_root(NodeId::from_index(0));
  for (vhdl_diagnostic::Diagnostic& diagnostic : diagnostics) {
    vhdl_diagnostic::visit_entity_refs_mut(diagnostic, rewrite_ref);
    unit.push_diagnostic(std::move(diagnostic));
  }

  // Parents: the node whose children list a node, else its anchor in this unit.
  for (std::size_t i = 0; i < kept; ++i) {
    NodeId parent = NodeId::from_index(i);
    vhdl_ast::visit_children(unit.node(parent),
                             [&](NodeId child) { unit.set_node_slot(child, parent.value); });
  }
  for (std::size_t i = 1; i < kept; ++i) {
    NodeId id = NodeId::from_index(i);
    if (unit.slot(id) != 0) continue;
    EntityRef anchor = anchor_of(unit, id);
    if (anchor.unit == self && anchor.node && anchor.node.index() < kept && anchor.node != id)
      unit.set_node_slot(id, anchor.node.value);
  }
}

}  // namespace

std::string_view unit_text(const LibrarySession& session, UnitKey unit) {
  const UnitRecord& own = session.unit(unit);
  const SourceFileRecord& file = session.file(own.file);
  const source::file::SourceText* text = file.text ? file.text->contents() : nullptr;
  if (!text) util::fatal("the source " + file.name + " of " + unit.to_string() + " is not available");
  return text->slice(own.start, own.end);
}

CompactedUnit compact_unit(vhdl_ast::DesignUnit& unit, std::string_view text) {
  compact(unit);
  CompactedUnit compacted;
  std::vector<UnitKey>& referenced = compacted.referenced;
  const UnitKey self = unit.id();
  // Each unit is listed once as it is first met: most references name the few units the last ones did.
  std::vector<bool> listed;
  UnitKey last;
  for (const vhdl_ast::Node& node : unit.nodes())
    vhdl_ast::visit_references(node, [&](ast_core::EntityRef ref) {
      UnitKey key = ref.unit;
      if (!key || key == self || key == last) return;
      last = key;
      if (key.index() >= listed.size()) listed.resize(key.index() + 1, false);
      if (listed[key.index()]) return;
      listed[key.index()] = true;
      referenced.push_back(key);
    });
  sort_dependencies(referenced);
  compacted.digest.add({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
  return compacted;
}

SharedAnalyzedUnit freeze_unit(vhdl_ast::DesignUnit unit, AnalysisFrame frame, CompactedUnit compacted,
                               const LibrarySession& session) {
  UnitKey self = frame.unit;
  TAVIK_ASSERT(unit.id() == self, "the frame is the analysis frame of the unit frozen");
  std::vector<UnitKey> dependencies = std::move(frame.dependencies);
  dependencies.insert(dependencies.end(), compacted.referenced.begin(), compacted.referenced.end());
  std::erase_if(dependencies, [&](UnitKey key) { return key == self || !key; });
  sort_dependencies(dependencies);
  dependencies.shrink_to_fit();

  std::vector<DependencyRecord> records;
  records.reserve(dependencies.size());
  for (UnitKey key : dependencies) {
    std::optional<FrozenFacts> frozen = session.frozen_facts(key);
    if (!frozen) util::fatal("dependency " + key.to_string() + " of " + self.to_string() + " is not frozen");
    const UnitRecord& record = session.unit(key);
    records.push_back(
        {session.library(record.library).name.display(), record.name.canonical_text(), frozen->digest});
  }
  std::sort(records.begin(), records.end(), [](const DependencyRecord& a, const DependencyRecord& b) {
    return std::tie(a.library, a.unit, a.digest) < std::tie(b.library, b.unit, b.digest);
  });

  for (const DependencyRecord& record : records) compacted.digest.add(record.digest);
  unit.set_dependencies(std::move(dependencies));
  auto frozen = std::make_shared<AnalyzedUnit>();
  frozen->unit = std::make_shared<const vhdl_ast::DesignUnit>(std::move(unit));
  frozen->digest = compacted.digest.finish();
  return frozen;
}

}  // namespace session
