// Calls of the std_logic_1164 operations on single std_ulogic values, which run as predefined operations
// instead of their VHDL bodies while the IEEE built-ins are on.
#pragma once

#include <optional>
#include <span>

#include "lowering/context/function_lowering.h"
#include "mir/ieee/known_operations.h"

namespace lowering::calls {

// The predefined operation that replaces a call of the subprogram, or none.
std::optional<mir::ieee::Implementation> scalar_ieee_operation(LoweringContext& context,
                                                               EntityRef subprogram);

// The native operation of a std_logic_1164 or numeric_std subprogram while the IEEE built-ins are on, or
// none.
std::optional<mir::ieee::Implementation> ieee_operation(LoweringContext& context, EntityRef subprogram);

// Whether the procedure is std_logic_1164's WRITE of a std_ulogic_vector into a LINE while the IEEE built-ins
// are on: its body writes the vector's characters with TEXTIO's WRITE of a STRING.
bool is_ieee_vector_write(LoweringContext& context, EntityRef procedure);

// The operation on the operands, into a fresh local; not for edges.
ScalarValue push_scalar_ieee_operation(FunctionLowering& lowering, const mir::ieee::Implementation& operation,
                                       std::span<const ScalarValue> operands);

// RISING_EDGE or FALLING_EDGE of a std_ulogic signal: an event, and the value and last value moving to
// the new level.
LoweringResult<ScalarValue> push_edge(FunctionLowering& lowering, bool rising, EntityRef signal_name);

}  // namespace lowering::calls
