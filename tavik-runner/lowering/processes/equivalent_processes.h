// The processes that concurrent signal assignments and concurrent assertions stand for: the statement as
// a sequential one, then a wait on every signal it reads.
#pragma once

#include <unordered_map>

#include "lowering/context/function_lowering.h"

namespace lowering::processes {

// Lowers the concurrent statement's equivalent process, or copies the function of an earlier instance that
// lowers it alike, and answers its function ID; `drivers` as for processes.
LoweringResult<std::uint32_t> lower_equivalent_process(
    LoweringContext& context, EntityRef statement, std::uint32_t scope,
    std::unordered_map<EntityRef, std::uint32_t, EntityRefHash> drivers);

}  // namespace lowering::processes
