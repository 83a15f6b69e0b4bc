// Configuration specifications of a declarative part: the component specification and its binding, which
// components an `all` or `others` specification covers, and instances bound twice or too late.
#pragma once

#include "vhdl/analyzer/context.h"

namespace vhdl_analyzer::configurations {

// Analyses a declarative item that is a ConfigurationSpecification; other items are ignored.
void analyze_configuration_specification(Context& context, NodeId node);

}  // namespace vhdl_analyzer::configurations
