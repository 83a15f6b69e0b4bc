// How deep the nodes of a unit nest, and the bound every walk over a unit's tree relies on.
#pragma once

#include <cstdint>
#include <optional>

#include "vhdl/ast/design_unit.h"

namespace vhdl_ast {

// The deepest nesting of nodes a stored unit may have. A long operator chain nests one level a term, so
// this bounds generated expressions; recursive walks over a tree this deep run on stack segments.
inline constexpr std::uint32_t MAX_NODE_DEPTH = 65536;

// The deepest nesting a parsed unit may have for analysis: the rest of MAX_NODE_DEPTH is room for the
// nodes that analysis adds below parsed ones.
inline constexpr std::uint32_t MAX_PARSED_DEPTH = MAX_NODE_DEPTH - 1024;

// The first node (depth-first from the root, the unit's first node) that lies more than `limit` levels below
// the root, or none. Iterative: the tree may be as deep as it likes.
std::optional<NodeId> node_deeper_than(const DesignUnit& unit, std::uint32_t limit);

}  // namespace vhdl_ast
