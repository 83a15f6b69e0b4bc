// The renumber pass: everything that names signal elements at run time names their class's slot instead.
#pragma once

#include "design/pipeline.h"

namespace design::renumber {

void renumber(Design& design, const ElementClasses& classes, Counters* counters);

}  // namespace design::renumber
