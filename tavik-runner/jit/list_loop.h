// The native loop over ready lists (runtime/interpreter/native/listed_run.h): emitted once per compiler,
// with and without the fetch of the next process's own frame ahead.
#pragma once

#include <string>

#include "jit/install/code.h"
#include "util/result.h"

namespace jit {

// The loop's code; `fetch_ahead` fetches the own frame of the process listed next when it resumes inside
// its function.
util::Result<install::CompiledCode, std::string> list_loop_code(bool fetch_ahead);

}  // namespace jit
