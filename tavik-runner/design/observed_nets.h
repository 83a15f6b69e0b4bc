// The nets whose activity lowered code observes, as classify-nets computes them.
#pragma once

#include <unordered_set>

#include "design/ids.h"

namespace design {

struct ObservedNets {
  std::unordered_set<NetId> nets;
  bool activity_unknown = false;
};

}  // namespace design
