// The renumber pass: everything that names signal elements at run time names their class's slot instead.
#pragma once

#include "design/build_nets.h"
#include "design/pipeline.h"

namespace design::renumber {

// With a plan, its tapes are built now and stored renumbered (those of the direct form as `direct` says);
// else the installed tapes are rewritten. Answers the number of instructions built from the plan (none
// without one).
std::uint64_t renumber(Design& design, const ElementClasses& classes, const nets::NetPlan* plan,
                       Counters* counters, nets::DirectForm direct = nets::DirectForm::Store);

}  // namespace design::renumber
