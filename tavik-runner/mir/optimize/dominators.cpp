// Dominators, by iteration on small graphs and by Lengauer and Tarjan on large ones, then an interval
// numbering of the tree.
#include "mir/optimize/dominators.h"

#include <algorithm>

#include "mir/optimize/access.h"
#include "mir/optimize/cfg.h"

namespace optimize::dominators {

namespace {

constexpr std::uint32_t NONE = 0xFFFFFFFFu;
// From this many blocks on, the near-linear algorithm beats the simple iteration's smaller constant.
constexpr std::size_t LARGE_GRAPH = 1024;

// Edges of the graph in one flat array per direction, indexed by block.
struct Edges {
  std::vector<std::uint32_t> offsets;
  std::vector<BlockId> targets;
};

Edges successor_edges(const Cfg& cfg) {
  std::size_t n = cfg.blocks.size();
  Edges edges;
  edges.offsets.assign(n + 1, 0);
  for (std::size_t b = 0; b < n; ++b)
    successors(cfg.blocks[b].terminator, [&](BlockId) { ++edges.offsets[b + 1]; });
  for (std::size_t b = 0; b < n; ++b) edges.offsets[b + 1] += edges.offsets[b];
  edges.targets.resize(edges.offsets[n]);
  for (std::size_t b = 0, k = 0; b < n; ++b)
    successors(cfg.blocks[b].terminator, [&](BlockId s) { edges.targets[k++] = s; });
  return edges;
}

Edges predecessor_edges(const Cfg& cfg, const Edges& forward) {
  std::size_t n = cfg.blocks.size();
  Edges edges;
  edges.offsets.assign(n + 1, 0);
  for (BlockId s : forward.targets) ++edges.offsets[s.index() + 1];
  for (std::size_t b = 0; b < n; ++b) edges.offsets[b + 1] += edges.offsets[b];
  edges.targets.resize(edges.offsets[n]);
  std::vector<std::uint32_t> fill(edges.offsets.begin(), edges.offsets.end() - 1);
  for (std::size_t b = 0; b < n; ++b)
    for (std::uint32_t k = forward.offsets[b]; k < forward.offsets[b + 1]; ++k)
      edges.targets[fill[forward.targets[k].index()]++] = BlockId{static_cast<std::uint32_t>(b)};
  return edges;
}

// Lengauer and Tarjan's algorithm with path compression, over depth-first preorder numbers: near-linear
// on every graph.
class LengauerTarjan {
 public:
  LengauerTarjan(const Cfg& cfg, const Edges& forward) : dfnum_(cfg.blocks.size(), NONE) {
    number_from(cfg.entry, forward);
  }

  // The immediate dominator of every reached block; none for the entry and the blocks not reached.
  std::vector<BlockId> solve(std::size_t blocks, const Edges& backward) {
    std::size_t m = vertex_.size();
    semi_.resize(m);
    label_.resize(m);
    ancestor_.assign(m, NONE);
    std::vector<std::uint32_t> idom(m, NONE);
    std::vector<std::uint32_t> bucket_head(m, NONE);
    std::vector<std::uint32_t> bucket_next(m, NONE);
    for (std::uint32_t i = 0; i < m; ++i) semi_[i] = label_[i] = i;
    for (std::uint32_t w = static_cast<std::uint32_t>(m); w-- > 1;) {
      std::uint32_t block = vertex_[w].index();
      for (std::uint32_t k = backward.offsets[block]; k < backward.offsets[block + 1]; ++k) {
        std::uint32_t v = dfnum_[backward.targets[k].index()];
        if (v == NONE) continue;
        semi_[w] = std::min(semi_[w], semi_[eval(v)]);
      }
      bucket_next[w] = bucket_head[semi_[w]];
      bucket_head[semi_[w]] = w;
      std::uint32_t p = parent_[w];
      ancestor_[w] = p;
      for (std::uint32_t v = bucket_head[p]; v != NONE; v = bucket_next[v]) {
        std::uint32_t u = eval(v);
        idom[v] = semi_[u] < semi_[v] ? u : p;
      }
      bucket_head[p] = NONE;
    }
    std::vector<BlockId> result(blocks, BlockId::none());
    for (std::uint32_t w = 1; w < m; ++w) {
      if (idom[w] != semi_[w]) idom[w] = idom[idom[w]];
      result[vertex_[w].index()] = vertex_[idom[w]];
    }
    return result;
  }

 private:
  void number_from(BlockId entry, const Edges& forward) {
    struct Frame {
      BlockId block;
      std::uint32_t next;
    };
    std::vector<Frame> stack;
    visit(entry, NONE);
    stack.push_back({entry, forward.offsets[entry.index()]});
    while (!stack.empty()) {
      Frame& top = stack.back();
      if (top.next == forward.offsets[top.block.index() + 1]) {
        stack.pop_back();
        continue;
      }
      BlockId next = forward.targets[top.next++];
      if (dfnum_[next.index()] != NONE) continue;
      visit(next, dfnum_[top.block.index()]);
      stack.push_back({next, forward.offsets[next.index()]});
    }
  }

  void visit(BlockId block, std::uint32_t parent) {
    dfnum_[block.index()] = static_cast<std::uint32_t>(vertex_.size());
    vertex_.push_back(block);
    parent_.push_back(parent);
  }

  // The vertex of least semidominator on the compressed path from v up to its forest root.
  std::uint32_t eval(std::uint32_t v) {
    if (ancestor_[v] == NONE) return v;
    path_.clear();
    for (std::uint32_t x = v; ancestor_[ancestor_[x]] != NONE; x = ancestor_[x]) path_.push_back(x);
    for (std::size_t k = path_.size(); k-- > 0;) {
      std::uint32_t y = path_[k];
      std::uint32_t a = ancestor_[y];
      if (semi_[label_[a]] < semi_[label_[y]]) label_[y] = label_[a];
      ancestor_[y] = ancestor_[a];
    }
    return label_[v];
  }

  std::vector<std::uint32_t> dfnum_;
  std::vector<BlockId> vertex_;
  std::vector<std::uint32_t> parent_;
  std::vector<std::uint32_t> semi_;
  std::vector<std::uint32_t> label_;
  std::vector<std::uint32_t> ancestor_;
  std::vector<std::uint32_t> path_;
};

// Cooper, Harvey and Kennedy's iteration over reverse post-order: the fastest on the small graphs of most
// functions, but its intersections walk the tree, quadratic in a long chain of branches meeting in a block.
std::vector<BlockId> intersected_idoms(const Cfg& cfg, const std::vector<BlockId>& rpo) {
  std::size_t n = cfg.blocks.size();
  std::vector<std::uint32_t> position(n, NONE);
  for (std::size_t i = 0; i < rpo.size(); ++i) position[rpo[i].index()] = static_cast<std::uint32_t>(i);

  std::vector<std::uint32_t> offsets(n + 1, 0);
  for (BlockId p : rpo)
    successors(cfg.blocks[p.index()].terminator, [&](BlockId s) { ++offsets[s.index() + 1]; });
  for (std::size_t i = 0; i < n; ++i) offsets[i + 1] += offsets[i];
  std::vector<BlockId> predecessors(offsets[n]);
  std::vector<std::uint32_t> fill(offsets.begin(), offsets.end() - 1);
  for (BlockId p : rpo)
    successors(cfg.blocks[p.index()].terminator, [&](BlockId s) { predecessors[fill[s.index()]++] = p; });

  std::vector<BlockId> idom(n, BlockId::none());
  idom[cfg.entry.index()] = cfg.entry;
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
    for (std::size_t i = 1; i < rpo.size(); ++i) {
      BlockId b = rpo[i];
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
  idom[cfg.entry.index()] = BlockId::none();
  return idom;
}

}  // namespace

DominatorInfo compute(const Cfg& cfg) {
  std::size_t n = cfg.blocks.size();
  DominatorInfo info;
  info.idom.assign(n, BlockId::none());
  info.intervals.assign(n, Interval{});
  if (n == 0) return info;
  info.rpo = cfg::reverse_post_order(cfg);
  if (n < LARGE_GRAPH) {
    info.idom = intersected_idoms(cfg, info.rpo);
  } else {
    Edges forward = successor_edges(cfg);
    LengauerTarjan tree(cfg, forward);
    info.idom = tree.solve(n, predecessor_edges(cfg, forward));
  }
  BlockId entry = cfg.entry;
  std::vector<BlockId>& idom = info.idom;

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
