// The lowering of expressions whose value is a scalar: literals, names, operators, calls of predefined
// operations, conversions, qualified expressions and scalar attributes.
#pragma once

#include <optional>
#include <vector>

#include "lowering/context/function_lowering.h"

namespace lowering::expressions {

// The scalar value of an expression; a value that analysis computed is a constant without instructions.
LoweringResult<ScalarValue> lower_scalar_expression(FunctionLowering& lowering, EntityRef expression);

// A call with a scalar result, or a function named without arguments: STD's built-in functions (NOW,
// RESOLUTION_LIMIT, ENDFILE, ...), predefined operations, user functions.
LoweringResult<ScalarValue> lower_scalar_call(FunctionLowering& lowering, EntityRef call, EntityRef callee);

// The subprogram a call, operator or implicit condition resolved to, through the generic substitution;
// none when unresolved.
EntityRef resolved_subprogram(FunctionLowering& lowering, EntityRef call);

// The actual expressions of a call in the order of the callee's parameters (the operands of an operator);
// an error when an actual cannot be placed.
LoweringResult<std::vector<EntityRef>> call_operands(FunctionLowering& lowering, EntityRef call,
                                                     EntityRef callee);

// The type mark and operand of a type conversion, written as one or as one argument applied to a type
// mark; none for another expression.
struct Conversion {
  EntityRef type_mark;
  EntityRef operand;
};
std::optional<Conversion> conversion_of(FunctionLowering& lowering, EntityRef expression);

// The layout operand of a scalar subtype for checks; a not-yet-supported error for a subtype whose range is
// known only at run time.
LoweringResult<ScalarValue> scalar_subtype_layout(FunctionLowering& lowering, EntityRef subtype,
                                                  EntityRef at);

}  // namespace lowering::expressions
