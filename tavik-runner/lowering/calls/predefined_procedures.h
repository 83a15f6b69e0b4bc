// Calls of the implicit procedures of access and file types: DEALLOCATE, FILE_OPEN, FILE_CLOSE, READ,
// WRITE and FLUSH.
#pragma once

#include <optional>

#include "lowering/context/function_lowering.h"

namespace lowering::calls {

// The lowering of a procedure call statement when it calls one of these procedures; none otherwise.
std::optional<LoweringResult<util::Unit>> lower_predefined_procedure(FunctionLowering& lowering,
                                                                     EntityRef statement);

}  // namespace lowering::calls
