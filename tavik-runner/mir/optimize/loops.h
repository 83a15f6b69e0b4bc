// Natural loops and loop-invariant code motion into preheaders.
#pragma once

#include "mir/optimize/function.h"

namespace optimize::loops {

// Moves invariant instructions of each loop into a new preheader block; true when anything moved.
bool licm(Cfg& cfg, const FrameDescription& frame);

}  // namespace optimize::loops
