// Uses of a deferred constant before its full declaration.
#pragma once

#include "vhdl/analyzer/context.h"

namespace vhdl_analyzer {

// Reports `deferred-constant-use` at every name of a package declaration or package body that denotes a
// deferred constant of that package before its full declaration, except in the default expression of an
// interface object.
void check_deferred_constant_uses(Context& context);

}  // namespace vhdl_analyzer
