// Subtype indications: binding their type marks.
#pragma once

#include "vhdl/analyzer/context.h"

namespace vhdl_analyzer::declarations {

// Binds the type mark of a subtype indication (or a bare type mark) to the type it names; the entity
// or none.
EntityRef analyze_subtype_indication(Context& context, NodeId node);

}  // namespace vhdl_analyzer::declarations
