// The function of one process instance: its declarative part, its statements as an endless loop that
// suspends only in its waits, and its installation in the module's function table.
#pragma once

#include "lowering/context/function_lowering.h"

namespace lowering::processes {

// Forgets the subprograms declared in the process (and the constructors of its protected types), lowered
// for another instance or for elaboration: the next request lowers them again.
void forget_nested_subprograms(LoweringContext& context, EntityRef process);

// Lowers the process statement in the instance scope, or copies the function of an earlier instance that
// lowers it alike, and answers its function ID; `drivers` gives the scoped driver IDs of the signals it
// drives, by declaration.
LoweringResult<std::uint32_t> lower_process(
    LoweringContext& context, EntityRef process, std::uint32_t scope,
    std::unordered_map<EntityRef, std::uint32_t, EntityRefHash> drivers);

}  // namespace lowering::processes
