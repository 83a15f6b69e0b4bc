// Type declarations in declarative parts: incomplete types and their completion, protected types and
// their bodies, and the names that a type definition declares beside the type.
#pragma once

#include "vhdl/analyzer/context.h"

namespace vhdl_analyzer::declarations {

void analyze_type_declaration(Context& context, NodeId node);

}  // namespace vhdl_analyzer::declarations
