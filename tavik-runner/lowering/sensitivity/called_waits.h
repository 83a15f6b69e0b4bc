// The first wait that a process with a sensitivity list reaches through the procedures it calls.
#pragma once

#include "lowering/context/function_lowering.h"

namespace lowering::sensitivity {

using ast_core::EntityRef;

struct CalledWait {
  EntityRef call;    // the call in the process
  EntityRef callee;  // the procedure it calls
  EntityRef wait;    // the wait statement reached through it
};

// Follows the procedure calls of the process through the bodies they reach, in any design unit (analysis
// sees only the bodies of the units it knows, not those in package bodies analysed on their own). Both
// none when no body waits.
CalledWait called_wait(LoweringContext& context, EntityRef process);

}  // namespace lowering::sensitivity
