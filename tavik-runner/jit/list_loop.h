// The native loop over ready lists (runtime/interpreter/native/listed_run.h): emitted once per compiler,
// with and without the fetch of the next process's own frame ahead.
#pragma once

#include <string>

#include "jit/install/code.h"
#include "util/result.h"

namespace jit {

// Whether the standard library lays out the words that the loop reads as it expects: a vector's first and
// end pointers leading it, and an optional's set flag right after its value.
bool list_loop_layouts_hold();

// The loop's code; `fetch_ahead` fetches the own frame of the process listed next when it resumes inside
// its function.
util::Result<install::CompiledCode, std::string> list_loop_code(bool fetch_ahead);

}  // namespace jit
