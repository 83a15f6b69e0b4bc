// Null transactions on the drivers of a composite signal: one per scalar leaf of the part a name denotes.
#pragma once

#include <vector>

#include "lowering/context/function_lowering.h"
#include "lowering/signals/guarded_signals.h"

namespace lowering::signals {

// `target <= null after delay` where the target names a composite signal the process drives, or a
// composite part of one.
LoweringResult<util::Unit> schedule_composite_null(FunctionLowering& lowering, EntityRef at, EntityRef target,
                                                   ScalarValue delay, mir::DelayMechanism mechanism);

// The null transactions of a guarded assignment whose guard is false, on the drivers of `target`, a part of
// the guarded signal `declaration` whose subelements have disconnection delays of their own: each driver
// disconnects after the delay given for its subelement, the others after `time` (unset for none).
LoweringResult<util::Unit> schedule_disconnection(FunctionLowering& lowering, EntityRef at, EntityRef target,
                                                  EntityRef declaration, EntityRef time,
                                                  const std::vector<ElementDisconnection>& elements);

}  // namespace lowering::signals
