// Dominator tree with interval numbering for constant-time dominance queries.
#pragma once

#include <cstdint>
#include <vector>

#include "mir/optimize/function.h"

namespace optimize::dominators {

struct Interval {
  bool reached = false;
  std::uint32_t enter = 0;
  std::uint32_t exit = 0;
};

struct DominatorInfo {
  std::vector<BlockId> rpo;
  std::vector<BlockId> idom;
  std::vector<Interval> intervals;

  // Whether block a dominates block b (a block dominates itself).
  bool dominates(BlockId a, BlockId b) const {
    const Interval& x = intervals[a.index()];
    const Interval& y = intervals[b.index()];
    return x.reached && y.reached && x.enter <= y.enter && y.enter < x.exit;
  }
};

DominatorInfo compute(const Cfg& cfg);

}  // namespace optimize::dominators
