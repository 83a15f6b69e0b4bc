// Null transactions on the drivers of a composite signal: one per scalar leaf of the part a name denotes.
#pragma once

#include "lowering/context/function_lowering.h"

namespace lowering::signals {

// `target <= null after delay` where the target names a composite signal the process drives, or a
// composite part of one.
LoweringResult<util::Unit> schedule_composite_null(FunctionLowering& lowering, EntityRef at, EntityRef target,
                                                   ScalarValue delay, mir::DelayMechanism mechanism);

}  // namespace lowering::signals
