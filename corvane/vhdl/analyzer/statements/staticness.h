// Where an expression must be static (generate conditions, selectors and ranges, names of sensitivity
// lists): `not-static` when it surely is not, because it reads a signal or a variable. Anything less
// certain passes.
#pragma once

#include "vhdl/analyzer/context.h"

namespace vhdl_analyzer::statements {

// Whether the expression reads the value of a signal or a variable (outside attribute names, whose
// prefixes are not read for their values).
bool reads_dynamic_object(Context& context, NodeId expression);
// `not-static` at the expression when it reads a signal or a variable.
void require_static_expression(Context& context, NodeId expression);
// The same for each bound of an explicit range.
void require_static_range(Context& context, NodeId range);
// The index expressions of a sensitivity name must be static: `not-static` at the name otherwise, and the
// answer false.
bool require_static_name(Context& context, NodeId name);

}  // namespace vhdl_analyzer::statements
