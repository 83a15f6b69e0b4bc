// Dead-code elimination: a backward walk per block over fresh liveness, repeated until nothing goes.
#include "mir/optimize/dce.h"

#include "mir/optimize/access.h"
#include "mir/optimize/effects.h"
#include "mir/optimize/liveness.h"

namespace optimize::dce {

static bool removable(const Instruction& instruction, const FrameDescription& frame,
                      const liveness::LivenessDomain& domain, const LocalSet& live) {
  if (effects(instruction, frame.forbids_wait_in_callees, frame.simulation_only).bits > 3) return false;
  bool dead = true;
  writes(instruction, [&](LocalIndex l) {
    if (l.value >= frame.locals || !domain.members.contains(l.value) || live.contains(l.value)) dead = false;
  });
  if (!dead) return false;
  bool area = false;
  frame_buffers(instruction, [&](std::uint64_t, std::uint64_t) { area = true; });
  return !area;
}

bool eliminate_dead_code(Cfg& cfg, const FrameDescription& frame) {
  std::optional<liveness::LivenessDomain> domain = liveness::domain(cfg, frame);
  if (!domain) return false;
  bool changed = false;
  std::vector<std::uint8_t> keep;
  while (true) {
    liveness::Liveness live = liveness::compute(cfg, *domain);
    bool removed = false;
    for (std::size_t b = 0; b < cfg.blocks.size(); ++b) {
      Block& block = cfg.blocks[b];
      LocalSet set = live.live_out[b];
      liveness::terminator_transfer(*domain, block.terminator, set);
      keep.assign(block.instructions.size(), 1);
      bool any = false;
      for (std::size_t i = block.instructions.size(); i-- > 0;) {
        const Instruction& instruction = block.instructions[i];
        if (removable(instruction, frame, *domain, set)) {
          keep[i] = 0;
          any = true;
        } else {
          liveness::instruction_transfer(*domain, instruction, set);
        }
      }
      if (!any) continue;
      std::size_t kept = 0;
      for (std::size_t i = 0; i < block.instructions.size(); ++i) {
        if (keep[i] == 0) continue;
        if (kept != i) block.instructions[kept] = std::move(block.instructions[i]);
        ++kept;
      }
      block.instructions.resize(kept);
      removed = true;
    }
    if (!removed) break;
    changed = true;
  }
  return changed;
}

}  // namespace optimize::dce
