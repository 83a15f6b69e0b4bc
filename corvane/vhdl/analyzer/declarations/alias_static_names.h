// The aliased name of an object alias is a static name.
#pragma once

#include "vhdl/analyzer/context.h"

namespace vhdl_analyzer::declarations {

// Reports `not-static` at the aliased name when an index or slice bound along its prefix chain is not
// globally static, or when the name reaches its object through an access value (`p.all`, `p(1)`, `p.f`).
void check_static_aliased_name(Context& context, NodeId aliased);

}  // namespace vhdl_analyzer::declarations
