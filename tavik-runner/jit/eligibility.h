// Which functions of a finished module may run as native functions and which processes natively, decided
// over the call graph and written into the function table before the module is locked.
#pragma once

#include "mir/call_graph/native.h"

namespace runtime::module {
class Module;
}

namespace jit {

// Sets each function entry's `recursive`, `native_eligible`, `native_process` and `calls_interpreted` flags;
// the statistics of the decision go to the sink.
void decide_native_flags(runtime::module::Module& module, mir::call_graph::StatisticsSink& statistics);

}  // namespace jit
