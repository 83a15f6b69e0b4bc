// Frame compaction: linear-scan renumbering of movable locals into shared slots.
#pragma once

#include <cstdint>
#include <vector>

#include "mir/optimize/function.h"

namespace optimize::compact {

struct Interval {
  std::uint32_t local = 0;
  std::uint32_t start = 0;
  std::uint32_t end = 0;
};

struct CompactResult {
  std::uint32_t locals = 0;
  bool renumbered = false;
};

CompactResult compact_frame(Cfg& cfg, const FrameDescription& frame);

}  // namespace optimize::compact
