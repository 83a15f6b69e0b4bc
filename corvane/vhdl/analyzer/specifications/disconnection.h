// Disconnection specifications: guarded signals of the declarative part, the `others`/`all` lateness rule
// and a static, non-negative delay.
#pragma once

#include "vhdl/analyzer/context.h"

namespace vhdl_analyzer::specifications {

void analyze_disconnection_specification(Context& context, NodeId node);

}  // namespace vhdl_analyzer::specifications
