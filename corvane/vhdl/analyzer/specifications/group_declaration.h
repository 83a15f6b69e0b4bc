// Group declarations: the group template, the number of constituents and the class of each constituent.
#pragma once

#include "vhdl/analyzer/context.h"

namespace vhdl_analyzer::specifications {

void analyze_group_declaration(Context& context, NodeId node);

}  // namespace vhdl_analyzer::specifications
