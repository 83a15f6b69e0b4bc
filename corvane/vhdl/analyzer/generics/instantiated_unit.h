// The uninstantiated unit of a package or subprogram instantiation: what the name denotes, and the
// summary of its errors at the instantiation.
#pragma once

#include "vhdl/analyzer/context.h"

namespace vhdl_analyzer::generics {

// Binds the uninstantiated unit name of an instantiation of the current unit and reports
// `instantiated-unit-has-errors` once when that unit holds an error, with a note at its first error.
// The uninstantiated entity, or none.
EntityRef check_instantiated_unit(Context& context, NodeId instantiation);

}  // namespace vhdl_analyzer::generics
