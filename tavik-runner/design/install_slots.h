// The install-slots pass: the module's slot table, its static watchers and the slot of every element.
#pragma once

#include "design/pipeline.h"

namespace design::collapse {

void static_watchers(Design& design, const ElementClasses& classes, Counters* counters);

}  // namespace design::collapse
