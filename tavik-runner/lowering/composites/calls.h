// Calls whose value is composite (predefined operations, IEEE built-ins and functions of the design), and
// both sides of composite parameters and results.
#pragma once

#include "lowering/composites/layouts.h"
#include "lowering/context/function_lowering.h"
#include "mir/operands.h"

namespace lowering::composites {

// The value of a call of `callee` (an operator, a function call or a name that calls without arguments).
LoweringResult<mir::CompositeSource> lower_composite_call(FunctionLowering& lowering, EntityRef call,
                                                          EntityRef callee);

// A call of a native IEEE operation with a scalar result (and vector arguments); none when the callee is no
// such operation or the IEEE built-ins are off.
LoweringResult<std::optional<ScalarValue>> lower_ieee_scalar_call(FunctionLowering& lowering, EntityRef call,
                                                                  EntityRef callee);

// What a caller passes for a composite formal: the place of the actual for `by_reference` (variables of
// modes out and inout), else the actual's value. `pure_callee`: the callee is a pure function, which
// deallocates no object that the actual reads.
LoweringResult<mir::CompositeSource> composite_actual(FunctionLowering& lowering, EntityRef actual,
                                                      EntityRef formal, bool by_reference, bool pure_callee);

// Binds a composite formal to its two parameter words from `first`: the formal's own layout when its
// subtype fixes the index ranges (checked against the actual's), else the actual's.
LoweringResult<util::Unit> bind_composite_formal(FunctionLowering& lowering, EntityRef formal,
                                                 mir::LocalIndex first);

// The layout of a function's composite result subtype.
LoweringResult<SubtypeLayout> return_layout(FunctionLowering& lowering, EntityRef subtype, EntityRef at);

// `return value` of a function with a composite result: the value checked against the return subtype and
// copied, with a layout of its own, to the temporary stack, where it outlives the function's frame.
LoweringResult<util::Unit> return_composite(FunctionLowering& lowering, EntityRef expression);

}  // namespace lowering::composites
