// The native loop over ready lists (runtime/interpreter/native/listed_run.h): emitted once per compiler,
// with and without the fetch of the next process's own frame ahead, each for lists that end the loop and
// for lists that the kernel's next cycles chain to.
#pragma once

#include <cstdint>
#include <string>

#include "jit/install/code.h"
#include "util/result.h"

namespace jit {

// The loop's code; `fetch_ahead` fetches the own frame of the process listed next when it resumes inside
// its function, and `chained` runs the kernel's next cycle at the end of a list (the run's `chained` set).
// The running context's temp-stack top lies at `temp_top` from the run. In a list of `stubbed_from`
// processes or more, process code is entered from a stub of each process's own, for `stubs` processes by
// index, and one that those past them share; a shorter list calls it from one site.
util::Result<install::CompiledCode, std::string> list_loop_code(bool fetch_ahead, bool chained,
                                                                std::int32_t temp_top, std::uint32_t stubs,
                                                                std::uint32_t stubbed_from);

// The list length from which the stubs enter process code: one call site predicts the code of each process
// of a shorter list that wakes in the same order cycle after cycle.
inline constexpr std::uint32_t STUBBED_LISTS = 32;

}  // namespace jit
