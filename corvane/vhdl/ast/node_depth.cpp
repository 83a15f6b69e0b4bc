#include "vhdl/ast/node_depth.h"

#include <utility>
#include <vector>

#include "vhdl/ast/traversal.h"

namespace vhdl_ast {

std::optional<NodeId> node_deeper_than(const DesignUnit& unit, std::uint32_t limit) {
  // A tree is never deeper than it has nodes.
  if (unit.size() <= limit) return std::nullopt;
  std::vector<std::pair<NodeId, std::uint32_t>> pending{{NodeId::from_index(0), 0}};
  while (!pending.empty()) {
    const NodeId node = pending.back().first;
    const std::uint32_t depth = pending.back().second;
    pending.pop_back();
    if (depth > limit) return node;
    visit_children(unit.node(node), [&](NodeId child) {
      if (child.index() < unit.size()) pending.emplace_back(child, depth + 1);
    });
  }
  return std::nullopt;
}

}  // namespace vhdl_ast
