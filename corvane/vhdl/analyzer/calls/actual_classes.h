// The class and mode of the actual of a signal, variable or file parameter in a call.
#pragma once

#include "vhdl/analyzer/context.h"

namespace vhdl_analyzer::calls {

// `wrong-class` when an actual that names an object is not of the formal's class (signal, variable or
// file), `not-writable` when the formal writes it and it cannot be written. Actuals that name no object
// or whose object is unknown are left alone.
void check_actual_class(Context& context, NodeId actual, EntityRef formal);

}  // namespace vhdl_analyzer::calls
