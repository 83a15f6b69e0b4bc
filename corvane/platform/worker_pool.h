// Threads started once and kept for the rest of the process, which help callers that run a loop of jobs
// on several threads: a command that parses its files and then encodes its units starts its threads once.
#pragma once

#include <cstddef>
#include <functional>

namespace platform {

// Calls `work` on the calling thread and on up to `helpers` other threads at once, and returns when every
// call has returned. `work` takes its jobs from a counter of its own, so a helper that comes late finds
// nothing left and returns at once; helpers that have not started when the calling thread's call returns
// are not waited for. Kept threads help one caller at a time: another caller meanwhile, or a caller from
// within `work`, gets threads of its own for the call.
void run_with_helpers(std::size_t helpers, const std::function<void()>& work);

}  // namespace platform
