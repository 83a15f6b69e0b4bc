// Definition sites of locals and whether a single definition dominates every read.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "mir/optimize/dominators.h"
#include "mir/optimize/function.h"
#include "mir/optimize/liveness.h"

namespace optimize::defuse {

enum class DefState : std::uint8_t { Unwritten, Once, Many };

struct Definition {
  DefState state = DefState::Unwritten;
  BlockId block;
  std::uint32_t position = 0;
};

struct DefUse {
  std::vector<Definition> definitions;
  // Present exactly when a liveness domain was given.
  std::optional<std::vector<std::uint8_t>> dominated;

  bool is_dominated(std::uint32_t local) const {
    return dominated && local < dominated->size() && (*dominated)[local] != 0;
  }
};

DefUse build(const Cfg& cfg, const FrameDescription& frame, const liveness::LivenessDomain* domain,
             const dominators::DominatorInfo& dominators);

// The instruction at a definition site; the terminator position names the instruction of a Wait terminator.
Instruction instruction_at(std::uint32_t position, BlockId block, const Cfg& cfg);

}  // namespace optimize::defuse
