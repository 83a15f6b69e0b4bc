#include "lowering/context/outer_slots.h"

#include <gtest/gtest.h>

#include <memory>

#include "lowering/environment/analysed_design_test_support.h"

namespace lowering {
namespace {

using environment::testing::AnalysedDesign;
using vhdl_ast::NodeKind;

constexpr const char* FRAMES =
    "entity f is end;\n"
    "architecture a of f is\n"
    "  procedure top_level is\n"
    "    procedure inside_top is begin end;\n"
    "  begin end;\n"
    "  type counter is protected procedure add; end protected;\n"
    "  type counter is protected body\n"
    "    procedure add is\n"
    "      procedure add_one is begin end;\n"
    "    begin end;\n"
    "  end protected body;\n"
    "begin\n"
    "  p: process\n"
    "    procedure outer is\n"
    "      procedure middle is\n"
    "        procedure inner is begin end;\n"
    "      begin end;\n"
    "      procedure sibling is begin end;\n"
    "    begin end;\n"
    "    type box is protected procedure bump; end protected;\n"
    "    type box is protected body\n"
    "      procedure bump is\n"
    "        procedure bump_inner is begin end;\n"
    "      begin end;\n"
    "    end protected body;\n"
    "  begin\n"
    "    wait;\n"
    "  end process;\n"
    "end;\n";

AnalysedDesign& design() {
  static AnalysedDesign analysed(FRAMES);
  return analysed;
}

EntityRef body(std::string_view name) { return design().find(NodeKind::SubprogramBody, name); }

// One function lowering over the design, with ten locals taken.
class FrameLowering {
 public:
  FrameLowering()
      : module_(std::move(runtime::module::Module::create({})).value()),
        context_(design().store(), *module_),
        lowering_(context_, mir::FunctionId::from_index(1), 0, 0, 0) {
    lowering_.builder.locals = 10;
  }
  FunctionLowering& lowering() { return lowering_; }
  const std::vector<mir::Instruction>& instructions() { return lowering_.builder.instructions; }

 private:
  std::unique_ptr<runtime::module::Module> module_;
  LoweringContext context_;
  FunctionLowering lowering_;
};

ScalarValue local(std::uint32_t i) { return ScalarValue::local(mir::LocalIndex{i}); }
ScalarValue word(std::uint64_t w) { return ScalarValue::immediate(w); }

LoweredValue outer(std::uint32_t depth, LoweredValue value) {
  return lowered::Outer{depth, std::make_shared<const LoweredValue>(std::move(value))};
}

TEST(OuterSlots, FramesCountTheProcessesAndSubprogramsAroundABody) {
  ASSERT_EQ(design().diagnostic_count(), 0u);
  environment::NodeStore& store = design().store();
  EntityRef process = design().find(NodeKind::ProcessStatement, "p");
  EXPECT_EQ(enclosing_frame(store, body("top_level")).depth, 0u);
  EXPECT_EQ(enclosing_frame(store, body("inside_top")).owner, body("top_level"));
  EXPECT_EQ(enclosing_frame(store, body("inside_top")).depth, 1u);
  EXPECT_EQ(enclosing_frame(store, body("outer")).owner, process);
  EXPECT_EQ(enclosing_frame(store, body("outer")).depth, 1u);
  EXPECT_EQ(enclosing_frame(store, body("middle")).owner, body("outer"));
  EXPECT_EQ(enclosing_frame(store, body("inner")).depth, 3u);
  // A method of a protected type outside any frame is linked to its protected object only; a subprogram in
  // it is linked to the method.
  EXPECT_FALSE(enclosing_frame(store, body("add")).owner.is_set());
  EXPECT_EQ(enclosing_frame(store, body("add_one")).owner, body("add"));
  EXPECT_EQ(enclosing_frame(store, body("add_one")).depth, 1u);
  EXPECT_FALSE(enclosing_frame(store, body("add_one")).method);
  // A method of a protected type declared in a process is linked to the process's frame too.
  EXPECT_EQ(enclosing_frame(store, body("bump")).owner, process);
  EXPECT_TRUE(enclosing_frame(store, body("bump")).method);
  EXPECT_EQ(enclosing_frame(store, body("bump_inner")).owner, body("bump"));
  EXPECT_FALSE(enclosing_frame(store, body("bump_inner")).method);
  EXPECT_TRUE(lies_inside(store, body("bump_inner"), process));
  EXPECT_TRUE(lies_inside(store, body("inner"), process));
  EXPECT_TRUE(lies_inside(store, body("inner"), body("outer")));
  EXPECT_FALSE(lies_inside(store, body("sibling"), body("middle")));
  EXPECT_FALSE(lies_inside(store, body("outer"), body("outer")));
}

TEST(OuterSlots, TheCodeOfAPackageInstanceLiesInTheFrameOfItsInstantiation) {
  environment::NodeStore& store = design().store();
  EntityRef process = design().find(NodeKind::ProcessStatement, "p");
  // The architecture stands for the code of an instance whose instantiation lies in `sibling`.
  const InstanceHomes homes{{design().find(NodeKind::ArchitectureBody, "a"), body("sibling")}};
  EXPECT_FALSE(enclosing_frame(store, body("top_level")).owner.is_set());
  EXPECT_EQ(enclosing_frame(store, body("top_level"), homes).owner, body("outer"));
  EXPECT_EQ(enclosing_frame(store, body("top_level"), homes).depth, 2u);
  EXPECT_EQ(enclosing_frame(store, body("inside_top"), homes).depth, 3u);
  EXPECT_TRUE(lies_inside(store, body("top_level"), process, homes));
  EXPECT_FALSE(lies_inside(store, body("top_level"), process));
  // A method of a protected type of that code reaches the frame of the instantiation.
  EXPECT_EQ(enclosing_frame(store, body("add"), homes).owner, body("outer"));
  EXPECT_TRUE(enclosing_frame(store, body("add"), homes).method);
}

TEST(OuterSlots, AValueOfTheCurrentFrameComesBackWithoutCode) {
  FrameLowering f;
  LoweredValue value = lowered::Composite{local(5), local(6)};
  EXPECT_TRUE(std::holds_alternative<lowered::Composite>(outer_slot_address(f.lowering(), value)));
  EXPECT_TRUE(f.instructions().empty());
}

TEST(OuterSlots, OneLevelOutLoadsEachLocalFromTheLinkedFrame) {
  FrameLowering f;
  LoweredValue reached = outer_slot_address(f.lowering(), outer(1, lowered::Composite{local(5), word(64)}));
  ASSERT_EQ(f.instructions().size(), 2u);
  EXPECT_EQ(f.instructions()[0], mir::Instruction(mir::ins::OffsetPointer{local(0), word(40), {10}}));
  EXPECT_EQ(f.instructions()[1], mir::Instruction(mir::ins::Load{local(10), mir::AccessType::U64, {11}}));
  const auto& composite = std::get<lowered::Composite>(reached);
  EXPECT_EQ(composite.base, local(11));
  EXPECT_EQ(composite.layout, word(64));
}

TEST(OuterSlots, AScalarVariableOutsideIsTheWordOfItsSlot) {
  FrameLowering f;
  LoweredValue reached = outer_slot_address(f.lowering(), outer(1, lowered::Scalar{local(4), word(7)}));
  ASSERT_EQ(f.instructions().size(), 1u);
  EXPECT_EQ(f.instructions()[0], mir::Instruction(mir::ins::OffsetPointer{local(0), word(32), {10}}));
  const auto& at = std::get<lowered::At>(reached);
  EXPECT_EQ(at.address, local(10));
  EXPECT_EQ(at.subtype, word(7));
}

TEST(OuterSlots, ThreeLevelsOutFollowTwoLinksBeforeTheSlot) {
  FrameLowering f;
  LoweredValue reached = outer_slot_address(f.lowering(), outer(3, lowered::File{mir::LocalIndex{3}}));
  const std::vector<mir::Instruction> expected = {mir::ins::OffsetPointer{local(0), word(0), {10}},
                                                  mir::ins::Load{local(10), mir::AccessType::U64, {11}},
                                                  mir::ins::OffsetPointer{local(11), word(0), {12}},
                                                  mir::ins::Load{local(12), mir::AccessType::U64, {13}},
                                                  mir::ins::OffsetPointer{local(13), word(24), {14}},
                                                  mir::ins::Load{local(14), mir::AccessType::U64, {15}}};
  EXPECT_EQ(f.instructions(), expected);
  EXPECT_EQ(std::get<lowered::File>(reached).local.value, 15u);
}

TEST(OuterSlots, EnclosingBindingsEnterOneLevelFurtherOut) {
  FrameLowering f;
  EntityRef a = body("outer");
  EntityRef b = body("middle");
  Bindings enclosing;
  enclosing.emplace(a, lowered::Object{mir::LocalIndex{2}});
  enclosing.emplace(b, outer(1, lowered::Object{mir::LocalIndex{4}}));
  enter_enclosing_bindings(f.lowering(), enclosing);
  const auto& first = std::get<lowered::Outer>(f.lowering().bindings.at(a));
  EXPECT_EQ(first.depth, 1u);
  EXPECT_EQ(std::get<lowered::Object>(*first.slot).local.value, 2u);
  const auto& second = std::get<lowered::Outer>(f.lowering().bindings.at(b));
  EXPECT_EQ(second.depth, 2u);
  EXPECT_EQ(std::get<lowered::Object>(*second.slot).local.value, 4u);
  EXPECT_TRUE(std::holds_alternative<lowered::Object>(own_view(f.lowering().bindings.at(b))));
}

TEST(OuterSlots, TheLinkOfACallFollowsTheFramesToTheCalleesOwner) {
  EntityRef process = design().find(NodeKind::ProcessStatement, "p");
  {
    // A subprogram declared in the caller gets the caller's own frame.
    FrameLowering f;
    f.lowering().frame = process;
    EXPECT_EQ(static_link(f.lowering(), process), local(10));
    EXPECT_EQ(f.instructions(), std::vector<mir::Instruction>{mir::ins::LoadFramePointer{{10}}});
  }
  {
    // A sibling gets the caller's own link.
    FrameLowering f;
    f.lowering().frame = body("middle");
    EXPECT_EQ(static_link(f.lowering(), body("outer")), local(0));
    EXPECT_TRUE(f.instructions().empty());
  }
  {
    // Two levels out: one link load more.
    FrameLowering f;
    f.lowering().frame = body("inner");
    EXPECT_EQ(static_link(f.lowering(), body("outer")), local(11));
    EXPECT_EQ(f.instructions().size(), 2u);
  }
  {
    // A method finds its link after its protected object.
    FrameLowering f;
    f.lowering().frame = body("bump");
    EXPECT_EQ(static_link(f.lowering(), process), local(1));
    EXPECT_TRUE(f.instructions().empty());
  }
  {
    // A subprogram in a method loads the method's link from the method's frame.
    FrameLowering f;
    f.lowering().frame = body("bump_inner");
    EXPECT_EQ(static_link(f.lowering(), process), local(11));
    const std::vector<mir::Instruction> expected = {mir::ins::OffsetPointer{local(0), word(8), {10}},
                                                    mir::ins::Load{local(10), mir::AccessType::U64, {11}}};
    EXPECT_EQ(f.instructions(), expected);
  }
  {
    // Outside the owner's frame there is no link.
    FrameLowering f;
    f.lowering().frame = body("top_level");
    EXPECT_FALSE(static_link(f.lowering(), process).has_value());
  }
}

}  // namespace
}  // namespace lowering
