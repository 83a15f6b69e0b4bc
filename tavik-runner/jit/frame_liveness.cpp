// Backward liveness over the decoded blocks, iterated to a fixed point.
#include "jit/frame_liveness.h"

#include "mir/optimize/access.h"

namespace jit::liveness {

namespace {

// A block's last instruction passes control to the next block unless it jumps, returns or resumes
// elsewhere; counting a successor too many only keeps a local longer.
bool falls_through(const mir::Instruction& last) {
  switch (last.opcode()) {
    case mir::Opcode::Jump:
    case mir::Opcode::Return:
      return false;
    case mir::Opcode::Wait:
      return !last.as<mir::ins::Wait>().resume.has_value();
    default:
      return true;
  }
}

}  // namespace

std::vector<std::vector<std::uint8_t>> live_in(const blocks::DecodedFunction& decoded, std::uint32_t locals) {
  const std::size_t count = decoded.blocks.size();
  std::vector<std::vector<std::uint32_t>> successors(count);
  for (std::size_t b = 0; b < count; ++b) {
    auto [first, end] = decoded.blocks[b];
    if (first == end) continue;
    const mir::Instruction& last = decoded.instruction(end - 1);
    auto add = [&](std::uint32_t index) {
      std::uint32_t block = index < decoded.block_of.size() ? decoded.block_of[index] : blocks::NO_BLOCK;
      if (block != blocks::NO_BLOCK) successors[b].push_back(block);
    };
    if (auto target = blocks::branch_target(last)) add(*target);
    if (falls_through(last)) add(end);
  }
  std::vector<std::vector<std::uint8_t>> live(count, std::vector<std::uint8_t>(locals, 0));
  std::vector<std::uint8_t> set(locals);
  for (bool changed = true; changed;) {
    changed = false;
    for (std::size_t b = count; b-- > 0;) {
      std::fill(set.begin(), set.end(), 0);
      for (std::uint32_t s : successors[b])
        for (std::uint32_t r = 0; r < locals; ++r) set[r] |= live[s][r];
      auto [first, end] = decoded.blocks[b];
      for (std::uint32_t i = end; i-- > first;) {
        const mir::Instruction& instruction = decoded.instruction(i);
        optimize::writes(instruction, [&](mir::LocalIndex l) {
          if (l.value < locals) set[l.value] = 0;
        });
        optimize::reads(instruction, [&](mir::LocalIndex l) {
          if (l.value < locals) set[l.value] = 1;
        });
      }
      if (set != live[b]) {
        live[b] = set;
        changed = true;
      }
    }
  }
  return live;
}

}  // namespace jit::liveness
