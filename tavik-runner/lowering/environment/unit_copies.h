// Copies of the nodes of an analysed unit appended to a unit that elaboration builds.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "vhdl/analyzer/generics/copy_nodes.h"
#include "vhdl/ast/design_unit.h"

namespace environment {

using ast_core::EntityRef;

// The nodes of a unit whose parent chain reaches the root, the root included, in index order.
std::vector<ast_core::NodeId> nodes_below(const vhdl_ast::DesignUnit& unit, ast_core::NodeId root);

// Appends a copy of each of the source's nodes to the unit, in order; `copies` gives each node the id its
// copy takes, which must be the unit's next id. Children lead to their copies (none outside `copies`),
// references go through `rewrite`, a copied Error node carries its diagnostic again, and each copy records
// the node it was made from, the span that `span_of` gives it and, where its rewritten parent lies in the
// unit, that parent.
void push_copies(vhdl_ast::DesignUnit& unit, const vhdl_ast::DesignUnit& source, ast_core::UnitId source_id,
                 const vhdl_analyzer::generics::CopyMap& copies, std::span<const ast_core::NodeId> nodes,
                 const std::function<void(EntityRef&)>& rewrite,
                 const std::function<source::file::Span(ast_core::NodeId)>& span_of);

}  // namespace environment
