// Waits of processes whose signals elaboration knows: the process registers as a watcher of their leaves
// once, and its `Wait` names no signals at run time.
#pragma once

#include <optional>
#include <vector>

#include "lowering/context/function_lowering.h"
#include "mir/instruction.h"

namespace lowering::signals {

// The triggers of a wait on the named signals: none when the wait is static (a wait of a process whose
// names' longest static prefixes all reach a declared signal without a call), recorded then with those
// prefixes and its site in the function's static waits; else the signals computed each time the wait runs.
LoweringResult<std::optional<mir::Signals>> wait_triggers(FunctionLowering& lowering, mir::WaitSiteId site,
                                                          const std::vector<EntityRef>& names);

}  // namespace lowering::signals
