// Results of integer operations that may leave the base range of their type: every integer type declared
// within -2**31 to 2**31 - 1 has that range as its base, and an intermediate result outside it is an error
// even where the whole expression would come back into range.
#pragma once

#include <span>

#include "lowering/context/function_lowering.h"
#include "lowering/values/subtype_checks.h"

namespace lowering::expressions {

// The layout of the base range of an integer type when that range is the 32-bit one: INTEGER's own layout
// (which its objects' checks share) or one placed for the module; none for wider and other types.
std::optional<ScalarValue> integer_base_layout(FunctionLowering& lowering, EntityRef type);

// Whether the integer operation on operands within these bounds can give a value outside -2**31 to
// 2**31 - 1; false for every other operation.
bool may_leave_integer_base(mir::Predefined2sTo1s operation, values::IntegerBounds lhs,
                            values::IntegerBounds rhs);
bool may_leave_integer_base(mir::Predefined1sTo1s operation, values::IntegerBounds value);

// After the operation of `call` on `values` (the lowered `operands`, one or two): when the call's type has
// the 32-bit base range, a check that the result lies in it, unless the operands' bounds prove it does.
void check_integer_result(FunctionLowering& lowering, EntityRef call, std::uint8_t operation,
                          std::span<const EntityRef> operands, std::span<const ScalarValue> values,
                          ScalarValue result);

}  // namespace lowering::expressions
