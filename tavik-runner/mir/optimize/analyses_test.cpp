// Tests of operand access, effects, expression keys, liveness, dominators and definitions.
#include <gtest/gtest.h>

#include "mir/optimize/access.h"
#include "mir/optimize/defuse.h"
#include "mir/optimize/dominators.h"
#include "mir/optimize/effects.h"
#include "mir/optimize/liveness.h"
#include "mir/optimize/test_support.h"

namespace optimize {
namespace {

using namespace testing;

std::vector<std::uint32_t> read_list(const Instruction& instruction) {
  std::vector<std::uint32_t> out;
  reads(instruction, [&](LocalIndex l) { out.push_back(l.value); });
  return out;
}
std::vector<std::uint32_t> write_list(const Instruction& instruction) {
  std::vector<std::uint32_t> out;
  writes(instruction, [&](LocalIndex l) { out.push_back(l.value); });
  return out;
}
using Area = std::pair<std::uint64_t, std::uint64_t>;
std::vector<Area> areas(const Instruction& instruction) {
  std::vector<Area> out;
  frame_buffers(instruction,
                [&](std::uint64_t first, std::uint64_t count) { out.emplace_back(first, count); });
  return out;
}

TEST(OperandAccess, ReadsWritesAndAreas) {
  EXPECT_EQ(read_list(ins::Store{LocalIndex{3}, imm(8), mir::AccessType::U64}),
            (std::vector<std::uint32_t>{3}));
  EXPECT_EQ(read_list(ins::Copy{{imm(1), loc(2)}, {loc(4), loc(5)}}), (std::vector<std::uint32_t>{2, 4, 5}));
  EXPECT_EQ(read_list(ins::StoreProcessData{LocalIndex{6}, 0}), (std::vector<std::uint32_t>{}));
  EXPECT_EQ(write_list(ins::LoadProcessData{LocalIndex{6}, 2}), (std::vector<std::uint32_t>{6, 7}));
  ins::CreateRecordLayout record;
  record.fields = {{imm(8), 3, loc(1)}, {loc(2), 3, imm(0)}, {imm(1), 0, imm(0)}};
  record.storage = mir::Storage::call_stack(LocalIndex{10});
  record.result = LocalIndex{30};
  EXPECT_EQ(read_list(record), (std::vector<std::uint32_t>{1, 2}));
  EXPECT_EQ(write_list(record), (std::vector<std::uint32_t>{30}));
  EXPECT_EQ(areas(record), (std::vector<Area>{{10, 5}, {10, 11}}));
  std::vector<Area> ranges;
  written_ranges(record, [&](std::uint64_t s, std::uint64_t e) { ranges.emplace_back(s, e); });
  EXPECT_EQ(ranges, (std::vector<Area>{{10, 15}, {30, 31}, {10, 21}}));
  ins::SignalIdLookup lookup{imm(1), {LocalIndex{2}, LocalIndex{3}}, std::nullopt};
  EXPECT_EQ(write_list(lookup), (std::vector<std::uint32_t>{2, 3}));
  ins::CallPredefined1sTo1c text;
  text.arg = loc(1);
  text.result = {{LocalIndex{2}, LocalIndex{3}}, mir::FrameBuffer{LocalIndex{4}, 9}};
  EXPECT_EQ(areas(text), (std::vector<Area>{{4, 7}}));
  EXPECT_EQ(write_list(text), (std::vector<std::uint32_t>{2, 3}));
}

TEST(OperandAccess, RenamingSkipsRangesAndAreas) {
  Instruction instruction = ins::CreateScalarLayout{
      loc(1), imm(2), loc(3), {}, mir::Storage::call_stack(LocalIndex{9}), LocalIndex{4}};
  std::vector<std::uint32_t> seen;
  locals_mut(instruction, [&](LocalIndex& l) {
    seen.push_back(l.value);
    l.value += 100;
  });
  EXPECT_EQ(seen, (std::vector<std::uint32_t>{1, 3, 4}));
  EXPECT_EQ(read_list(instruction), (std::vector<std::uint32_t>{101, 103}));
  EXPECT_EQ(areas(instruction), (std::vector<Area>{{9, 5}}));
}

TEST(Effects, Table) {
  ins::Call c;
  struct Case {
    Instruction instruction;
    bool forbids_wait;
    bool simulation_only;
    std::uint16_t bits;
  };
  std::vector<Case> cases = {
      {ins::ConstantLookupScalar{imm(1), LocalIndex{0}}, false, true, 0x0001},
      {ins::ConstantLookupScalar{imm(1), LocalIndex{0}}, false, false, 0x0011},
      {c, true, true, 0x007F},
      {c, false, true, 0x00FF},
      {binary(Predefined2sTo1s::IntegerDiv, loc(0), loc(1), 2), false, true, 0x0010},
      {add(loc(0), loc(1), 2), false, true, 0},
      {ins::CreateRecordLayout{{}, mir::Storage::call_stack(LocalIndex{0}), LocalIndex{9}}, false, true,
       0x00BF},
      {ins::CreateRecordLayout{{}, mir::Storage::temp_stack(false), LocalIndex{9}}, false, true, 0x00FF},
  };
  for (const Case& k : cases)
    EXPECT_EQ(effects(k.instruction, k.forbids_wait, k.simulation_only).bits, k.bits);
}

TEST(ExpressionKeys, OperandsAndResults) {
  ExpressionKey a = expression_key(ins::OffsetPointer{loc(3), imm(8), LocalIndex{1}});
  EXPECT_EQ(a.operation, 1u);
  EXPECT_EQ(a.count, 3);
  EXPECT_EQ(expression_key(ins::OffsetPointer{imm(3), imm(8), LocalIndex{1}}).operation, 0u);
  EXPECT_EQ(expression_key(add(loc(1), loc(2), 5)), expression_key(add(loc(1), loc(2), 6)));
  EXPECT_NE(expression_key(add(loc(1), loc(2), 5)), expression_key(add(loc(2), loc(1), 5)));
  EXPECT_FALSE(expression_key(ret()).has_key());
}

TEST(Liveness, LoopsAndWaits) {
  // Local 1 is defined before the loop and read in it; local 3 is a memory-range local.
  FrameDescription fr = frame(4, 0, 1);
  fr.memory_ranges = std::vector<MemoryRange>{{3, 1}};
  OptFunction f = block_form(
      {copy(imm(1), 1), jump(2), add(loc(1), loc(3), 2), branch(2, loc(2)), copy(loc(2), 0), ret()}, fr);
  auto domain = liveness::domain(f.cfg, f.frame);
  ASSERT_TRUE(domain.has_value());
  EXPECT_FALSE(domain->members.contains(3));
  liveness::Liveness live = liveness::compute(f.cfg, *domain);
  auto in = [&](std::size_t b) {
    std::vector<std::uint32_t> out;
    live.for_each_in(b, [&](std::uint32_t l) { out.push_back(l); });
    std::sort(out.begin(), out.end());
    return out;
  };
  EXPECT_EQ(in(0), (std::vector<std::uint32_t>{}));
  EXPECT_EQ(in(1), (std::vector<std::uint32_t>{1}));
  EXPECT_TRUE(live.out_contains(1, 1));
  EXPECT_TRUE(live.out_contains(1, 2));
  EXPECT_EQ(in(2), (std::vector<std::uint32_t>{2}));
}

TEST(Dominators, IntervalsAndUnreachedBlocks) {
  Cfg graph;
  graph.blocks.push_back(Block{{}, term::Branch{loc(0), false, bb(1), bb(2)}});
  graph.blocks.push_back(Block{{}, term::Jump{bb(3)}});
  graph.blocks.push_back(Block{{}, term::Jump{bb(3)}});
  graph.blocks.push_back(Block{{}, term::Return{}});
  graph.blocks.push_back(Block{{}, term::Jump{bb(3)}});
  dominators::DominatorInfo info = dominators::compute(graph);
  EXPECT_EQ(info.idom[3], bb(0));
  EXPECT_FALSE(info.idom[0].is_some());
  EXPECT_TRUE(info.dominates(bb(0), bb(3)));
  EXPECT_FALSE(info.dominates(bb(1), bb(3)));
  EXPECT_FALSE(info.intervals[4].reached);
  EXPECT_FALSE(info.dominates(bb(4), bb(3)));
  EXPECT_EQ(info.intervals[0].enter, 0u);
  EXPECT_EQ(info.intervals[0].exit, 4u);
}

TEST(Dominators, LongChainOfBranchesMeetingInOneBlock) {
  // if / elsif / ... with 3000 arms: condition 2k branches to body 2k+1 or the next condition; every body
  // jumps to the join block.
  constexpr std::uint32_t ARMS = 3000;
  constexpr std::uint32_t JOIN = 2 * ARMS;
  Cfg graph;
  for (std::uint32_t k = 0; k < ARMS; ++k) {
    std::uint32_t next = k + 1 < ARMS ? 2 * k + 2 : JOIN;
    graph.blocks.push_back(Block{{}, term::Branch{loc(0), false, bb(2 * k + 1), bb(next)}});
    graph.blocks.push_back(Block{{}, term::Jump{bb(JOIN)}});
  }
  graph.blocks.push_back(Block{{}, term::Return{}});
  dominators::DominatorInfo info = dominators::compute(graph);
  EXPECT_EQ(info.idom[JOIN], bb(0));
  for (std::uint32_t k = 0; k + 1 < ARMS; ++k) {
    EXPECT_EQ(info.idom[2 * k + 1], bb(2 * k));
    EXPECT_EQ(info.idom[2 * k + 2], bb(2 * k));
  }
  EXPECT_TRUE(info.dominates(bb(0), bb(JOIN)));
  EXPECT_TRUE(info.dominates(bb(10), bb(2 * ARMS - 1)));
  EXPECT_FALSE(info.dominates(bb(2), bb(JOIN)));
}

// 0 -> 1, 2; 1 -> 3, 4; 2 -> 3; 3 -> 4; 4 -> 5, 1; 5 returns, after a chain of `prefix` jumps from the
// entry. Block 4 is reached from 1 directly and from 0 through 2 and 3, so only 0 dominates it; the loop back
// to 1 changes nothing. Small graphs and large ones are solved by different algorithms.
void expect_join_dominated_by_the_fork(std::uint32_t prefix) {
  Cfg graph;
  for (std::uint32_t k = 0; k < prefix; ++k) graph.blocks.push_back(Block{{}, term::Jump{bb(k + 1)}});
  auto at = [&](std::uint32_t b) { return bb(prefix + b); };
  graph.blocks.push_back(Block{{}, term::Branch{loc(0), false, at(1), at(2)}});
  graph.blocks.push_back(Block{{}, term::Branch{loc(0), false, at(3), at(4)}});
  graph.blocks.push_back(Block{{}, term::Jump{at(3)}});
  graph.blocks.push_back(Block{{}, term::Jump{at(4)}});
  graph.blocks.push_back(Block{{}, term::Branch{loc(0), false, at(5), at(1)}});
  graph.blocks.push_back(Block{{}, term::Return{}});
  dominators::DominatorInfo info = dominators::compute(graph);
  if (prefix > 0) {
    EXPECT_EQ(info.idom[prefix], bb(prefix - 1));
  }
  for (std::uint32_t b : {1u, 2u, 3u, 4u}) EXPECT_EQ(info.idom[prefix + b], at(0)) << b;
  EXPECT_EQ(info.idom[prefix + 5], at(4));
  EXPECT_FALSE(info.dominates(at(1), at(4)));
  EXPECT_TRUE(info.dominates(at(4), at(5)));
  EXPECT_TRUE(info.dominates(bb(0), at(5)));
}

TEST(Dominators, JoinReachedAroundItsSemidominatorAndALoop) {
  expect_join_dominated_by_the_fork(0);
  expect_join_dominated_by_the_fork(2000);
}

TEST(DefUse, DominatedFlags) {
  // Param 0; local 1 written on both arms; local 2 written once before the branch; result 3.
  OptFunction f = block_form({copy(loc(0), 2), branch(4, loc(2)), copy(imm(1), 1), jump(5), copy(imm(2), 1),
                              add(loc(1), loc(2), 3), ret()},
                             frame(5, 1, 0));
  auto domain = liveness::domain(f.cfg, f.frame);
  dominators::DominatorInfo dom = dominators::compute(f.cfg);
  defuse::DefUse defs = defuse::build(f.cfg, f.frame, &*domain, dom);
  EXPECT_EQ(defs.definitions[1].state, defuse::DefState::Many);
  EXPECT_TRUE(defs.is_dominated(0));
  EXPECT_FALSE(defs.is_dominated(1));
  EXPECT_TRUE(defs.is_dominated(2));
  EXPECT_TRUE(defs.is_dominated(3));
  EXPECT_FALSE(defs.is_dominated(4));
  defuse::DefUse without = defuse::build(f.cfg, f.frame, nullptr, dom);
  EXPECT_FALSE(without.dominated.has_value());
}

TEST(DefUseDeath, TerminatorWriteIsAWait) {
  OptFunction f = block_form({ret()}, frame(1));
  EXPECT_DEATH(defuse::instruction_at(0, bb(0), f.cfg), "a write of a terminator is a `Wait`");
}

}  // namespace
}  // namespace optimize
