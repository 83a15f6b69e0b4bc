// Region selection: whether a region loops, and whether its weight pays for entering it.
#include "jit/region.h"

#include <gtest/gtest.h>

#include "jit/blocks.h"
#include "jit/jit_test_support.h"

namespace jit::test {
namespace {

using P = mir::Predefined2sTo1s;

Instruction addition() { return ins::CallPredefined2sTo1s{P::IntegerPlus, loc(0), imm(1), LocalIndex{0}}; }

Instruction timed_wait(std::uint32_t resume) {
  return ins::Wait{{mir::WaitTimeout{mir::WaitTimeout::Kind::Relative, imm(1000)}, std::nullopt},
                   mir::WaitSiteId::from_index(0),
                   site(),
                   label(resume)};
}

region::RegionDescription selected(runtime::module::Module& module, std::vector<Instruction> body) {
  std::uint32_t function = define(module, 0, 0, 2, std::move(body));
  blocks::DecodedFunction decoded = blocks::decode_function(module.functions.entry(function).code);
  std::optional<region::RegionDescription> region = region::select_region(decoded, 0, module);
  EXPECT_TRUE(region.has_value());
  return region.value_or(region::RegionDescription{});
}

// A head followed by `additions` additions, then a wait that resumes at the head: the region ends at the
// wait, so each entry runs the additions once.
std::vector<Instruction> straight(std::uint32_t additions) {
  std::vector<Instruction> body = {ins::EnterNative{0}};
  for (std::uint32_t i = 0; i < additions; ++i) body.push_back(addition());
  body.push_back(timed_wait(0));
  return body;
}

// The same additions in a loop that branches back to its head, then a wait.
std::vector<Instruction> looping(std::uint32_t additions) {
  std::vector<Instruction> body = {ins::CopyScalar{imm(0), LocalIndex{0}}, ins::EnterNative{0}};
  for (std::uint32_t i = 0; i < additions; ++i) body.push_back(addition());
  body.push_back(ins::BranchOn2s{P::IntegerEquality, true, loc(0), imm(100), LocalIndex{1}, label(1)});
  body.push_back(timed_wait(0));
  return body;
}

TEST(RegionSelection, StraightRegionsPayForTheirEntryOnlyWithMoreWeight) {
  runtime::testing::TestDesign design;
  struct Case {
    std::uint32_t additions;
    bool pays;
  };
  for (Case c : {Case{3, false}, Case{4, false}, Case{5, false}, Case{6, true}, Case{9, true}}) {
    SCOPED_TRACE(c.additions);
    region::RegionDescription region = selected(design.module(), straight(c.additions));
    EXPECT_FALSE(region.loops);
    EXPECT_EQ(region.weight, 4 * c.additions);
    EXPECT_EQ(region::pays_for_entry(region), c.pays);
  }
}

TEST(RegionSelection, LoopsPayForTheirEntryWithLessWeight) {
  runtime::testing::TestDesign design;
  struct Case {
    std::uint32_t additions;
    bool pays;
  };
  // The branch back to the head weighs as much as an addition.
  for (Case c : {Case{2, false}, Case{3, true}, Case{5, true}}) {
    SCOPED_TRACE(c.additions);
    region::RegionDescription region = selected(design.module(), looping(c.additions));
    EXPECT_TRUE(region.loops);
    EXPECT_EQ(region.weight, 4 * (c.additions + 1));
    EXPECT_EQ(region::pays_for_entry(region), c.pays);
  }
}

// A forward branch that skips part of the region is no loop.
TEST(RegionSelection, ForwardBranchesDoNotMakeALoop) {
  runtime::testing::TestDesign design;
  std::vector<Instruction> body = {
      ins::EnterNative{0}, ins::BranchOn2s{P::IntegerEquality, true, loc(0), imm(0), LocalIndex{1}, label(3)},
      addition(), addition(), timed_wait(0)};
  region::RegionDescription region = selected(design.module(), std::move(body));
  EXPECT_FALSE(region.loops);
}

}  // namespace
}  // namespace jit::test
