// Processes that never suspend: without a sensitivity list, and with neither a wait statement nor a
// procedure call (a called procedure may wait) anywhere in their statements, the simulation never gets
// past their first run.
#pragma once

#include "elaboration/environment.h"
#include "vhdl/ast/node.h"

namespace elaboration {

// Warns once per process statement that never suspends.
void warn_if_endless(Environment& environment, std::uint32_t scope, EntityRef statement,
                     const vhdl_ast::ProcessStatement& process);

}  // namespace elaboration
