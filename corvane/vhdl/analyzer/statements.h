// The walk over statement parts: regions of processes, blocks, loops and generate bodies, their
// declarative items, and the names of the statements' expressions bound where they denote one thing.
#pragma once

#include <span>

#include "vhdl/analyzer/context.h"

namespace vhdl_analyzer {

void analyze_concurrent_statements(Context& context, std::span<const NodeId> statements);
void analyze_sequential_statements(Context& context, std::span<const NodeId> statements);
// Binds the simple, selected, operator and character names of an expression subtree that denote exactly
// one visible declaration; names with several meanings are left for overload resolution.
void resolve_names(Context& context, NodeId node);

}  // namespace vhdl_analyzer
