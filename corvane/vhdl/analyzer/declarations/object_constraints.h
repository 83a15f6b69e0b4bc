// Whether the subtype of a signal or variable surely leaves an index range or an element unconstrained.
#pragma once

#include "vhdl/analyzer/context.h"

namespace vhdl_analyzer::declarations {

// True only when the subtype is certainly not fully constrained: an array without an index constraint,
// an array whose element subtype is surely unconstrained, or a record (without record constraint) with
// such an element. Generic types, attributes and anything not followed to a definition answer false.
bool surely_unconstrained(const Context& context, EntityRef subtype, int depth);

}  // namespace vhdl_analyzer::declarations
