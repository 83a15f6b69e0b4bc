// Tests of propagation, common-subexpression elimination, dead-code elimination and code motion.
#include <gtest/gtest.h>

#include "mir/optimize/cse.h"
#include "mir/optimize/dce.h"
#include "mir/optimize/loops.h"
#include "mir/optimize/propagate.h"
#include "mir/optimize/test_support.h"

namespace optimize {
namespace {

using namespace testing;
using mir::Predefined1sTo1s;

TEST(Propagate, FoldsAChainAndReplacesReads) {
  // a = 5; b = a + 1; c = b + b; return c
  OptFunction f =
      block_form({copy(imm(5), 1), add(loc(1), imm(1), 2), add(loc(2), loc(2), 3), copy(loc(3), 0), ret()},
                 frame(4, 0, 1));
  EXPECT_EQ(propagate::propagate(f.cfg, f.frame), Changes::none());
  EXPECT_EQ(f.cfg.blocks[0].instructions,
            (std::vector<Instruction>{copy(imm(5), 1), copy(imm(6), 2), copy(imm(12), 3), copy(imm(12), 0)}));
}

TEST(Propagate, RemovesDecidedBranches) {
  // x = 0; if x (negated) goto L5; r = 1; return; L5: r = 2; return
  OptFunction f =
      block_form({copy(imm(0), 1), branch(4, loc(1), true), copy(imm(1), 0), ret(), copy(imm(2), 0), ret()},
                 frame(2, 0, 1));
  EXPECT_EQ(propagate::propagate(f.cfg, f.frame), Changes::cfg());
  ASSERT_EQ(f.cfg.blocks.size(), 2u);
  EXPECT_EQ(f.cfg.blocks[0].terminator, mir::Terminator(term::Jump{bb(1)}));
  EXPECT_EQ(f.cfg.blocks[1].instructions, (std::vector<Instruction>{copy(imm(2), 0)}));
}

TEST(Propagate, KeepsFailuresAndTwiceWrittenLocals) {
  using mir::ins::CallPredefined2sTo1sChecked;
  Instruction division = CallPredefined2sTo1sChecked{Predefined2sTo1s::IntegerDiv, imm(7), imm(0),
                                                     mir::SiteId::from_index(0), LocalIndex{2}};
  Instruction negation =
      ins::CallPredefined1sTo1s{Predefined1sTo1s::IntegerNegation, imm(1ull << 63), LocalIndex{3}};
  // Local 1 is written on both arms, so its read after the join stays.
  OptFunction f = block_form({division, negation, branch(5, loc(0)), copy(imm(1), 1), jump(6),
                              copy(imm(2), 1), copy(loc(1), 4), ret()},
                             frame(5, 1, 0));
  propagate::propagate(f.cfg, f.frame);
  EXPECT_EQ(f.cfg.blocks[0].instructions[0], division);
  EXPECT_EQ(f.cfg.blocks[0].instructions[1], negation);
  EXPECT_EQ(f.cfg.blocks[3].instructions, (std::vector<Instruction>{copy(loc(1), 4)}));
}

TEST(Propagate, FoldTable) {
  struct Case {
    Instruction instruction;
    std::optional<std::uint64_t> value;
  };
  std::vector<Case> cases = {
      {ins::CallPredefined1sTo1s{Predefined1sTo1s::StdUlogicNot, imm(3), LocalIndex{0}}, 2},
      {ins::CallPredefined1sTo1s{Predefined1sTo1s::StdUlogicIsX, imm(4), LocalIndex{0}}, 1},
      {ins::CallPredefined1sTo1s{Predefined1sTo1s::StdUlogicNot, imm(9), LocalIndex{0}}, std::nullopt},
      {ins::CallPredefined0sTo1s{mir::Predefined0sTo1s::ResolutionLimit, LocalIndex{0}}, 1},
      {ins::CallPredefined0sTo1s{mir::Predefined0sTo1s::Now, LocalIndex{0}}, std::nullopt},
      {binary(Predefined2sTo1s::IntegerPlus, imm(~0ull >> 1), imm(1), 0), std::nullopt},
      {binary(Predefined2sTo1s::IntegerLess, imm(2), imm(3), 0), 1},
      {ins::CallPredefined2sTo1sChecked{Predefined2sTo1s::IntegerMod, imm(7), imm(0), {}, LocalIndex{0}},
       std::nullopt},
      {ins::CallPredefined2sTo1sChecked{
           Predefined2sTo1s::IntegerMod, imm(static_cast<std::uint64_t>(-7)), imm(3), {}, LocalIndex{0}},
       2},
  };
  for (const Case& c : cases) EXPECT_EQ(propagate::fold(c.instruction), c.value);
}

TEST(Cse, ReplacesARecomputedExpression) {
  OptFunction f = block_form({add(loc(0), loc(1), 2), add(loc(0), loc(1), 3), add(loc(1), loc(0), 4),
                              add(loc(2), loc(3), 5), add(loc(5), loc(4), 6), ret()},
                             frame(7, 2, 0));
  EXPECT_EQ(cse::eliminate_common_subexpressions(f.cfg, f.frame), Changes::instrs());
  EXPECT_EQ(f.cfg.blocks[0].instructions,
            (std::vector<Instruction>{add(loc(0), loc(1), 2), copy(loc(2), 3), add(loc(1), loc(0), 4),
                                      add(loc(2), loc(3), 5), add(loc(5), loc(4), 6)}));
}

TEST(Cse, JoinAfterTwoArmsIsNotRedundant) {
  OptFunction f = block_form({branch(3, loc(0)), add(loc(0), loc(1), 2), jump(4), add(loc(0), loc(1), 3),
                              add(loc(0), loc(1), 4), ret()},
                             frame(5, 2, 0));
  EXPECT_EQ(cse::eliminate_common_subexpressions(f.cfg, f.frame), Changes::none());
}

TEST(Cse, StateReadsEndAtAWait) {
  auto now = [](std::uint32_t r) {
    return Instruction(ins::CallPredefined0sTo1s{mir::Predefined0sTo1s::Now, LocalIndex{r}});
  };
  ins::Wait wait;
  OptFunction f = block_form({now(0), now(1), wait, now(2), ret()}, frame(3));
  EXPECT_EQ(cse::eliminate_common_subexpressions(f.cfg, f.frame), Changes::instrs());
  EXPECT_EQ(f.cfg.blocks[0].instructions, (std::vector<Instruction>{now(0), copy(loc(0), 1)}));
  EXPECT_EQ(f.cfg.blocks[1].instructions, (std::vector<Instruction>{now(2)}));
}

TEST(Cse, LoopCandidateIsNotReplacedByALaterOne) {
  OptFunction f =
      block_form({copy(imm(0), 3), add(loc(0), loc(1), 2), branch(1, loc(3)), add(loc(0), loc(1), 4), ret()},
                 frame(5, 2, 0));
  // The loop's own computation is available after the loop, not the other way round.
  EXPECT_EQ(cse::eliminate_common_subexpressions(f.cfg, f.frame), Changes::instrs());
  EXPECT_EQ(f.cfg.blocks[1].instructions, (std::vector<Instruction>{add(loc(0), loc(1), 2)}));
  EXPECT_EQ(f.cfg.blocks[2].instructions, (std::vector<Instruction>{copy(loc(2), 4)}));
}

TEST(Cse, WithheldMemoryRangesChangeNothing) {
  FrameDescription fr = frame(4, 2, 0);
  fr.memory_ranges.reset();
  OptFunction f = block_form({add(loc(0), loc(1), 2), add(loc(0), loc(1), 3), ret()}, fr);
  EXPECT_EQ(cse::eliminate_common_subexpressions(f.cfg, f.frame), Changes::none());
}

TEST(Cse, ReadsOfAVariableHoldUntilItIsWritten) {
  // Local 0 is a variable (written twice); 2 = 0 + 1 is available until the next write of 0.
  OptFunction f = block_form({copy(imm(3), 0), add(loc(0), imm(1), 2), add(loc(0), imm(1), 3),
                              copy(imm(4), 0), add(loc(0), imm(1), 4), copy(loc(4), 1), ret()},
                             frame(5, 0, 2));
  EXPECT_EQ(cse::eliminate_common_subexpressions(f.cfg, f.frame), Changes::instrs());
  EXPECT_EQ(f.cfg.blocks[0].instructions,
            (std::vector<Instruction>{copy(imm(3), 0), add(loc(0), imm(1), 2), copy(loc(2), 3),
                                      copy(imm(4), 0), add(loc(0), imm(1), 4), copy(loc(4), 1)}));
}

Instruction lookup(std::uint32_t access, std::uint32_t result) {
  return ins::AllocationLookup{
      loc(access), {LocalIndex{result}, LocalIndex{result + 1}}, mir::SiteId::from_index(0)};
}

TEST(Cse, AllocationLookupHoldsUntilItsObjectMayBeFreed) {
  // Local 0 is the access value; 1 and 4 take the two lookups, 3 a load between them.
  struct Case {
    const char* between;
    Instruction instruction;
    bool replaced;
  };
  std::vector<Case> cases = {
      {"load", ins::Load{loc(1), mir::AccessType::U64, LocalIndex{3}}, true},
      {"store", ins::Store{LocalIndex{0}, loc(1), mir::AccessType::U64}, true},
      {"deallocate", ins::Deallocate{loc(3)}, false},
      {"call", call(3), false},
      {"new access value", copy(imm(1), 0), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.between);
    OptFunction f = block_form({lookup(0, 1), c.instruction, lookup(0, 4), ret()}, frame(6, 1, 0));
    Changes changes = cse::eliminate_common_subexpressions(f.cfg, f.frame);
    if (c.replaced) {
      EXPECT_EQ(changes, Changes::instrs());
      EXPECT_EQ(f.cfg.blocks[0].instructions,
                (std::vector<Instruction>{lookup(0, 1), c.instruction, copy(loc(1), 4), copy(loc(2), 5)}));
    } else {
      EXPECT_EQ(changes, Changes::none());
    }
  }
}

TEST(Cse, AllocationLookupOfAListWalk) {
  // while p /= null loop  x := p.key;  p := p.next;  end loop -- p (local 0) is written in the loop, so the
  // body's second lookup reuses the first, and the first is not taken from the previous iteration.
  std::vector<Instruction> list = {branch(6, loc(0), true),                                 // 0 header
                                   lookup(0, 1),                                            // 1
                                   ins::Load{loc(1), mir::AccessType::U64, LocalIndex{3}},  // 2
                                   lookup(0, 4),                                            // 3
                                   ins::Load{loc(4), mir::AccessType::U64, LocalIndex{0}},  // 4
                                   jump(0),                                                 // 5
                                   ret()};                                                  // 6
  OptFunction f = block_form(std::move(list), frame(6, 1, 0));
  EXPECT_EQ(cse::eliminate_common_subexpressions(f.cfg, f.frame), Changes::instrs());
  EXPECT_EQ(f.cfg.blocks[1].instructions,
            (std::vector<Instruction>{lookup(0, 1), ins::Load{loc(1), mir::AccessType::U64, LocalIndex{3}},
                                      copy(loc(1), 4), copy(loc(2), 5),
                                      ins::Load{loc(4), mir::AccessType::U64, LocalIndex{0}}}));
}

TEST(Cse, AllocationLookupAfterAWaitOrOnOneArmStays) {
  ins::Wait wait;
  OptFunction waits = block_form({lookup(0, 1), wait, lookup(0, 4), ret()}, frame(6, 1, 0));
  EXPECT_EQ(cse::eliminate_common_subexpressions(waits.cfg, waits.frame), Changes::none());
  // A lookup on one arm of a branch is not available after the join.
  OptFunction arms = block_form({branch(2, loc(3)), lookup(0, 1), lookup(0, 4), ret()}, frame(6, 1, 0));
  EXPECT_EQ(cse::eliminate_common_subexpressions(arms.cfg, arms.frame), Changes::none());
}

TEST(Dce, RemovesDeadChainsButKeepsEffects) {
  // 2 = 0 + 1 (dead), 3 = copy 2 (dead), call -> 4 (kept), 5 = copy 0 (result), return
  OptFunction f = block_form({ins::OffsetPointer{loc(0), imm(8), LocalIndex{2}}, copy(loc(2), 3), call(4),
                              copy(loc(1), 6), copy(loc(0), 5), ret()},
                             frame(7, 5, 1));
  EXPECT_TRUE(dce::eliminate_dead_code(f.cfg, f.frame));
  EXPECT_EQ(f.cfg.blocks[0].instructions, (std::vector<Instruction>{call(4), copy(loc(0), 5)}));
}

TEST(Dce, RemovesUnreadLoadsAndLayoutQueries) {
  // Layout 0, pointer 1, result 2. Dead: 9 = inner layout of 0, 3 = size of 9, 4 = length of 0, 5 = load
  // 1, and 6 = load (1 + 8) with its offset 7. Kept: the load 8 that is returned, the store, the index
  // lookup, which checks its index.
  Instruction checked = ins::IndexLookupScalar{
      {loc(1), loc(0)}, imm(3), mir::AccessType::U8, mir::SiteId::from_index(0), LocalIndex{10}};
  OptFunction f =
      block_form({ins::InnerLayout{loc(0), 0, LocalIndex{9}}, ins::LayoutSize{loc(9), LocalIndex{3}},
                  ins::ArrayAttribute{loc(0), mir::ArrayAttributeKind::Length, LocalIndex{4}},
                  ins::Load{loc(1), mir::AccessType::U8, LocalIndex{5}},
                  ins::OffsetPointer{loc(1), imm(8), LocalIndex{7}},
                  ins::Load{loc(7), mir::AccessType::U32, LocalIndex{6}},
                  ins::Load{loc(1), mir::AccessType::U64, LocalIndex{8}},
                  ins::Store{LocalIndex{8}, loc(1), mir::AccessType::U16}, checked, copy(loc(8), 2), ret()},
                 frame(11, 2, 1));
  EXPECT_TRUE(dce::eliminate_dead_code(f.cfg, f.frame));
  EXPECT_EQ(f.cfg.blocks[0].instructions,
            (std::vector<Instruction>{ins::Load{loc(1), mir::AccessType::U64, LocalIndex{8}},
                                      ins::Store{LocalIndex{8}, loc(1), mir::AccessType::U16}, checked,
                                      copy(loc(8), 2)}));
}

TEST(Dce, KeepsMemoryRangesAndLoopCarriedValues) {
  FrameDescription fr = frame(6, 1, 0);
  fr.memory_ranges = std::vector<MemoryRange>{{4, 2}};
  // L0: 2 = 1 (into the memory range local 4 too); L2 loop: 3 = 3 + 1 read at the header.
  OptFunction f = block_form({copy(imm(1), 4), copy(imm(0), 3), branch(5, loc(3)), add(loc(3), imm(1), 3),
                              jump(2), copy(imm(7), 2), ret()},
                             fr);
  EXPECT_TRUE(dce::eliminate_dead_code(f.cfg, f.frame));
  EXPECT_EQ(f.cfg.blocks[0].instructions, (std::vector<Instruction>{copy(imm(1), 4), copy(imm(0), 3)}));
  EXPECT_EQ(f.cfg.blocks[2].instructions, (std::vector<Instruction>{add(loc(3), imm(1), 3)}));
  EXPECT_TRUE(f.cfg.blocks[3].instructions.empty());
}

TEST(Dce, FramePointerTakenChangesNothing) {
  FrameDescription fr = frame(2);
  fr.memory_ranges.reset();
  OptFunction f = block_form({copy(imm(1), 0), ret()}, fr);
  EXPECT_FALSE(dce::eliminate_dead_code(f.cfg, f.frame));
}

TEST(Licm, HoistsInvariantsIntoAPreheader) {
  // 0: p0 param; 1: i = 0; loop header at 2: branch on i to exit; body: 3 = p0 * 4 (invariant), i = i + 3
  std::vector<Instruction> list = {
      copy(imm(0), 1),                                               // 0
      jump(2),                                                       // 1
      binary(Predefined2sTo1s::IntegerGreater, loc(1), imm(10), 4),  // 2 header
      branch(8, loc(4)),                                             // 3
      binary(Predefined2sTo1s::IntegerMinimum, loc(0), imm(4), 3),   // 4 invariant, cannot fail
      add(loc(1), loc(3), 5),                                        // 5
      copy(loc(5), 1),                                               // 6
      jump(2),                                                       // 7
      ret()};                                                        // 8
  FrameDescription fr = frame(6, 1, 0);
  OptFunction f = block_form(std::move(list), fr);
  // Local 1 has two definitions; that is fine for code motion of the invariant.
  std::size_t blocks_before = f.cfg.blocks.size();
  EXPECT_TRUE(loops::licm(f.cfg, f.frame));
  ASSERT_EQ(f.cfg.blocks.size(), blocks_before + 1);
  const Block& preheader = f.cfg.blocks.back();
  EXPECT_EQ(preheader.instructions,
            (std::vector<Instruction>{binary(Predefined2sTo1s::IntegerMinimum, loc(0), imm(4), 3)}));
  BlockId header = preheader.terminator.as<term::Jump>().target;
  EXPECT_EQ(f.cfg.blocks[0].terminator,
            mir::Terminator(term::Jump{BlockId{static_cast<std::uint32_t>(blocks_before)}}));
  // The back edge still reaches the header.
  bool back_edge = false;
  for (const Block& block : f.cfg.blocks)
    if (auto* jump = block.terminator.get_if<term::Jump>();
        jump && jump->target == header && &block != &preheader)
      back_edge = true;
  EXPECT_TRUE(back_edge);
}

TEST(Licm, NestedLoopsHoistTwice) {
  // Outer loop header at 1, inner loop header at 3; the invariant sits in the inner body.
  std::vector<Instruction> list = {
      copy(imm(0), 2),                                              // 0 entry
      binary(Predefined2sTo1s::IntegerLess, loc(2), imm(3), 3),     // 1 outer header
      branch(10, loc(3), true),                                     // 2
      binary(Predefined2sTo1s::IntegerLess, loc(2), imm(2), 4),     // 3 inner header
      branch(8, loc(4), true),                                      // 4
      binary(Predefined2sTo1s::IntegerMaximum, loc(0), loc(1), 5),  // 5 invariant
      add(loc(2), imm(1), 2),                                       // 6
      jump(3),                                                      // 7
      add(loc(2), imm(1), 2),                                       // 8
      jump(1),                                                      // 9
      ret()};                                                       // 10
  OptFunction f = block_form(std::move(list), frame(6, 2, 0));
  std::size_t blocks_before = f.cfg.blocks.size();
  EXPECT_TRUE(loops::licm(f.cfg, f.frame));
  ASSERT_EQ(f.cfg.blocks.size(), blocks_before + 2);
  // The inner preheader lost it again to the outer preheader.
  EXPECT_TRUE(f.cfg.blocks[blocks_before].instructions.empty());
  EXPECT_EQ(f.cfg.blocks[blocks_before + 1].instructions,
            (std::vector<Instruction>{binary(Predefined2sTo1s::IntegerMaximum, loc(0), loc(1), 5)}));
}

TEST(Licm, LoopBackToTheStartStays) {
  // The whole body loops back to the entry block, as a process does.
  OptFunction f =
      block_form({binary(Predefined2sTo1s::IntegerMaximum, loc(0), loc(1), 2), branch(0, loc(2)), ret()},
                 frame(3, 2, 0));
  EXPECT_FALSE(loops::licm(f.cfg, f.frame));
}

TEST(Licm, NoLoopNoChange) {
  OptFunction f = block_form({add(loc(0), imm(1), 1), ret()}, frame(2, 1, 0));
  EXPECT_FALSE(loops::licm(f.cfg, f.frame));
  EXPECT_EQ(f.cfg.blocks.size(), 1u);
}

TEST(Licm, FailingDivisionMovesOnlyFromTheHeader) {
  auto div = [](std::uint32_t r) {
    return Instruction(binary(Predefined2sTo1s::IntegerDiv, loc(0), loc(1), r));
  };
  std::vector<Instruction> list = {copy(imm(0), 2),    // 0: entry
                                   div(3),             // 1: header, may fail, moves (no barrier yet)
                                   branch(6, loc(2)),  // 2
                                   div(4),             // 3: body, may fail: stays
                                   copy(imm(1), 2),    // 4
                                   jump(1),            // 5
                                   ret()};             // 6
  OptFunction f = block_form(std::move(list), frame(5, 2, 0));
  EXPECT_TRUE(loops::licm(f.cfg, f.frame));
  EXPECT_EQ(f.cfg.blocks.back().instructions, (std::vector<Instruction>{div(3)}));
  bool kept = false;
  for (const Block& block : f.cfg.blocks)
    for (const Instruction& instruction : block.instructions) kept = kept || instruction == div(4);
  EXPECT_TRUE(kept);
}

Instruction element(std::uint32_t base, std::uint32_t layout, ScalarSource index, std::uint32_t result) {
  return ins::IndexLookup{{loc(base), loc(layout)},
                          index,
                          mir::SiteId::from_index(0),
                          {LocalIndex{result}, LocalIndex{result + 1}}};
}

bool moved_out(const OptFunction& f, std::size_t blocks_before, const Instruction& instruction) {
  for (std::size_t b = blocks_before; b < f.cfg.blocks.size(); ++b)
    for (const Instruction& i : f.cfg.blocks[b].instructions)
      if (i == instruction) return true;
  return false;
}

TEST(Licm, ElementLookupMovesOnlyWhereTheLoopRunsItFirst) {
  // for i loop (local 2, written twice) for k loop (local 3): a(i) then a(i)(k) and b(i), where the array
  // is local 0 and its layout local 1. The inner loop is rotated, as lowered: its guard precedes it, so
  // its header runs once each time the preheader does; a(i) moves, a(i)(k) depends on k, and b(i) comes
  // after a lookup that may fail first.
  Instruction row = element(0, 1, loc(2), 6);
  Instruction item = element(6, 7, loc(3), 8);
  Instruction other_row = element(4, 5, loc(2), 10);
  std::vector<Instruction> list = {copy(imm(0), 2),         // 0 entry
                                   copy(imm(0), 3),         // 1 outer body
                                   row,                     // 2 inner header
                                   item,                    // 3
                                   other_row,               // 4
                                   add(loc(3), imm(1), 3),  // 5
                                   binary(Predefined2sTo1s::IntegerLess, loc(3), imm(9), 12),  // 6
                                   branch(2, loc(12)),                                         // 7
                                   add(loc(2), imm(1), 2),                                     // 8
                                   binary(Predefined2sTo1s::IntegerLess, loc(2), imm(9), 13),  // 9
                                   branch(1, loc(13)),                                         // 10
                                   ret()};                                                     // 11
  OptFunction f = block_form(std::move(list), frame(14, 2, 0));
  std::size_t blocks_before = f.cfg.blocks.size();
  EXPECT_TRUE(loops::licm(f.cfg, f.frame));
  EXPECT_TRUE(moved_out(f, blocks_before, row));
  EXPECT_FALSE(moved_out(f, blocks_before, item));
  EXPECT_FALSE(moved_out(f, blocks_before, other_row));
}

TEST(Licm, ElementLookupBehindTheLoopTestStays) {
  // while i < n loop x := a(j); ... -- the body may never run, so a(j) would fail where the loop does not.
  Instruction lookup = element(0, 1, loc(4), 6);
  std::vector<Instruction> list = {copy(imm(0), 2),                                           // 0 entry
                                   binary(Predefined2sTo1s::IntegerLess, loc(2), loc(3), 5),  // 1 header
                                   branch(6, loc(5), true),                                   // 2
                                   lookup,                                                    // 3 body
                                   add(loc(2), imm(1), 2),                                    // 4
                                   jump(1),                                                   // 5
                                   ret()};                                                    // 6
  OptFunction f = block_form(std::move(list), frame(8, 2, 0));
  std::size_t blocks_before = f.cfg.blocks.size();
  loops::licm(f.cfg, f.frame);
  EXPECT_FALSE(moved_out(f, blocks_before, lookup));
}

TEST(Licm, ElementLookupOfAnIndexTheLoopWritesStays) {
  // Local 2 is written twice, once inside the loop: a(2) is not invariant.
  Instruction lookup = element(0, 1, loc(2), 6);
  std::vector<Instruction> list = {copy(imm(0), 2),    // 0 entry
                                   lookup,             // 1 header
                                   copy(imm(3), 2),    // 2
                                   branch(1, loc(3)),  // 3
                                   ret()};             // 4
  OptFunction f = block_form(std::move(list), frame(8, 2, 0));
  std::size_t blocks_before = f.cfg.blocks.size();
  loops::licm(f.cfg, f.frame);
  EXPECT_FALSE(moved_out(f, blocks_before, lookup));
}

}  // namespace
}  // namespace optimize
