// Constraints of subtype indications: checked against the type they constrain, record constraints
// written like array constraints rewritten, record element constraints bound to their elements.
#pragma once

#include "vhdl/analyzer/context.h"

namespace vhdl_analyzer::declarations {

// Applies a constraint of the current unit to the type or subtype it constrains. Reports a constraint
// that the kind of type does not take (`constraint-not-allowed`), an index constraint with the wrong
// number of ranges (`no-matching-overload`) and a record element constraint naming no element
// (`undefined-name`). Answers the type of a range constraint's range, none otherwise.
EntityRef apply_constraint(Context& context, NodeId constraint, EntityRef type, int depth = 0);

}  // namespace vhdl_analyzer::declarations
