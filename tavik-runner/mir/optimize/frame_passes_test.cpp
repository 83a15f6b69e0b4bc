// Tests of frame compaction, region heads, reset removal, fusion and apply-binding.
#include <gtest/gtest.h>

#include "mir/optimize/apply_binding.h"
#include "mir/optimize/compact.h"
#include "mir/optimize/fuse.h"
#include "mir/optimize/heads.h"
#include "mir/optimize/resets.h"
#include "mir/optimize/test_support.h"

namespace optimize {
namespace {

using namespace testing;
using mir::Predefined1sTo1s;
using mir::SignalPropertyKind;

TEST(CompactFrame, DisjointTemporariesShareASlot) {
  // Parameters 0..1, result 2; temporaries 5 and 9 live in disjoint stretches.
  OptFunction f = block_form(
      {copy(loc(0), 5), copy(loc(5), 2), copy(loc(1), 9), add(loc(9), loc(2), 2), ret()}, frame(10, 2, 1));
  compact::CompactResult result = compact::compact_frame(f.cfg, f.frame);
  EXPECT_TRUE(result.renumbered);
  EXPECT_EQ(result.locals, 4u);
  EXPECT_EQ(
      f.cfg.blocks[0].instructions,
      (std::vector<Instruction>{copy(loc(0), 3), copy(loc(3), 2), copy(loc(1), 3), add(loc(3), loc(2), 2)}));
}

TEST(CompactFrame, ReadAndWriteAtOnePositionDoNotShare) {
  OptFunction f =
      block_form({copy(imm(1), 7), add(loc(7), imm(1), 8), copy(loc(8), 0), ret()}, frame(9, 0, 1));
  compact::CompactResult result = compact::compact_frame(f.cfg, f.frame);
  EXPECT_EQ(result.locals, 3u);
  EXPECT_EQ(f.cfg.blocks[0].instructions,
            (std::vector<Instruction>{copy(imm(1), 1), add(loc(1), imm(1), 2), copy(loc(2), 0)}));
}

TEST(CompactFrame, FixedRangesKeepTheirNumbers) {
  FrameDescription fr = frame(30, 2, 2);
  fr.memory_ranges = std::vector<MemoryRange>{{10, 10}};
  OptFunction f = block_form({copy(imm(1), 25), copy(loc(25), 2), ret()}, fr);
  compact::CompactResult result = compact::compact_frame(f.cfg, f.frame);
  EXPECT_EQ(result.locals, 20u);
  EXPECT_EQ(f.cfg.blocks[0].instructions, (std::vector<Instruction>{copy(imm(1), 4), copy(loc(4), 2)}));
}

TEST(CompactFrame, WithheldRangesChangeNothing) {
  FrameDescription fr = frame(9);
  fr.memory_ranges.reset();
  OptFunction f = block_form({copy(imm(1), 8), ret()}, fr);
  compact::CompactResult result = compact::compact_frame(f.cfg, f.frame);
  EXPECT_EQ(result.locals, 9u);
  EXPECT_FALSE(result.renumbered);
}

TEST(InsertHeads, StartLoopHeadsAndResumePoints) {
  ins::Wait wait;
  wait.resume = to(3);
  std::vector<Instruction> list = {copy(imm(1), 0), copy(imm(2), 1), wait, copy(imm(3), 2), jump(1), ret()};
  heads::insert_heads(list);
  EXPECT_EQ(list.size(), 9u);
  EXPECT_EQ(list[0], Instruction(ins::EnterNative{0}));
  EXPECT_EQ(list[2], Instruction(ins::EnterNative{1}));
  ins::Wait moved = list[4].as<ins::Wait>();
  EXPECT_EQ(moved.resume, to(5));
  EXPECT_EQ(list[5], Instruction(ins::EnterNative{2}));
  EXPECT_EQ(list[7], jump(2));
}

TEST(InsertHeads, ForwardBranchesMakeNoHead) {
  std::vector<Instruction> list = {branch(2, loc(0)), copy(imm(1), 1), ret()};
  heads::insert_heads(list);
  EXPECT_EQ(list, (std::vector<Instruction>{ins::EnterNative{0}, branch(3, loc(0)), copy(imm(1), 1), ret()}));
  std::vector<Instruction> empty;
  heads::insert_heads(empty);
  EXPECT_TRUE(empty.empty());
}

TEST(FoldConstantBranches, DecidesByTheImmediate) {
  Cfg graph;
  graph.blocks.push_back(Block{{}, term::Branch{imm(0), false, bb(1), bb(2)}});
  graph.blocks.push_back(Block{{}, term::Branch{imm(0), true, bb(1), bb(2)}});
  graph.blocks.push_back(Block{{}, term::Branch{loc(0), false, bb(0), bb(0)}});
  graph.blocks.push_back(Block{{}, term::Branch{loc(0), false, bb(0), bb(1)}});
  EXPECT_TRUE(fold_constant_branches(graph));
  EXPECT_EQ(graph.blocks[0].terminator, mir::Terminator(term::Jump{bb(2)}));
  EXPECT_EQ(graph.blocks[1].terminator, mir::Terminator(term::Jump{bb(1)}));
  EXPECT_EQ(graph.blocks[2].terminator, mir::Terminator(term::Jump{bb(0)}));
  EXPECT_TRUE(graph.blocks[3].terminator.is<term::Branch>());
}

TEST(RemoveResets, KeepsOnlyResetsAfterTemporaryStackUse) {
  Instruction reset = ins::ResetTsp{};
  Instruction on_stack =
      ins::CreateScalarLayout{imm(0), imm(1), imm(1), {}, mir::Storage::temp_stack(false), LocalIndex{3}};
  Instruction on_frame = ins::CreateScalarLayout{
      imm(0), imm(1), imm(1), {}, mir::Storage::call_stack(LocalIndex{4}), LocalIndex{3}};
  Cfg graph;
  graph.blocks.push_back(Block{{call(1), reset, reset}, term::Jump{bb(1)}});
  graph.blocks.push_back(Block{{reset, on_frame, reset, on_stack, reset}, term::Return{}});
  EXPECT_TRUE(resets::remove_resets(graph));
  EXPECT_EQ(graph.blocks[0].instructions, (std::vector<Instruction>{call(1), reset}));
  EXPECT_EQ(graph.blocks[1].instructions, (std::vector<Instruction>{on_frame, on_stack, reset}));
}

TEST(RemoveResets, DirtyLoopHead) {
  Instruction reset = ins::ResetTsp{};
  Cfg graph;
  graph.blocks.push_back(Block{{}, term::Jump{bb(1)}});
  graph.blocks.push_back(Block{{reset}, term::Jump{bb(2)}});
  graph.blocks.push_back(Block{{call(0)}, term::Branch{loc(0), false, bb(1), bb(3)}});
  graph.blocks.push_back(Block{{}, term::Return{}});
  EXPECT_FALSE(resets::remove_resets(graph));
}

// The checks of a parameter and an element lookup in a loop leave the temporary stack as it is: the
// loop's resets go; a call in the loop keeps the one after it.
TEST(RemoveResets, ChecksAndElementLookupsLeaveTheStackClean) {
  Instruction reset = ins::ResetTsp{};
  mir::SiteId site = mir::SiteId::from_index(2);
  Instruction match = ins::CheckElementMatch{imm(9), loc(2), site};
  Instruction in_subtype =
      ins::CheckCompositeSubtype{mir::CompositeSource{loc(1), loc(2)}, imm(9), true, site};
  Instruction lookup = ins::IndexLookup{mir::CompositeSource{loc(1), loc(2)}, loc(3), site,
                                        mir::CompositeTarget{LocalIndex{4}, LocalIndex{5}}};
  Cfg graph;
  graph.blocks.push_back(Block{{match, in_subtype}, term::Jump{bb(1)}});
  graph.blocks.push_back(Block{{lookup, reset, reset}, term::Branch{loc(0), false, bb(1), bb(2)}});
  graph.blocks.push_back(Block{{lookup, call(0), reset}, term::Return{}});
  EXPECT_TRUE(resets::remove_resets(graph));
  EXPECT_EQ(graph.blocks[1].instructions, (std::vector<Instruction>{lookup}));
  EXPECT_EQ(graph.blocks[2].instructions, (std::vector<Instruction>{lookup, call(0), reset}));
}

TEST(Fuse, PairsAndTargets) {
  auto property = [](ScalarSource signal, std::uint32_t result) {
    return Instruction(ins::SignalPropertyScalar{signal, SignalPropertyKind::HasEvent, LocalIndex{result}});
  };
  std::vector<Instruction> list = {
      ins::SignalIdLookupScalar{imm(4), LocalIndex{0}},
      property(loc(0), 1),
      branch(5, loc(1)),
      ins::CallPredefined1sTo1s{Predefined1sTo1s::BooleanNot, loc(1), LocalIndex{7}},
      branch(5, loc(8)),
      ret()};
  EXPECT_TRUE(fuse::fuse(list));
  EXPECT_EQ(
      list,
      (std::vector<Instruction>{
          ins::SignalPropertyScoped{imm(4), LocalIndex{0}, SignalPropertyKind::HasEvent, LocalIndex{1}},
          branch(4, loc(1)), ins::CallPredefined1sTo1s{Predefined1sTo1s::BooleanNot, loc(1), LocalIndex{7}},
          branch(4, loc(8)), ret()}));
}

// The load of an ID from an element of an ID view: the lookup's address (local 5) and layout (local 4)
// are dead once the load and the next write have run, so the pair reads the element as one scalar lookup;
// a later read of either, a branch before the write, or a result the frame may address keeps the pair.
TEST(Fuse, ElementLoadWithDeadResultsBecomesAScalarLookup) {
  mir::SiteId site = mir::SiteId::from_index(3);
  Instruction lookup = ins::IndexLookup{mir::CompositeSource{loc(1), loc(2)}, loc(3), site,
                                        mir::CompositeTarget{LocalIndex{5}, LocalIndex{4}}};
  Instruction load = ins::Load{loc(5), mir::AccessType::U32, LocalIndex{4}};
  Instruction value = ins::SignalPropertyScalar{loc(4), SignalPropertyKind::Value, LocalIndex{5}};
  Instruction scalar = ins::IndexLookupScalar{mir::CompositeSource{loc(1), loc(2)}, loc(3),
                                              mir::AccessType::U32, site, LocalIndex{4}};
  const std::optional<std::vector<optimize::MemoryRange>> none_addressable =
      std::vector<optimize::MemoryRange>{};
  std::vector<Instruction> list = {lookup, load, value, ret()};
  EXPECT_TRUE(fuse::fuse(list, none_addressable));
  EXPECT_EQ(list, (std::vector<Instruction>{scalar, value, ret()}));
  struct Case {
    const char* what;
    std::vector<Instruction> list;
    std::optional<std::vector<optimize::MemoryRange>> ranges;
  };
  Instruction reads_address = ins::SignalPropertyScalar{loc(5), SignalPropertyKind::Value, LocalIndex{6}};
  const Case kept[] = {
      {"the address is read after the load", {lookup, load, reads_address, value, ret()}, none_addressable},
      {"a branch comes before the address is written",
       {lookup, load, branch(0, loc(4)), value, ret()},
       none_addressable},
      {"every local may be addressed", {lookup, load, value, ret()}, std::nullopt},
      {"the address is a local the frame may address",
       {lookup, load, value, ret()},
       std::vector<optimize::MemoryRange>{{5, 1}}},
  };
  for (const Case& c : kept) {
    std::vector<Instruction> copy = c.list;
    EXPECT_FALSE(fuse::fuse(copy, c.ranges)) << c.what;
    EXPECT_EQ(copy, c.list) << c.what;
  }
}

TEST(Fuse, TargetedSecondIsNotFused) {
  // A target on the first of the pair still allows the fusion.
  std::vector<Instruction> list = {
      jump(1), ins::CallPredefined1sTo1s{Predefined1sTo1s::BooleanNot, loc(0), LocalIndex{7}},
      branch(0, loc(7)), ret()};
  EXPECT_TRUE(fuse::fuse(list));
  EXPECT_EQ(list,
            (std::vector<Instruction>{
                jump(1), ins::BranchOn1s{Predefined1sTo1s::BooleanNot, false, loc(0), LocalIndex{7}, to(0)},
                ret()}));
  std::vector<Instruction> guarded = {
      ins::CallPredefined1sTo1s{Predefined1sTo1s::BooleanNot, loc(0), LocalIndex{7}}, branch(0, loc(7)),
      jump(1)};
  EXPECT_FALSE(fuse::fuse(guarded));
}

// A driver lookup moves down to the schedule on its result when nothing between touches the result's
// locals, and stays where it is otherwise.
TEST(Fuse, DriverLookupJoinsTheScheduleOnItsResult) {
  const mir::CompositeTarget view{LocalIndex{0}, LocalIndex{1}};
  const mir::CompositeSource read_view{loc(0), loc(1)};
  const Instruction lookup = ins::DriverIdLookup{imm(4), view, std::nullopt};
  auto schedule = [&](mir::CompositeSource target) {
    return Instruction(ins::ScheduleTransactions{target,
                                                 {{loc(2), loc(3), imm(0)}},
                                                 mir::DelayMechanism::inertial(),
                                                 std::nullopt,
                                                 mir::SiteId::from_index(7)});
  };
  const Instruction fused = ins::ScheduleTransactionsScoped{imm(4),
                                                            view,
                                                            {{loc(2), loc(3), imm(0)}},
                                                            mir::DelayMechanism::inertial(),
                                                            std::nullopt,
                                                            mir::SiteId::from_index(7)};
  const Instruction scalar_lookup = ins::DriverIdLookupScalar{imm(5), LocalIndex{6}};
  const Instruction scalar_schedule = ins::ScheduleTransactionsScalar{
      loc(6), {{loc(2), imm(0)}}, mir::DelayMechanism::transport(), mir::SiteId::from_index(8)};
  const Instruction scalar_fused = ins::ScheduleTransactionsScalarScoped{imm(5),
                                                                         LocalIndex{6},
                                                                         {{loc(2), imm(0)}},
                                                                         mir::DelayMechanism::transport(),
                                                                         mir::SiteId::from_index(8)};
  struct Case {
    const char* name;
    std::vector<Instruction> list;
    std::vector<Instruction> expected;
  };
  const std::vector<Case> cases = {
      {"past unrelated code",
       {lookup, copy(imm(1), 2), copy(imm(2), 3), schedule(read_view), ret()},
       {copy(imm(1), 2), copy(imm(2), 3), fused, ret()}},
      {"view read between",
       {lookup, copy(loc(1), 2), schedule(read_view), ret()},
       {lookup, copy(loc(1), 2), schedule(read_view), ret()}},
      {"view written between",
       {lookup, copy(imm(1), 0), schedule(read_view), ret()},
       {lookup, copy(imm(1), 0), schedule(read_view), ret()}},
      {"another view",
       {lookup, schedule(mir::CompositeSource{loc(1), loc(0)}), ret()},
       {lookup, schedule(mir::CompositeSource{loc(1), loc(0)}), ret()}},
      {"a branch between",
       {lookup, branch(3, loc(5)), schedule(read_view), ret()},
       {lookup, branch(3, loc(5)), schedule(read_view), ret()}},
      {"a target between",
       {lookup, jump(2), schedule(read_view), ret()},
       {lookup, jump(2), schedule(read_view), ret()}},
      {"a scalar driver",
       {scalar_lookup, copy(imm(1), 2), scalar_schedule, ret()},
       {copy(imm(1), 2), scalar_fused, ret()}},
      {"a scalar driver read between",
       {scalar_lookup, copy(loc(6), 2), scalar_schedule, ret()},
       {scalar_lookup, copy(loc(6), 2), scalar_schedule, ret()}},
  };
  for (const Case& c : cases) {
    std::vector<Instruction> list = c.list;
    bool changed = fuse::fuse(list);
    EXPECT_EQ(changed, list.size() < c.list.size()) << c.name;
    EXPECT_EQ(list, c.expected) << c.name;
  }
}

Instruction constant_lookup(std::uint32_t id, std::uint32_t result) {
  return ins::ConstantLookupScalar{imm(~id), LocalIndex{result}};
}

TEST(ApplyBinding, ReplacesBoundLookups) {
  Binding binding;
  binding.constants[3] = 42;
  binding.signals[5] = 1;
  Instruction lookup = ins::SignalIdLookupScalar{imm(~5u), LocalIndex{1}};
  Instruction last_event = ins::SignalPropertyScalar{loc(2), SignalPropertyKind::LastEvent, LocalIndex{5}};
  OptFunction f = block_form({constant_lookup(3, 0), constant_lookup(4, 6), lookup, copy(loc(1), 2),
                              ins::SignalPropertyScalar{loc(2), SignalPropertyKind::Value, LocalIndex{3}},
                              ins::SignalPropertyScalar{loc(2), SignalPropertyKind::HasEvent, LocalIndex{4}},
                              last_event, branch(8, loc(4)), ret()},
                             frame(7));
  apply_binding::BindingUses uses = apply_binding::binding_uses(f.cfg, f.frame);
  EXPECT_EQ(uses.constants, (std::vector<std::uint32_t>{3, 4}));
  EXPECT_EQ(uses.signals, (std::vector<std::uint32_t>{5}));
  apply_binding::apply_binding(f.cfg, binding, f.frame, false);
  EXPECT_EQ(f.cfg.blocks[0].instructions,
            (std::vector<Instruction>{copy(imm(42), 0), constant_lookup(4, 6), lookup, copy(loc(1), 2),
                                      copy(imm(1), 3), copy(imm(0), 4), last_event}));
  EXPECT_EQ(f.cfg.blocks[0].terminator.as<term::Branch>().condition, imm(0));
}

Instruction greater(ScalarSource lhs, ScalarSource rhs, std::uint32_t result) {
  return ins::CallPredefined2sTo1s{mir::Predefined2sTo1s::IntegerGreater, lhs, rhs, LocalIndex{result}};
}

TEST(ApplyBinding, DecidingConstants) {
  Instruction value = ins::SignalPropertyScalar{loc(5), SignalPropertyKind::Value, LocalIndex{1}};
  struct Case {
    const char* name;
    std::vector<Instruction> list;
    std::vector<std::uint32_t> deciding;
  };
  const Case cases[] = {
      {"a constant against an immediate",
       {constant_lookup(3, 0), greater(loc(0), imm(4), 2), branch(3, loc(2)), ret()},
       {3}},
      {"two constants through a copy",
       {constant_lookup(3, 0), constant_lookup(4, 1), copy(loc(1), 3), greater(loc(0), loc(3), 2),
        branch(5, loc(2)), ret()},
       {3, 4}},
      {"a constant against a signal value",
       {constant_lookup(3, 0), value, greater(loc(0), loc(1), 2), branch(4, loc(2)), ret()},
       {}},
      {"a constant against a local written twice, as a loop's index",
       {copy(imm(0), 1), constant_lookup(3, 0), copy(imm(2), 1), greater(loc(0), loc(1), 2),
        branch(5, loc(2)), ret()},
       {}},
      {"a constant that only feeds data beside one that decides",
       {constant_lookup(5, 4), constant_lookup(3, 0), greater(loc(0), imm(4), 2), branch(4, loc(2)), ret()},
       {3}},
  };
  for (const Case& c : cases) {
    OptFunction f = block_form(c.list, frame(6));
    EXPECT_EQ(apply_binding::deciding_constants(f.cfg, f.frame), c.deciding) << c.name;
  }
}

TEST(ApplyBinding, CheckModeAddsFacts) {
  Binding binding;
  binding.constants[3] = 42;
  OptFunction f = block_form({constant_lookup(3, 0), ret()}, frame(1));
  apply_binding::apply_binding(f.cfg, binding, f.frame, true);
  EXPECT_EQ(f.cfg.blocks[0].instructions,
            (std::vector<Instruction>{constant_lookup(3, 0),
                                      ins::CheckFact{loc(0), imm(42), mir::BindingFact::ConstantValue}}));
}

}  // namespace
}  // namespace optimize
