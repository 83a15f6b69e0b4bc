// Dead-code elimination over the liveness domain.
#pragma once

#include "mir/optimize/function.h"

namespace optimize::dce {

// Removes instructions whose results are dead and whose effects are at most lookups and state reads.
bool eliminate_dead_code(Cfg& cfg, const FrameDescription& frame);

}  // namespace optimize::dce
