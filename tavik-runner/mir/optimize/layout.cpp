// Layout order, loop forest and the flat list written from the block form.
#include "mir/optimize/layout.h"

#include <algorithm>

#include "mir/optimize/access.h"
#include "mir/optimize/cfg.h"

namespace optimize::cfg {

namespace ins = mir::ins;
namespace term = mir::term;

static constexpr std::uint32_t UNREACHED = 0xFFFFFFFFu;

LoopForest loop_forest(const std::vector<Block>& blocks, std::vector<BlockId> rpo,
                       const std::vector<std::pair<BlockId, BlockId>>& back_edges) {
  std::size_t n = blocks.size();
  LoopForest forest;
  forest.rpo_index.assign(n, UNREACHED);
  forest.header.assign(n, BlockId::none());
  forest.parent.assign(n, BlockId::none());
  forest.loop_end.assign(n, 0);
  for (std::size_t i = 0; i < rpo.size(); ++i)
    forest.rpo_index[rpo[i].index()] = static_cast<std::uint32_t>(i);
  // Predecessors in compact form: offsets per block, then the lists.
  std::vector<std::uint32_t> offsets(n + 1, 0);
  for (BlockId b : rpo)
    successors(blocks[b.index()].terminator, [&](BlockId s) { ++offsets[s.index() + 1]; });
  for (std::size_t i = 0; i < n; ++i) offsets[i + 1] += offsets[i];
  std::vector<BlockId> predecessors(offsets[n]);
  std::vector<std::uint32_t> fill(offsets.begin(), offsets.end() - 1);
  for (BlockId b : rpo)
    successors(blocks[b.index()].terminator, [&](BlockId s) { predecessors[fill[s.index()]++] = b; });

  std::vector<std::pair<BlockId, BlockId>> edges = back_edges;
  std::stable_sort(edges.begin(), edges.end(), [&](const auto& a, const auto& b) {
    return forest.rpo_index[a.second.index()] > forest.rpo_index[b.second.index()];
  });
  std::vector<BlockId> visited_for(n, BlockId::none());
  std::vector<BlockId> stack;
  for (std::size_t g = 0; g < edges.size();) {
    BlockId h = edges[g].second;
    std::size_t group_end = g;
    while (group_end < edges.size() && edges[group_end].second == h) ++group_end;
    std::uint32_t hi = h.index();
    if (!forest.header[hi].is_some()) forest.header[hi] = h;
    forest.loop_end[hi] = std::max(forest.loop_end[hi], forest.rpo_index[hi]);
    visited_for[hi] = h;
    for (std::size_t e = g; e < group_end; ++e) stack.push_back(edges[e].first);
    while (!stack.empty()) {
      BlockId x = stack.back();
      stack.pop_back();
      BlockId r = x;
      if (forest.header[r.index()].is_some()) {
        r = forest.header[r.index()];
        while (forest.parent[r.index()].is_some()) r = forest.parent[r.index()];
      }
      if (visited_for[r.index()] == h) continue;
      visited_for[r.index()] = h;
      if (forest.header[r.index()].is_some()) {
        forest.parent[r.index()] = h;
        forest.loop_end[hi] = std::max(forest.loop_end[hi], forest.loop_end[r.index()]);
      } else {
        forest.header[r.index()] = h;
        forest.loop_end[hi] = std::max(forest.loop_end[hi], forest.rpo_index[r.index()]);
      }
      for (std::uint32_t k = offsets[r.index()]; k < offsets[r.index() + 1]; ++k)
        stack.push_back(predecessors[k]);
    }
    g = group_end;
  }
  forest.rpo = std::move(rpo);
  return forest;
}

// Whether `block` lies in the loop headed by `header`, nested loops included.
static bool in_loop(const LoopForest& forest, BlockId block, BlockId header) {
  BlockId h = forest.header[block.index()];
  while (h.is_some()) {
    if (h == header) return true;
    h = forest.parent[h.index()];
  }
  return false;
}

std::vector<BlockId> layout_order(const Cfg& cfg) {
  DepthFirst walk = depth_first(cfg);
  std::vector<BlockId> rpo(walk.post_order.rbegin(), walk.post_order.rend());
  if (walk.back_edges.empty()) return rpo;
  LoopForest forest = loop_forest(cfg.blocks, rpo, walk.back_edges);
  std::vector<bool> emitted(cfg.blocks.size(), false);
  std::vector<BlockId> order;
  order.reserve(rpo.size());
  // Explicit stack of (block, next rpo position to scan) in place of recursion.
  struct Frame {
    BlockId header;
    std::uint32_t next;
  };
  std::vector<Frame> stack;
  auto emit = [&](BlockId block) {
    emitted[block.index()] = true;
    order.push_back(block);
    if (forest.header[block.index()] == block) stack.push_back({block, forest.rpo_index[block.index()] + 1});
  };
  for (BlockId start : forest.rpo) {
    if (emitted[start.index()]) continue;
    emit(start);
    while (!stack.empty()) {
      Frame& top = stack.back();
      BlockId header = top.header;
      if (top.next > forest.loop_end[header.index()]) {
        stack.pop_back();
        continue;
      }
      BlockId candidate = forest.rpo[top.next++];
      if (!emitted[candidate.index()] && in_loop(forest, candidate, header)) emit(candidate);
    }
  }
  return order;
}

void layout(Cfg& cfg, std::vector<Instruction>& out) {
  std::vector<BlockId> order = layout_order(cfg);
  std::size_t m = order.size();
  std::vector<std::uint64_t> label(cfg.blocks.size(), 0);
  auto next_of = [&](std::size_t i) { return i + 1 < m ? order[i + 1] : BlockId::none(); };
  auto need = [&](const mir::Terminator& terminator, BlockId next) -> std::uint64_t {
    if (auto* jump = terminator.get_if<term::Jump>()) return jump->target == next ? 0 : 1;
    if (auto* branch = terminator.get_if<term::Branch>())
      return branch->taken == next || branch->not_taken == next ? 1 : 2;
    return 1;
  };
  std::uint64_t total = 0;
  for (std::size_t i = 0; i < m; ++i) {
    const Block& block = cfg.blocks[order[i].index()];
    label[order[i].index()] = total;
    total += block.instructions.size() + need(block.terminator, next_of(i));
  }
  if (out.size() + total >= 0xFFFFFFFFull) util::fatal("assertion failed: index < u32::MAX as usize");
  out.reserve(out.size() + total);
  auto target = [&](BlockId block) { return id_of_label(label[block.index()]); };
  for (std::size_t i = 0; i < m; ++i) {
    Block& block = cfg.blocks[order[i].index()];
    BlockId next = next_of(i);
    for (Instruction& instruction : block.instructions) out.push_back(std::move(instruction));
    mir::Terminator& terminator = block.terminator;
    if (auto* jump = terminator.get_if<term::Jump>()) {
      if (jump->target != next) out.emplace_back(ins::Jump{target(jump->target)});
    } else if (auto* branch = terminator.get_if<term::Branch>()) {
      if (branch->taken == next && branch->not_taken != next) {
        out.emplace_back(ins::Branch{target(branch->not_taken), branch->condition, !branch->negated});
      } else {
        out.emplace_back(ins::Branch{target(branch->taken), branch->condition, branch->negated});
        if (branch->not_taken != next) out.emplace_back(ins::Jump{target(branch->not_taken)});
      }
    } else if (auto* wait = terminator.get_if<term::Wait>()) {
      ins::Wait instruction = std::move(wait->wait);
      instruction.resume = target(wait->resume);
      out.emplace_back(std::move(instruction));
    } else if (terminator.is<term::Return>()) {
      out.emplace_back(ins::Return{});
    } else if (auto* error = terminator.get_if<term::ExecutionError>()) {
      out.emplace_back(ins::ExecutionError{error->site, error->kind});
    } else {
      out.emplace_back(ins::Invalid{});
    }
  }
  cfg.blocks.clear();
  cfg.entry = BlockId{0};
}

}  // namespace optimize::cfg
