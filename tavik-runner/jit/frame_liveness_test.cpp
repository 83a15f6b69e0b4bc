// The locals live on entry to each block, which a process's frame holds across its waits.
#include "jit/frame_liveness.h"

#include <gtest/gtest.h>

#include "jit/jit_test_support.h"

namespace jit::test {
namespace {

using P = mir::Predefined2sTo1s;

// Decoded code as the translator sees it, with its blocks starting at `starts` (0 first); targets name
// instruction indexes.
struct Code {
  blocks::DecodedFunction decoded;
  std::uint32_t locals;
  Code(std::uint32_t count, std::vector<Instruction> body, std::vector<std::uint32_t> starts)
      : locals(count) {
    for (std::uint32_t i = 0; i < body.size(); ++i)
      decoded.instructions.emplace_back(i * 4, std::move(body[i]));
    decoded.block_of.assign(body.size() + 1, blocks::NO_BLOCK);
    starts.push_back(static_cast<std::uint32_t>(body.size()));
    for (std::size_t b = 0; b + 1 < starts.size(); ++b) {
      decoded.block_of[starts[b]] = static_cast<std::uint32_t>(b);
      decoded.blocks.emplace_back(starts[b], starts[b + 1]);
    }
  }
  // The live locals on entry to the block that starts at instruction index `first`.
  std::vector<std::uint32_t> live_at(std::uint32_t first) const {
    std::vector<std::vector<std::uint8_t>> live = liveness::live_in(decoded, locals);
    std::vector<std::uint32_t> set;
    for (std::uint32_t r = 0; r < locals; ++r)
      if (live.at(decoded.block_of.at(first))[r]) set.push_back(r);
    return set;
  }
};

mir::InstructionId at(std::uint32_t index) { return mir::InstructionId::from_index(index); }

TEST(FrameLiveness, AWaitKeepsWhatItsResumePointReadsBeforeWriting) {
  // 2 is the resume point: 0 and 1 are read there first; 2, 3 and 4 are written first or never read.
  Code code(5,
            {ins::CopyScalar{imm(0), LocalIndex{0}}, ins::CopyScalar{imm(5), LocalIndex{1}},
             ins::CallPredefined2sTo1s{P::IntegerPlus, loc(0), loc(1), LocalIndex{2}},
             ins::CopyScalar{loc(2), LocalIndex{0}}, ins::CopyScalar{imm(7), LocalIndex{3}},
             ins::CallPredefined2sTo1s{P::IntegerPlus, loc(3), imm(1), LocalIndex{4}},
             ins::Wait{{std::nullopt, std::nullopt}, mir::WaitSiteId::from_index(0), site(), at(2)}},
            {0, 2});
  EXPECT_EQ(code.live_at(2), (std::vector<std::uint32_t>{0, 1}));
  EXPECT_EQ(code.live_at(0), (std::vector<std::uint32_t>{}));
}

TEST(FrameLiveness, EachPathCountsAndAJumpSkipsTheNextBlock) {
  Code code(5,
            {ins::CopyScalar{imm(1), LocalIndex{0}},
             ins::BranchOn2s{P::IntegerGreater, false, loc(0), imm(0), LocalIndex{1}, at(4)},
             ins::CopyScalar{imm(2), LocalIndex{2}}, ins::Jump{at(5)}, ins::CopyScalar{loc(3), LocalIndex{2}},
             ins::CopyScalar{loc(2), LocalIndex{4}}, ins::Return{}},
            {0, 2, 4, 5});
  EXPECT_EQ(code.live_at(5), (std::vector<std::uint32_t>{2}));
  EXPECT_EQ(code.live_at(4), (std::vector<std::uint32_t>{3}));
  // The block ending in the jump writes 2 before the join reads it, and never reaches the read of 3.
  EXPECT_EQ(code.live_at(2), (std::vector<std::uint32_t>{}));
  EXPECT_EQ(code.live_at(0), (std::vector<std::uint32_t>{3}));
}

// A loop carries a local read at its head round its back edge; a wait without a resume point goes on to
// the next block.
TEST(FrameLiveness, ALoopKeepsWhatItsHeadReads) {
  Code code(3,
            {ins::CopyScalar{imm(0), LocalIndex{0}},
             ins::CallPredefined2sTo1s{P::IntegerPlus, loc(0), imm(1), LocalIndex{1}},
             ins::CopyScalar{loc(1), LocalIndex{0}},
             ins::BranchOn2s{P::IntegerLess, false, loc(0), imm(9), LocalIndex{2}, at(1)},
             ins::Wait{{std::nullopt, std::nullopt}, mir::WaitSiteId::from_index(0), site(), std::nullopt},
             ins::CopyScalar{loc(2), LocalIndex{1}}, ins::Return{}},
            {0, 1, 4, 5});
  EXPECT_EQ(code.live_at(1), (std::vector<std::uint32_t>{0}));
  EXPECT_EQ(code.live_at(4), (std::vector<std::uint32_t>{2}));
  EXPECT_EQ(code.live_at(5), (std::vector<std::uint32_t>{2}));
}

}  // namespace
}  // namespace jit::test
