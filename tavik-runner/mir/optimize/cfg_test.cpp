// Tests of the block form, the graph passes and the layout.
#include <gtest/gtest.h>

#include "mir/optimize/cfg_passes.h"
#include "mir/optimize/layout.h"
#include "mir/optimize/test_support.h"

namespace optimize {
namespace {

using namespace testing;

Block block(std::vector<Instruction> instructions, mir::Terminator terminator) {
  return Block{std::move(instructions), std::move(terminator)};
}

TEST(CfgBuild, OpenEndGetsAnInvalidBlock) {
  std::vector<Instruction> list = {copy(imm(1), 0), branch(3, loc(0)), copy(imm(2), 1), copy(imm(3), 2)};
  Cfg graph = cfg::build_cfg(list);
  EXPECT_TRUE(list.empty());
  ASSERT_EQ(graph.blocks.size(), 4u);
  EXPECT_EQ(graph.blocks[0].instructions, (std::vector<Instruction>{copy(imm(1), 0)}));
  EXPECT_EQ(graph.blocks[0].terminator, mir::Terminator(term::Branch{loc(0), false, bb(2), bb(1)}));
  EXPECT_EQ(graph.blocks[1].terminator, mir::Terminator(term::Jump{bb(2)}));
  EXPECT_EQ(graph.blocks[2].terminator, mir::Terminator(term::Jump{bb(3)}));
  EXPECT_TRUE(graph.blocks[3].instructions.empty());
  EXPECT_TRUE(graph.blocks[3].terminator.is<term::Invalid>());
}

TEST(CfgBuild, LastBranchFallsToTheEndBlock) {
  std::vector<Instruction> list = {branch(0, loc(0))};
  Cfg graph = cfg::build_cfg(list);
  ASSERT_EQ(graph.blocks.size(), 2u);
  EXPECT_EQ(graph.blocks[0].terminator, mir::Terminator(term::Branch{loc(0), false, bb(0), bb(1)}));
  EXPECT_TRUE(graph.blocks[1].terminator.is<term::Invalid>());
}

TEST(CfgBuild, WaitWithoutResumeContinuesAtTheNextBlock) {
  ins::Wait wait;
  wait.wait_site = mir::WaitSiteId::from_index(3);
  std::vector<Instruction> list = {wait, ret()};
  Cfg graph = cfg::build_cfg(list);
  ASSERT_EQ(graph.blocks.size(), 2u);
  auto& w = graph.blocks[0].terminator.as<term::Wait>();
  EXPECT_EQ(w.resume, bb(1));
  EXPECT_FALSE(w.wait.resume.has_value());
}

TEST(CfgBuild, CombinedFormsSplit) {
  std::vector<Instruction> list = {
      ins::BranchOn1s{mir::Predefined1sTo1s::BooleanNot, true, loc(0), LocalIndex{1}, to(2)}, copy(imm(0), 2),
      ins::SignalPropertyScoped{imm(5), LocalIndex{3}, mir::SignalPropertyKind::HasEvent, LocalIndex{4}},
      ret()};
  Cfg graph = cfg::build_cfg(list);
  ASSERT_EQ(graph.blocks.size(), 3u);
  EXPECT_EQ(graph.blocks[0].instructions, (std::vector<Instruction>{ins::CallPredefined1sTo1s{
                                              mir::Predefined1sTo1s::BooleanNot, loc(0), LocalIndex{1}}}));
  EXPECT_EQ(graph.blocks[0].terminator, mir::Terminator(term::Branch{loc(1), true, bb(2), bb(1)}));
  EXPECT_EQ(graph.blocks[2].instructions,
            (std::vector<Instruction>{
                ins::SignalIdLookupScalar{imm(5), LocalIndex{3}},
                ins::SignalPropertyScalar{loc(3), mir::SignalPropertyKind::HasEvent, LocalIndex{4}}}));
}

TEST(CfgBuild, BlocksOfInstructions) {
  std::vector<Instruction> list = {copy(imm(1), 0), jump(3), copy(imm(2), 1), ret()};
  EXPECT_EQ(cfg::instruction_blocks(list), (std::vector<BlockId>{bb(0), bb(0), bb(1), bb(2)}));
  EXPECT_EQ(cfg::block_starts(list), (std::vector<bool>{true, false, true, true, true}));
}

TEST(CfgWalk, SelfLoopsAreBackEdges) {
  Cfg graph;
  graph.blocks.push_back(block({}, term::Jump{bb(1)}));
  graph.blocks.push_back(block({}, term::Branch{loc(0), false, bb(1), bb(1)}));
  graph.blocks.push_back(block({}, term::Return{}));
  cfg::DepthFirst walk = cfg::depth_first(graph);
  EXPECT_EQ(walk.post_order, (std::vector<BlockId>{bb(1), bb(0)}));
  using Edge = std::pair<BlockId, BlockId>;
  EXPECT_EQ(walk.back_edges, (std::vector<Edge>{{bb(1), bb(1)}, {bb(1), bb(1)}}));
}

TEST(CfgPasses, RemoveUnreachableRenumbers) {
  Cfg graph;
  graph.blocks.push_back(block({}, term::Jump{bb(2)}));
  graph.blocks.push_back(block({copy(imm(9), 0)}, term::Return{}));
  graph.blocks.push_back(block({copy(imm(1), 0)}, term::Return{}));
  EXPECT_TRUE(cfg::remove_unreachable(graph));
  ASSERT_EQ(graph.blocks.size(), 2u);
  EXPECT_EQ(graph.blocks[0].terminator, mir::Terminator(term::Jump{bb(1)}));
  EXPECT_EQ(graph.blocks[1].instructions, (std::vector<Instruction>{copy(imm(1), 0)}));
  EXPECT_FALSE(cfg::remove_unreachable(graph));
}

TEST(CfgPasses, MergeCollapsesAChainIntoTheEntry) {
  Cfg graph;
  graph.blocks.push_back(block({copy(imm(1), 0)}, term::Jump{bb(1)}));
  graph.blocks.push_back(block({copy(imm(2), 1)}, term::Jump{bb(2)}));
  graph.blocks.push_back(block({copy(imm(3), 2)}, term::Jump{bb(3)}));
  graph.blocks.push_back(block({}, term::Return{}));
  EXPECT_TRUE(cfg::merge_blocks(graph));
  ASSERT_EQ(graph.blocks.size(), 1u);
  EXPECT_EQ(graph.blocks[0].instructions,
            (std::vector<Instruction>{copy(imm(1), 0), copy(imm(2), 1), copy(imm(3), 2)}));
  EXPECT_TRUE(graph.blocks[0].terminator.is<term::Return>());
}

TEST(CfgPasses, MergeKeepsSelfLoopsAndTheEntry) {
  Cfg graph;
  graph.blocks.push_back(block({}, term::Jump{bb(1)}));
  graph.blocks.push_back(block({copy(imm(1), 0)}, term::Branch{loc(0), false, bb(1), bb(2)}));
  graph.blocks.push_back(block({}, term::Jump{bb(0)}));
  EXPECT_FALSE(cfg::merge_blocks(graph));
  EXPECT_EQ(graph.blocks.size(), 3u);
}

TEST(CfgPasses, ThreadJumpsResolvesCyclesAndEqualTargets) {
  Cfg graph;
  graph.blocks.push_back(block({}, term::Branch{loc(0), false, bb(1), bb(3)}));
  graph.blocks.push_back(block({}, term::Jump{bb(2)}));
  graph.blocks.push_back(block({}, term::Jump{bb(1)}));
  graph.blocks.push_back(block({}, term::Jump{bb(4)}));
  graph.blocks.push_back(block({}, term::Jump{bb(1)}));
  EXPECT_TRUE(cfg::thread_jumps(graph));
  // 1 -> 2 -> 1 closes a cycle detected at 1; 3 -> 4 -> 1 resolves there too.
  EXPECT_EQ(graph.blocks[0].terminator, mir::Terminator(term::Jump{bb(1)}));
  EXPECT_EQ(graph.blocks[2].terminator, mir::Terminator(term::Jump{bb(1)}));
  EXPECT_EQ(graph.blocks[1].terminator, mir::Terminator(term::Jump{bb(1)}));
}

TEST(CfgLayout, BranchToTheNextBlockIsInverted) {
  Cfg graph;
  graph.blocks.push_back(block({}, term::Branch{loc(0), false, bb(1), bb(2)}));
  graph.blocks.push_back(block({copy(imm(1), 1)}, term::Return{}));
  graph.blocks.push_back(block({copy(imm(2), 1)}, term::Return{}));
  std::vector<Instruction> out;
  cfg::layout(graph, out);
  // Reverse post-order places 2 right after 0, so the Branch keeps its sense and falls through to 2.
  EXPECT_EQ(out,
            (std::vector<Instruction>{branch(3, loc(0)), copy(imm(2), 1), ret(), copy(imm(1), 1), ret()}));
  EXPECT_TRUE(graph.blocks.empty());
}

TEST(CfgLayout, EqualTargetsNeedNoJump) {
  Cfg graph;
  graph.blocks.push_back(Block{{}, term::Branch{loc(0), true, bb(1), bb(1)}});
  graph.blocks.push_back(Block{{}, term::Return{}});
  std::vector<Instruction> out;
  cfg::layout(graph, out);
  EXPECT_EQ(out, (std::vector<Instruction>{branch(1, loc(0), true), ret()}));
}

TEST(CfgLayout, LoopBodyFollowsItsHeader) {
  // 0 -> 1 (header); 1 -> 3 (exit) or 2; 2 -> 4 -> 1; exit 3 returns.
  Cfg graph;
  graph.blocks.push_back(block({}, term::Jump{bb(1)}));
  graph.blocks.push_back(block({}, term::Branch{loc(0), false, bb(3), bb(2)}));
  graph.blocks.push_back(block({copy(imm(1), 1)}, term::Jump{bb(4)}));
  graph.blocks.push_back(block({}, term::Return{}));
  graph.blocks.push_back(block({copy(imm(2), 1)}, term::Jump{bb(1)}));
  EXPECT_EQ(cfg::layout_order(graph), (std::vector<BlockId>{bb(0), bb(1), bb(2), bb(4), bb(3)}));
}

TEST(CfgLayout, EntryPrefixFollowsEmptyJumps) {
  Cfg graph;
  graph.blocks.push_back(block({}, term::Jump{bb(1)}));
  graph.blocks.push_back(block({copy(imm(1), 0)}, term::Jump{bb(2)}));
  graph.blocks.push_back(block({}, term::Return{}));
  EXPECT_EQ(cfg::entry_prefix(graph), (std::vector<BlockId>{bb(0), bb(1)}));
}

}  // namespace
}  // namespace optimize
