#include "vhdl/analyzer/generics/refresh.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "vhdl/ast/traversal.h"

namespace vhdl_analyzer::generics {

namespace {

bool is_instantiation(NodeKind kind) {
  return kind == NodeKind::PackageInstantiationDeclaration ||
         kind == NodeKind::SubprogramInstantiationDeclaration;
}

// Whether a nested package or subprogram is itself uninstantiated, unless it is the copy an instantiation
// made.
template <class P>
bool nested_uninstantiated(const vhdl_ast::DesignUnit& unit, NodeId id, const P& payload) {
  if (payload.generics.empty() || !payload.generic_map.empty()) return false;
  NodeId parent = unit.parent(id);
  return !parent.is_some() || !is_instantiation(unit.node(parent).kind());
}

}  // namespace

std::vector<NodeId> refreshed_copies(const vhdl_ast::DesignUnit& unit, const CopyMap& copies) {
  if (copies.empty()) return {};
  // An instance's copies are appended together, so one flag per node id of their span marks them.
  std::uint32_t first = NodeId{copies.begin()->second}.index();
  std::uint32_t last = first;
  for (const auto& [source, copy] : copies) {
    first = std::min(first, NodeId{copy}.index());
    last = std::max(last, NodeId{copy}.index());
  }
  std::vector<bool> working(last - first + 1, false);
  for (const auto& [source, copy] : copies) working[NodeId{copy}.index() - first] = true;
  auto is_working = [&](NodeId id) {
    return id.is_some() && id.index() >= first && id.index() <= last && working[id.index() - first];
  };
  std::vector<NodeId> sorted;
  sorted.reserve(copies.size());
  for (std::uint32_t index = first; index <= last; ++index)
    if (working[index - first]) sorted.push_back(NodeId::from_index(index));

  std::vector<NodeId> left_out;
  for (NodeId id : sorted) {
    const Node& node = unit.node(id);
    if (const auto* body = node.get_if<vhdl_ast::SubprogramBody>()) {
      left_out.insert(left_out.end(), body->declarations.begin(), body->declarations.end());
      left_out.insert(left_out.end(), body->statements.begin(), body->statements.end());
    } else if (node.kind() == NodeKind::InterfacePackageDeclaration) {
      left_out.push_back(id);
    } else if (const auto* package = node.get_if<vhdl_ast::PackageDeclaration>()) {
      if (nested_uninstantiated(unit, id, *package)) left_out.push_back(id);
    } else if (const auto* declaration = node.get_if<vhdl_ast::SubprogramDeclaration>()) {
      if (nested_uninstantiated(unit, id, *declaration)) left_out.push_back(id);
    }
  }
  // Only the connected part of the set below a left-out node goes.
  while (!left_out.empty()) {
    NodeId id = left_out.back();
    left_out.pop_back();
    if (!is_working(id)) continue;
    working[id.index() - first] = false;
    vhdl_ast::visit_children(unit.node(id), [&](NodeId child) { left_out.push_back(child); });
  }
  std::erase_if(sorted, [&](NodeId id) { return !is_working(id); });
  return sorted;
}

void refresh_instance_nodes(Context& context, const CopyMap& copies,
                            const staticness::GenericBindings& generics) {
  if (copies.empty()) return;
  vhdl_ast::DesignUnit& unit = context.current();
  std::vector<NodeId> refreshed = refreshed_copies(unit, copies);
  for (NodeId id : refreshed)
    if (auto* range = unit.node_mut(id).get_if<vhdl_ast::ExplicitRange>())
      if (range->value.value == vhdl_ast::RangeMarker::NO_VALUE)
        range->value.value = vhdl_ast::RangeMarker::NOT_COMPUTED;
  staticness::rederive_levels(context, refreshed, generics);
}

}  // namespace vhdl_analyzer::generics
