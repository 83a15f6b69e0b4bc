// Where an expression must be static (generate conditions, selectors and ranges, names of sensitivity
// lists): `not-static` when its recorded staticness level is below globally static.
#pragma once

#include "vhdl/analyzer/context.h"

namespace vhdl_analyzer::statements {

// `not-static` at the expression when it is not globally static.
void require_static_expression(Context& context, NodeId expression);
// The same for each bound of an explicit range, and for a range attribute.
void require_static_range(Context& context, NodeId range);
// A sensitivity name must be a static name: `not-static` at the name otherwise, and the answer false.
bool require_static_name(Context& context, NodeId name);

}  // namespace vhdl_analyzer::statements
