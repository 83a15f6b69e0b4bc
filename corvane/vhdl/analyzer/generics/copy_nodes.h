// Deep copies of the nodes of an uninstantiated package or subprogram, taken before an instance is built.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "util/arena.h"
#include "vhdl/analyzer/generics/copy_map.h"
#include "vhdl/ast/design_unit.h"

namespace vhdl_analyzer::generics {

// One copied node. Its lists, texts, boxed payload and name table live in the arena given to copy_nodes;
// the ids and references inside still name the source unit.
struct NodeCopy {
  // The diagnostic of a copied Error node; absent for every other kind.
  std::optional<vhdl_diagnostic::Diagnostic> diagnostic;
  vhdl_ast::Node node;
  vhdl_ast::NodeId id;
  // The source node's parent, or for an implicit node without one its anchor in the source unit; none else.
  vhdl_ast::NodeId parent;
  // The first Error node of the source unit that the node refers to and that is not copied; none else.
  vhdl_ast::NodeId first_error;
};

// A copy of a node whose payload shares no storage with its source: boxed payloads, lists, texts and
// name tables are duplicated into `arena`.
vhdl_ast::Node deep_copy(const vhdl_ast::Node& node, util::Arena& arena);

// One record per id, in the order of `ids`. Every id must name a node of `source`; the keys of `copied`
// are the ids being copied. Only reads `source`, which may own `arena`.
std::vector<NodeCopy> copy_nodes(const vhdl_ast::DesignUnit& source, ast_core::UnitId source_id,
                                 const CopyMap& copied, std::span<const vhdl_ast::NodeId> ids,
                                 util::Arena& arena);

}  // namespace vhdl_analyzer::generics
