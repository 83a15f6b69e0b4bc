// Configuration declarations: the configured entity, the configuration's declarative region and its
// outermost block configuration.
#pragma once

#include "vhdl/analyzer/context.h"

namespace vhdl_analyzer::configurations {

// Analyses the root of a configuration declaration unit; a root of another kind is ignored.
void configuration_declaration(Context& context, NodeId root);

}  // namespace vhdl_analyzer::configurations
