// Graph clean-up passes over the block form.
#include "mir/optimize/cfg_passes.h"

#include "mir/optimize/access.h"
#include "mir/optimize/cfg.h"

namespace optimize::cfg {

namespace term = mir::term;

bool remove_unreachable(Cfg& cfg) {
  DepthFirst walk = depth_first(cfg);
  if (walk.post_order.size() == cfg.blocks.size()) return false;
  std::vector<bool> reached(cfg.blocks.size(), false);
  for (BlockId b : walk.post_order) reached[b.index()] = true;
  std::vector<BlockId> renumbered(cfg.blocks.size(), BlockId::none());
  std::uint32_t next = 0;
  for (std::size_t i = 0; i < cfg.blocks.size(); ++i)
    if (reached[i]) renumbered[i] = BlockId{next++};
  std::size_t kept = 0;
  for (std::size_t i = 0; i < cfg.blocks.size(); ++i) {
    if (!reached[i]) continue;
    if (kept != i) cfg.blocks[kept] = std::move(cfg.blocks[i]);
    successors_mut(cfg.blocks[kept].terminator, [&](BlockId& s) {
      s = renumbered.at(s.index());
      if (!s.is_some()) util::fatal("a reached block's successor");
    });
    ++kept;
  }
  cfg.blocks.resize(kept);
  cfg.entry = renumbered.at(cfg.entry.index());
  if (!cfg.entry.is_some()) util::fatal("the entry is reached");
  return true;
}

bool merge_blocks(Cfg& cfg) {
  if (cfg.blocks.empty()) return false;
  std::vector<std::uint32_t> incoming(cfg.blocks.size(), 0);
  for (const Block& block : cfg.blocks)
    successors(block.terminator, [&](BlockId s) { ++incoming.at(s.index()); });
  bool changed = false;
  for (std::size_t i = 0; i < cfg.blocks.size(); ++i) {
    while (true) {
      auto* jump = cfg.blocks[i].terminator.get_if<term::Jump>();
      if (jump == nullptr) break;
      BlockId t = jump->target;
      if (t.index() == i || t == cfg.entry || incoming[t.index()] != 1) break;
      Block& target = cfg.blocks[t.index()];
      Block& block = cfg.blocks[i];
      if (block.instructions.empty()) {
        block.instructions = std::move(target.instructions);
      } else {
        block.instructions.reserve(block.instructions.size() + target.instructions.size());
        for (Instruction& instruction : target.instructions)
          block.instructions.push_back(std::move(instruction));
      }
      target.instructions.clear();
      block.terminator = std::move(target.terminator);
      target.terminator = term::Invalid{};
      incoming[t.index()] = 0;
      changed = true;
    }
  }
  if (changed) remove_unreachable(cfg);
  return changed;
}

BlockId jump_forwards(const Cfg& cfg, BlockId b) {
  const Block& block = cfg.blocks.at(b.index());
  auto* jump = block.terminator.get_if<term::Jump>();
  if (block.instructions.empty() && jump != nullptr && b != cfg.entry) return jump->target;
  return b;
}

bool thread_jumps(Cfg& cfg) {
  std::size_t n = cfg.blocks.size();
  std::vector<BlockId> resolved(n, BlockId::none());
  std::vector<bool> in_progress(n, false);
  std::vector<BlockId> path;
  for (std::size_t b = 0; b < n; ++b) {
    if (resolved[b].is_some()) continue;
    BlockId current{static_cast<std::uint32_t>(b)};
    BlockId answer;
    while (true) {
      if (resolved[current.index()].is_some()) {
        answer = resolved[current.index()];
        break;
      }
      if (in_progress[current.index()]) {
        answer = current;
        break;
      }
      BlockId forward = jump_forwards(cfg, current);
      if (forward == current) {
        answer = current;
        break;
      }
      in_progress[current.index()] = true;
      path.push_back(current);
      current = forward;
    }
    resolved[answer.index()] = resolved[answer.index()].is_some() ? resolved[answer.index()] : answer;
    for (BlockId visited : path) {
      resolved[visited.index()] = answer;
      in_progress[visited.index()] = false;
    }
    path.clear();
  }
  bool changed = false;
  for (Block& block : cfg.blocks) {
    successors_mut(block.terminator, [&](BlockId& s) {
      BlockId final_target = resolved.at(s.index());
      if (final_target != s) {
        s = final_target;
        changed = true;
      }
    });
  }
  for (Block& block : cfg.blocks) {
    auto* branch = block.terminator.get_if<term::Branch>();
    if (branch != nullptr && branch->taken == branch->not_taken) {
      block.terminator = term::Jump{branch->taken};
      changed = true;
    }
  }
  return changed;
}

}  // namespace optimize::cfg
