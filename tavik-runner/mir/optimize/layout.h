// Block order, the loop forest behind it, and writing the block form back as a flat list.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "mir/optimize/function.h"

namespace optimize::cfg {

struct LoopForest {
  std::vector<BlockId> rpo;
  std::vector<std::uint32_t> rpo_index;
  std::vector<BlockId> header;
  std::vector<BlockId> parent;
  std::vector<std::uint32_t> loop_end;
};

LoopForest loop_forest(const std::vector<Block>& blocks, std::vector<BlockId> rpo,
                       const std::vector<std::pair<BlockId, BlockId>>& back_edges);

// Every block reached from the entry once, the entry first, each loop's blocks kept together.
std::vector<BlockId> layout_order(const Cfg& cfg);

// Appends the graph to `out` as a flat list in layout order; the graph is consumed.
void layout(Cfg& cfg, std::vector<Instruction>& out);

}  // namespace optimize::cfg
