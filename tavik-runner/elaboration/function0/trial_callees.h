// Whether a trial run of a function may start: every function it reaches is lowered and defined, calls
// only known functions and holds no instruction with an effect or a read of an instance's objects.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "runtime/module/function_table.h"

namespace elaboration::function0 {

// The verdicts of functions on their own code, by function ID; only defined functions get one.
using TrialVerdicts = std::unordered_map<std::uint32_t, bool>;

bool trial_may_run(const runtime::module::FunctionTable& functions, TrialVerdicts& verdicts,
                   std::uint32_t function_id);

}  // namespace elaboration::function0
