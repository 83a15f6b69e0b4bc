// The process that stands for a port associated with an expression that is not globally static.
#pragma once

#include <cstdint>

#include "lowering/context/function_lowering.h"

namespace lowering::processes {

// Lowers the process that drives the formal with the actual's value, read in the enclosing scope and
// checked against the formal's subtype, each time a signal that the actual reads changes; `driver` is the
// scoped ID of the formal's drivers in that scope (one per leaf of a composite formal). A scalar actual
// reads the implicit GUARD of an enclosing block as that block's guard expression (the guard expression of
// a nested guarded block, whose GUARD this drives). Answers the function ID.
LoweringResult<std::uint32_t> lower_port_actual_process(LoweringContext& context, EntityRef actual,
                                                        std::uint32_t scope, std::uint32_t driver,
                                                        const SignalSlot& formal);

}  // namespace lowering::processes
