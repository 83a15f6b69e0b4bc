// The wake-guards pass: per watched wait of each process instance, a guard that the kernel tests before it
// wakes the process, built from the guard analysis of the process function.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "design/guard_terms.h"
#include "design/pipeline.h"

namespace design::wake_guards {

// The templates of the waits of one process function, in code order; none for a function without code.
std::vector<WaitTemplate> analyze_function(const Design& design, FunctionId function);

WakeGuards build_wake_guards(Design& design, const ElementClasses& classes,
                             const std::vector<std::optional<std::uint64_t>>& constant_slots,
                             Counters* counters);

// Hands the guards to the module, which gives each watcher of a guarded wait its guard entry.
void install(Design& design, const WakeGuards& guards);

}  // namespace design::wake_guards
