// Liveness of single-word locals over the block form.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "mir/optimize/function.h"
#include "mir/optimize/local_set.h"

namespace optimize::liveness {

struct LivenessDomain {
  LocalSet members;
  std::uint32_t results_begin = 0;
  std::uint32_t results_end = 0;
  std::uint32_t locals = 0;
};

struct Liveness {
  std::vector<LocalSet> live_in;
  std::vector<LocalSet> live_out;
};

// Absent when the frame's memory ranges are withheld.
std::optional<LivenessDomain> domain(const Cfg& cfg, const FrameDescription& frame);

Liveness compute(const Cfg& cfg, const LivenessDomain& domain);

// Backwards across one instruction: remove its writes, add its reads that are domain members.
void instruction_transfer(const LivenessDomain& domain, const Instruction& instruction, LocalSet& live);
void terminator_transfer(const LivenessDomain& domain, const mir::Terminator& terminator, LocalSet& live);

}  // namespace optimize::liveness
