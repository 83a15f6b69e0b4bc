// 'DRIVING of the process's drivers of a signal: whether a null transaction has disconnected them.
#pragma once

#include "lowering/context/function_lowering.h"

namespace lowering::signals {

// Whether a null transaction can disconnect the process's drivers of the signal: a guarded signal, or a
// signal formal, whose actual may be one.
bool may_disconnect(FunctionLowering& lowering, EntityRef declaration);

// 1 while the scalar driver is connected, 0 once a null transaction disconnected it.
ScalarValue driver_driving(FunctionLowering& lowering, ScalarValue driver);

// Whether every scalar driver of a driver view whose values have type `type` is connected.
LoweringResult<ScalarValue> drivers_driving(FunctionLowering& lowering, EntityRef at,
                                            mir::CompositeSource drivers, EntityRef type);

// The run-time error `kind` unless `condition` holds.
void fail_unless(FunctionLowering& lowering, ScalarValue condition, mir::ExecutionErrorKind kind);

// The run-time error of 'DRIVING_VALUE unless `driving` holds.
inline void check_driving(FunctionLowering& lowering, ScalarValue driving) {
  fail_unless(lowering, driving, mir::ExecutionErrorKind::DisconnectedDriver);
}

}  // namespace lowering::signals
