// Conversions in the association of a formal of an unconstrained array subtype, whose index ranges then
// come from the conversion's subtype.
#pragma once

#include "vhdl/analyzer/context.h"
#include "vhdl/analyzer/objects/objects.h"

namespace vhdl_analyzer::associations {

// `invalid-conversion` for a formal associated whole (`formal_part` none, the formal's name, or a conversion
// of the formal's name) whose subtype leaves its index ranges unconstrained, when a conversion leaves them
// unconstrained as well: at the actual when the formal reads and the actual converts a signal or variable
// to an unconstrained subtype (type mark or result subtype); at the formal part when the formal is written
// and its conversion's type mark or parameter subtype is unconstrained. `object_formal` tells that the
// formal is a signal, variable or file, which alone take an actual as a conversion.
void check_conversion_constraints(Context& context, EntityRef formal_subtype, NodeId formal_part,
                                  NodeId actual, objects::Mode mode, bool object_formal);

}  // namespace vhdl_analyzer::associations
