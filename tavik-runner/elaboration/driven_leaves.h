// The leaves of a signal that a driven name names: an assignment target or the actual of a driven signal
// parameter drives the leaves of its longest static prefix.
#pragma once

#include <cstdint>

#include "elaboration/environment.h"

namespace elaboration {

struct LeafSpan {
  std::uint32_t first = 0;
  std::uint32_t count = 0;
  friend bool operator==(const LeafSpan&, const LeafSpan&) = default;
};

// The leaves that `name` drives of a signal of `count` leaves, its indexes and bounds computed in `scope`:
// those of the longest prefix of the name that is a static name, the whole signal at the least.
util::Result<LeafSpan, ElaborationError> driven_leaves(Environment& environment, std::uint32_t scope,
                                                       EntityRef name, std::uint32_t count);

}  // namespace elaboration
