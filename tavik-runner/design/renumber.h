// The renumber pass: everything that names signal elements at run time names their class's slot instead.
#pragma once

#include "design/pipeline.h"

namespace design::renumber {

// With a plan, its stored tapes and its deferred ones, built now, are stored again renumbered; else the
// installed tapes are rewritten.
void renumber(Design& design, const ElementClasses& classes, const nets::NetPlan* plan, Counters* counters);

}  // namespace design::renumber
