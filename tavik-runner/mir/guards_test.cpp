// Tests of the wake-guard analysis of process code.
#include "mir/guards.h"

#include <gtest/gtest.h>

#include "mir/optimize/test_support.h"

namespace mir::guards {
namespace {

using namespace optimize::testing;
using Tag = PathValue::Tag;

Instruction schedule() {
  return ins::ScheduleTransactionsScalar{imm(1), {{imm(0), imm(0)}}, DelayMechanism::inertial(), {}};
}
Instruction wait_at(std::uint32_t resume) {
  ins::Wait wait;
  wait.resume = to(resume);
  return wait;
}

AnalysisContext context_of(std::vector<Instruction> code, std::uint32_t locals) {
  optimize::FrameDescription frame = optimize::testing::frame(locals);
  return AnalysisContext::prepare(std::move(code), frame);
}

TEST(WakeGuards, ClockedProcessGuardsOnTheEvent) {
  AnalysisContext context =
      context_of({ins::SignalIdLookupScalar{imm(~3u), LocalIndex{0}},
                  ins::SignalPropertyScalar{loc(0), SignalPropertyKind::HasEvent, LocalIndex{1}},
                  branch(5, loc(1), true), schedule(), jump(5), wait_at(0)},
                 2);
  GuardResult result = analyze_guards(context, 5, 0);
  ASSERT_TRUE(std::holds_alternative<std::vector<Literals>>(result));
  auto& paths = std::get<std::vector<Literals>>(result);
  ASSERT_EQ(paths.size(), 1u);
  ASSERT_EQ(paths[0].size(), 1u);
  EXPECT_EQ(paths[0][0].kind, 0);
  EXPECT_TRUE(paths[0][0].polarity);
  EXPECT_EQ(paths[0][0].value,
            (PathValue{Tag::Property, static_cast<std::uint8_t>(SignalPropertyKind::HasEvent), 3, {}, {}}));
}

TEST(WakeGuards, LoopAndProcessData) {
  AnalysisContext looping = context_of({copy(imm(1), 0), jump(0)}, 1);
  EXPECT_EQ(std::get<NoTemplateReason>(analyze_guards(looping, 5, 0)), NoTemplateReason::Loop);
  AnalysisContext stores_back = context_of(
      {ins::LoadProcessData{LocalIndex{0}, 2}, ins::StoreProcessData{LocalIndex{0}, 2}, wait_at(0)}, 2);
  GuardResult result = analyze_guards(stores_back, 2, 0);
  ASSERT_TRUE(std::holds_alternative<std::vector<Literals>>(result));
  // Nothing observable happens before the same wait and no live local was written: the path is dropped.
  EXPECT_TRUE(std::get<std::vector<Literals>>(result).empty());
}

TEST(WakeGuards, CallDepthStops) {
  FunctionId self = FunctionId::from_index(7);
  auto code = std::make_shared<const std::vector<Instruction>>(
      std::vector<Instruction>{ins::Call{imm(self.value), {}, {}, std::nullopt}, ret()});
  AnalysisContext context = context_of({ins::Call{imm(self.value), {}, {}, std::nullopt}, wait_at(0)}, 1);
  context.callee_code = [&](FunctionId) {
    return std::optional<CalleeCode>(CalleeCode{code, 0, 0, 0, false, true});
  };
  EXPECT_EQ(std::get<NoTemplateReason>(analyze_guards(context, 1, 0)), NoTemplateReason::CallDepth);
}

TEST(WakeGuards, SymbolicCheckRecordsTheFailingSide) {
  AnalysisContext context =
      context_of({ins::SignalIdLookupScalar{imm(~3u), LocalIndex{0}},
                  ins::SignalPropertyScalar{loc(0), SignalPropertyKind::Value, LocalIndex{1}},
                  ins::CheckSubtype{loc(1), imm(99), {}}, schedule(), wait_at(0)},
                 2);
  auto paths = std::get<std::vector<Literals>>(analyze_guards(context, 4, 0));
  ASSERT_EQ(paths.size(), 2u);
  EXPECT_EQ(paths[0][0].kind, 1);
  EXPECT_FALSE(paths[0][0].polarity);
  EXPECT_TRUE(paths[1][0].polarity);
  EXPECT_EQ(paths[1][0].subtype, 99u);
}

TEST(WakeGuards, ValuesFoldOnlyInTheirDomain) {
  PathValue min = PathValue::constant(std::uint64_t{1} << 63);
  EXPECT_TRUE(unary_value(Predefined1sTo1s::IntegerNegation, min).is(Tag::Unary));
  EXPECT_EQ(unary_value(Predefined1sTo1s::IntegerNegation, PathValue::constant(5)),
            PathValue::constant(static_cast<std::uint64_t>(-5)));
  EXPECT_TRUE(binary_value(Predefined2sTo1s::IntegerDiv, PathValue::constant(1), PathValue::constant(0))
                  .is(Tag::Binary));
  EXPECT_TRUE(binary_value(Predefined2sTo1s::IntegerPlus, PathValue::unknown(), PathValue::constant(0))
                  .is(Tag::Unknown));
}

}  // namespace
}  // namespace mir::guards
