// Iterative dominators over reverse post-order, then an interval numbering of the tree.
#include "mir/optimize/dominators.h"

#include "mir/optimize/access.h"
#include "mir/optimize/cfg.h"

namespace optimize::dominators {

DominatorInfo compute(const Cfg& cfg) {
  std::size_t n = cfg.blocks.size();
  DominatorInfo info;
  info.idom.assign(n, BlockId::none());
  info.intervals.assign(n, Interval{});
  if (n == 0) return info;
  info.rpo = cfg::reverse_post_order(cfg);
  std::vector<std::uint32_t> position(n, 0xFFFFFFFFu);
  for (std::size_t i = 0; i < info.rpo.size(); ++i)
    position[info.rpo[i].index()] = static_cast<std::uint32_t>(i);

  std::vector<std::uint32_t> offsets(n + 1, 0);
  for (BlockId p : info.rpo)
    successors(cfg.blocks[p.index()].terminator, [&](BlockId s) { ++offsets[s.index() + 1]; });
  for (std::size_t i = 0; i < n; ++i) offsets[i + 1] += offsets[i];
  std::vector<BlockId> predecessors(offsets[n]);
  std::vector<std::uint32_t> fill(offsets.begin(), offsets.end() - 1);
  for (BlockId p : info.rpo)
    successors(cfg.blocks[p.index()].terminator, [&](BlockId s) { predecessors[fill[s.index()]++] = p; });

  std::vector<BlockId>& idom = info.idom;
  BlockId entry = cfg.entry;
  idom[entry.index()] = entry;
  auto intersect = [&](BlockId x, BlockId y) {
    while (x != y) {
      while (position[x.index()] > position[y.index()]) {
        x = idom[x.index()];
        if (!x.is_some()) util::fatal("a processed block has a dominator");
      }
      while (position[y.index()] > position[x.index()]) {
        y = idom[y.index()];
        if (!y.is_some()) util::fatal("a processed block has a dominator");
      }
    }
    return x;
  };
  bool changed = true;
  while (changed) {
    changed = false;
    for (std::size_t i = 1; i < info.rpo.size(); ++i) {
      BlockId b = info.rpo[i];
      BlockId candidate = BlockId::none();
      for (std::uint32_t k = offsets[b.index()]; k < offsets[b.index() + 1]; ++k) {
        BlockId p = predecessors[k];
        if (!idom[p.index()].is_some()) continue;
        candidate = candidate.is_some() ? intersect(p, candidate) : p;
      }
      if (candidate.is_some() && candidate != idom[b.index()]) {
        idom[b.index()] = candidate;
        changed = true;
      }
    }
  }
  idom[entry.index()] = BlockId::none();

  std::vector<std::uint32_t> child_offsets(n + 1, 0);
  for (BlockId b : info.rpo)
    if (idom[b.index()].is_some()) ++child_offsets[idom[b.index()].index() + 1];
  for (std::size_t i = 0; i < n; ++i) child_offsets[i + 1] += child_offsets[i];
  std::vector<BlockId> children(child_offsets[n]);
  std::vector<std::uint32_t> child_fill(child_offsets.begin(), child_offsets.end() - 1);
  for (BlockId b : info.rpo)
    if (idom[b.index()].is_some()) children[child_fill[idom[b.index()].index()]++] = b;

  struct Frame {
    BlockId block;
    std::uint32_t next;
  };
  std::vector<Frame> stack;
  std::uint32_t counter = 1;
  info.intervals[entry.index()] = Interval{true, 0, 0};
  stack.push_back({entry, child_offsets[entry.index()]});
  while (!stack.empty()) {
    Frame& top = stack.back();
    if (top.next < child_offsets[top.block.index() + 1]) {
      BlockId child = children[top.next++];
      info.intervals[child.index()] = Interval{true, counter++, 0};
      stack.push_back({child, child_offsets[child.index()]});
    } else {
      info.intervals[top.block.index()].exit = counter;
      stack.pop_back();
    }
  }
  return info;
}

}  // namespace optimize::dominators
