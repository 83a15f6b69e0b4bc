// The constants of a process that elaboration evaluates once: those whose value reads nothing that the
// process declares and calls no impure function, so that the names of signals they index or bound (the
// targets that give the process its drivers) are static names elaboration can compute.
#pragma once

#include <cstdint>

#include "elaboration/environment.h"
#include "elaboration/objects.h"

namespace elaboration {

// Evaluates those constants of the process into constants of its scope, which its code then reads. The
// others stay objects of the process, made when its declarative part runs.
Done elaborate_process_constants(Environment& environment, EntityRef statement,
                                 const vhdl_ast::ProcessStatement& process, std::uint32_t scope,
                                 EntityRef owner);

}  // namespace elaboration
