// Calls of the procedures STOP and FINISH of package STD.ENV, which end the simulation.
#pragma once

#include <optional>

#include "lowering/context/function_lowering.h"

namespace lowering::calls {

// The lowering of a procedure call statement that calls STD.ENV.STOP or FINISH; none for other calls.
std::optional<LoweringResult<util::Unit>> lower_environment_call(FunctionLowering& lowering,
                                                                 EntityRef statement);

}  // namespace lowering::calls
