// The refresh of an instance's copies: values recorded on the uninstantiated nodes that the actuals may
// change are made to be computed again.
#pragma once

#include <vector>

#include "vhdl/analyzer/context.h"
#include "vhdl/analyzer/generics/copy_nodes.h"
#include "vhdl/analyzer/staticness/levels.h"

namespace vhdl_analyzer::generics {

// The copies that an instance refreshes, in node order: every copy except nested uninstantiated packages and
// subprograms, interface packages, and the declarations and statements of subprogram bodies, each with all
// the copies below it.
std::vector<NodeId> refreshed_copies(const vhdl_ast::DesignUnit& unit, const CopyMap& copies);

// Marks the range bounds that the uninstantiated unit could not compute as not computed yet, so that they
// are evaluated again with the actuals, and raises the staticness levels that the actuals make locally
// static.
void refresh_instance_nodes(Context& context, const CopyMap& copies,
                            const staticness::GenericBindings& generics);

}  // namespace vhdl_analyzer::generics
