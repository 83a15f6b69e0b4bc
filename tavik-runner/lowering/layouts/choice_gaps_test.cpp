#include "lowering/layouts/choice_gaps.h"

#include <gtest/gtest.h>

#include "lowering/environment/analysed_design_test_support.h"

namespace lowering::layouts {
namespace {

using mir::ScalarSource;

ChoiceGap gap(std::int64_t low, std::int64_t high) {
  return {ScalarSource::immediate(static_cast<std::uint64_t>(low)),
          ScalarSource::immediate(static_cast<std::uint64_t>(high))};
}

TEST(ChoiceGaps, GapsBetweenAndAroundTheChoices) {
  const CoveredRange covered[] = {{8, 9}, {3, 5}};
  std::vector<ChoiceGap> expected = {gap(0, 2), gap(6, 7), gap(10, 10)};
  EXPECT_EQ(choice_gaps(covered, ScalarSource::immediate(0), ScalarSource::immediate(10)), expected);
}

TEST(ChoiceGaps, AWholeCoverLeavesTwoNullGaps) {
  const CoveredRange covered[] = {{0, 10}};
  std::vector<ChoiceGap> expected = {gap(0, -1), gap(11, 10)};
  EXPECT_EQ(choice_gaps(covered, ScalarSource::immediate(0), ScalarSource::immediate(10)), expected);
}

TEST(ChoiceGaps, TheExtremeValuesDoNotWrap) {
  const CoveredRange covered[] = {{INT64_MIN, -1}, {1, INT64_MAX}};
  std::vector<ChoiceGap> expected = {gap(0, 0)};
  ScalarSource start = ScalarSource::immediate(static_cast<std::uint64_t>(INT64_MIN));
  ScalarSource end = ScalarSource::immediate(static_cast<std::uint64_t>(INT64_MAX));
  EXPECT_EQ(choice_gaps(covered, start, end), expected);
  // A run-time start keeps its operand.
  const CoveredRange middle[] = {{4, 6}};
  ScalarSource local = ScalarSource::local(mir::LocalIndex{3});
  EXPECT_EQ(choice_gaps(middle, local, end)[0].low, local);
}

TEST(RecordElement, PositionsInTheRecord) {
  environment::testing::AnalysedDesign design(
      "package p is type r is record a : bit; b, c : integer; end record; end;\n");
  using vhdl_ast::NodeKind;
  auto position = record_element(design.store(), design.find(NodeKind::ElementDeclaration, "c"));
  ASSERT_TRUE(position.ok()) << position.error().message;
  EXPECT_EQ(*position, 2u);
  auto type = record_element(design.store(), design.find(NodeKind::TypeDeclaration, "r"));
  ASSERT_FALSE(type.ok());
  EXPECT_NE(type.error().message.find("is no record element declaration"), std::string::npos);
}

}  // namespace
}  // namespace lowering::layouts
