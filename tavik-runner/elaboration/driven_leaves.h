// The leaves of a signal that a driven name names: an assignment target or the actual of a driven signal
// parameter drives the leaves of its longest static prefix, mapped onto the signal's value layout.
#pragma once

#include <cstdint>

#include "elaboration/environment.h"

namespace elaboration {

struct LeafSpan {
  std::uint32_t first = 0;
  std::uint32_t count = 0;
  friend bool operator==(const LeafSpan&, const LeafSpan&) = default;
};

// The leaves that `name` names of the signal declared by `declaration` (with `count` leaves and the value
// layout `layout`, 0 for a scalar), its indexes and ranges evaluated in `scope`: an element, slice or field
// with static indexes names its own leaves, any other name the leaves of its static prefix.
LeafSpan driven_leaves(Environment& environment, std::uint32_t scope, EntityRef name, std::uint64_t layout,
                       std::uint32_t count);

}  // namespace elaboration
