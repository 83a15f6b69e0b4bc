// Formal parts of calls that associate parts of parameters name them with locally static indexes and
// ranges (`v(0) => a`, `r.b(1 to 2) => c`; not `v(i) => a`).
#pragma once

#include "vhdl/analyzer/context.h"
#include "vhdl/analyzer/unevaluated/unevaluated.h"

namespace vhdl_analyzer::checks {

// Reports `not-static` at every index expression and discrete range of such a formal part of a call of the
// current unit that is not locally static.
void check_formal_part_indexes(Context& context, const unevaluated::ParentMap& parents);

}  // namespace vhdl_analyzer::checks
