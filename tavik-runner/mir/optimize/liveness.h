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

// Live sets per block. Only locals read before being written in some block can be live at a block
// boundary; the sets are kept over those locals alone, numbered densely, so that their size does not grow
// with the block-local temporaries.
struct Liveness {
  static constexpr std::uint32_t NOT_GLOBAL = 0xFFFFFFFFu;
  std::vector<std::uint32_t> globals;
  std::vector<std::uint32_t> index_of;
  std::vector<LocalSet> live_in;
  std::vector<LocalSet> live_out;

  bool in_contains(std::size_t block, std::uint32_t local) const { return contains(live_in[block], local); }
  bool out_contains(std::size_t block, std::uint32_t local) const { return contains(live_out[block], local); }
  template <class F>
  void for_each_in(std::size_t block, F&& f) const {
    live_in[block].for_each([&](std::uint32_t i) { f(globals[i]); });
  }
  template <class F>
  void for_each_out(std::size_t block, F&& f) const {
    live_out[block].for_each([&](std::uint32_t i) { f(globals[i]); });
  }

 private:
  bool contains(const LocalSet& set, std::uint32_t local) const {
    return local < index_of.size() && index_of[local] != NOT_GLOBAL && set.contains(index_of[local]);
  }
};

// Absent when the frame's memory ranges are withheld.
std::optional<LivenessDomain> domain(const Cfg& cfg, const FrameDescription& frame);

Liveness compute(const Cfg& cfg, const LivenessDomain& domain);

// Backwards across one instruction: remove its writes, add its reads that are domain members.
void instruction_transfer(const LivenessDomain& domain, const Instruction& instruction, LocalSet& live);
void terminator_transfer(const LivenessDomain& domain, const mir::Terminator& terminator, LocalSet& live);

}  // namespace optimize::liveness
