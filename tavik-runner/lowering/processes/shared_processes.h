// Process functions shared by instances: a process statement lowers alike in every instance whose bindings
// of the names it holds are the same, so all such instances run the function lowered for the first one. Its
// reports take their instance path from the running process.
#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>

#include "lowering/context/function_lowering.h"

namespace lowering::processes {

// The function of the statement's instance in the scope: the one lowered for an earlier instance of the same
// shape (the statement, its drivers and the bindings of the names it holds), else the one that `lower` makes,
// remembered for further instances.
LoweringResult<std::uint32_t> shared_process(
    LoweringContext& context, EntityRef statement, std::uint32_t scope,
    const std::unordered_map<EntityRef, std::uint32_t, EntityRefHash>& drivers,
    const std::function<LoweringResult<std::uint32_t>()>& lower);

}  // namespace lowering::processes
