// The entry points through which statements get the values of their expressions: a scalar operand, or
// the address and layout of a string.
#pragma once

#include "lowering/context/function_lowering.h"
#include "mir/operands.h"

namespace lowering::values {

// The scalar value of an expression.
LoweringResult<ScalarValue> lower_scalar(FunctionLowering& lowering, EntityRef expression);

// The scalar value of a name of an object bound in the function (or in an enclosing one).
LoweringResult<ScalarValue> lower_named_scalar(FunctionLowering& lowering, EntityRef name);

// The value of a designated scalar object, or of a word element of a designated record, loaded from its
// place; none for other names.
std::optional<LoweringResult<ScalarValue>> read_designated_scalar(FunctionLowering& lowering, EntityRef name);

// The value that a bound declaration holds in the current frame; none for other bindings.
std::optional<ScalarValue> bound_scalar(FunctionLowering& lowering, const LoweredValue& value);

// The value of the scalar constant that elaboration stored under the scoped ID.
ScalarValue lookup_constant_scalar(FunctionLowering& lowering, std::uint32_t constant);

// The value of a STRING expression, for reports and messages.
LoweringResult<mir::CompositeSource> lower_string(FunctionLowering& lowering, EntityRef expression);

}  // namespace lowering::values
