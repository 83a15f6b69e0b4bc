// The build-nets pass: divides the signal elements into nets, orders the nets, assigns every element and
// driver its net and installs each net's tape; then the net statistics.
#pragma once

#include "design/pipeline.h"

namespace design::nets {

util::Status<ElaborationError> assign_nets(Design& design, const ElaborationReferences& references);
void net_statistics(const Design& design, Counters* counters);

}  // namespace design::nets
