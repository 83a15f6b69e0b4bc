// Calls of pure functions whose actuals are all static scalars, folded into their values when elaboration's
// trial run of the call completes.
#pragma once

#include <optional>

#include "lowering/context/function_lowering.h"

namespace lowering::calls {

// The value of the call of `callee` (whose entry is `entry`) as an immediate when it folds, none when it
// stays a call.
std::optional<ScalarValue> fold_pure_call(FunctionLowering& lowering, EntityRef call, EntityRef callee,
                                          const SubprogramEntry& entry);

}  // namespace lowering::calls
