// Subprogram declarations and bodies: their regions, profiles, and the declaration a body completes.
#pragma once

#include "vhdl/analyzer/context.h"

namespace vhdl_analyzer::declarations {

void analyze_subprogram_declaration(Context& context, NodeId node);
void analyze_subprogram_body(Context& context, NodeId node);
// `nonconforming-body` when the declaration does not repeat the earlier one's text (library IEEE exempt).
void check_conformance(Context& context, NodeId node, EntityRef earlier);

}  // namespace vhdl_analyzer::declarations
