// The direct-nets pass: drivers whose net is one slot fed by that one driver update the slot directly.
#pragma once

#include "design/pipeline.h"

namespace design::nets {

std::uint64_t direct_nets(Design& design, const DesignPassResults& results, Counters* counters);

}  // namespace design::nets
