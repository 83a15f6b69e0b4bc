// Guard expressions that read the implicit GUARD of an enclosing block.
#pragma once

#include <vector>

#include "lowering/context/function_lowering.h"

namespace lowering::processes {

// A local that is 1 when some signal that the names denote has an event in this cycle, or when `first` is 1.
LoweringResult<ScalarValue> any_event(FunctionLowering& lowering, const std::vector<EntityRef>& names,
                                      ScalarValue first);

// The guard expression of the block whose implicit GUARD the declaration is, or none.
EntityRef guard_expression(environment::NodeStore& store, EntityRef guard);

// The implicit GUARD of a block is updated by its own process, which runs within the signal update of the
// cycle in which a signal of its guard expression has an event, beside the processes of the other GUARDs.
// An expression that reads the GUARD of an enclosing block reads instead, in a cycle in which a signal of
// that block's guard expression or of the guards around it has an event (or when `first` is 1), the value of
// that guard expression, and the GUARD signal in the other cycles; so it does not read an enclosing GUARD
// that the same round of the update has yet to change.

// The names of the signals that the expression reads, followed by those that the guard expressions of the
// enclosing blocks whose GUARD it reads read, at any depth (the GUARD signals stay among the names).
std::vector<EntityRef> guard_names_read(FunctionLowering& lowering, EntityRef expression);

// The expression's value, each implicit GUARD of an enclosing block read as described above.
LoweringResult<ScalarValue> lower_guard_condition(FunctionLowering& lowering, EntityRef expression,
                                                  ScalarValue first);

}  // namespace lowering::processes
