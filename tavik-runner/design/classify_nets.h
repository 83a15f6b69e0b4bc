// The classify-nets pass: what the kernel runs of a net that was not marked as changed.
#pragma once

#include "design/pipeline.h"

namespace design::nets {

ObservedNets observed_nets(const Design& design);
void classify_nets(Design& design, const ObservedNets& observed, Counters* counters);

}  // namespace design::nets
