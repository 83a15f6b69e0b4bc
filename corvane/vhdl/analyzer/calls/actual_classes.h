// The class and mode of the actual of a signal, variable or file parameter in a call.
#pragma once

#include "vhdl/analyzer/context.h"

namespace vhdl_analyzer::calls {

// `wrong-class` when an actual that names an object, or a literal, operation or function call, is not of
// the formal's class (signal, variable or file), `not-writable` when the formal writes it and it cannot be
// written. The actual of a variable formal of mode in or inout may be a conversion (a type conversion or a
// call of a function of one parameter) of a name, which then counts. Actuals that name no object or whose
// object is unknown are left alone.
void check_actual_class(Context& context, NodeId actual, EntityRef formal);

// The operand of an actual written as a conversion: of a type conversion, or the one positional argument of
// a call of a function of one parameter; none for other actuals.
NodeId conversion_operand(const Context& context, NodeId actual);

}  // namespace vhdl_analyzer::calls
