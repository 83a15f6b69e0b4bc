// Configuration specifications of a declarative part: which components an `all` or `others`
// specification covers, and specifications that come after them too late.
#pragma once

#include "vhdl/analyzer/context.h"

namespace vhdl_analyzer::configurations {

void analyze_configuration_specification(Context& context, NodeId node);

}  // namespace vhdl_analyzer::configurations
