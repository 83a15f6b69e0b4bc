#include "vhdl/analyzer/eval/element_selection.h"

#include <gtest/gtest.h>

#include "vhdl/analyzer/eval/attribute_values.h"
#include "vhdl/analyzer/eval/evaluation_state.h"
#include "vhdl/analyzer/eval/value_test_support.h"

namespace vhdl_analyzer {
namespace {

using namespace test;

TEST(IndexedElement, OffsetsWithinTheIndexRange) {
  StaticValue x = integers({10, 20, 30, 40});
  EXPECT_EQ(indexed_element(x, range(1, 4), integer(2))->scalar().number(), 20);
  EXPECT_EQ(indexed_element(x, range(4, 1, false), integer(4))->scalar().number(), 10);
  EXPECT_EQ(indexed_element(x, range(1, 4), integer(5)).error(), StaticError::CheckFailed);
  EXPECT_EQ(indexed_element(x, range(4, 1, false), integer(5)).error(), StaticError::CheckFailed);
  EXPECT_EQ(indexed_element(integers({}), range(1, 0), integer(1)).error(), StaticError::CheckFailed);
  EXPECT_EQ(indexed_element(x, range(1, 8), integer(6)).error(), StaticError::NotStatic);
}

TEST(SliceValue, SelectsElementsInTheSameDirection) {
  ElementBudget budget;
  StaticValue x = integers({10, 20, 30, 40});
  EXPECT_TRUE(*slice_value(x, range(1, 4), range(2, 3), budget) == integers({20, 30}));
  EXPECT_EQ(slice_value(x, range(1, 4), range(3, 2), budget)->size(), 0u);
  EXPECT_EQ(slice_value(x, range(1, 4), range(9, 8), budget)->size(), 0u);
  EXPECT_EQ(slice_value(x, range(4, 1, false), range(1, 2), budget).error(), StaticError::NotStatic);
  EXPECT_EQ(slice_value(x, range(1, 4), range(3, 5), budget).error(), StaticError::CheckFailed);
  EXPECT_TRUE(slice_value(x, range(1, 4), range(1, 4), budget)->shares_storage_with(x));
}

TEST(RecordElement, ByDeclarationIndex) {
  StaticValue r = StaticValue::record({integer(1), string("ab")});
  EXPECT_TRUE(*record_element(r, 1) == string("ab"));
  EXPECT_EQ(record_element(r, 2).error(), StaticError::NotStatic);
  EXPECT_EQ(record_element(string("ab"), 0).error(), StaticError::NotStatic);
}

TEST(BoundsAttributes, OfRanges) {
  EXPECT_EQ(bounds_attribute(BoundsAttribute::Left, range(1, 8))->scalar().number(), 1);
  EXPECT_EQ(bounds_attribute(BoundsAttribute::Length, range(1, 8))->scalar().number(), 8);
  EXPECT_EQ(bounds_attribute(BoundsAttribute::Ascending, range(1, 8))->scalar().position, 1u);
  EXPECT_EQ(bounds_attribute(BoundsAttribute::Low, range(7, 0, false))->scalar().number(), 0);
  EXPECT_EQ(bounds_attribute(BoundsAttribute::High, range(7, 0, false))->scalar().number(), 7);
  EXPECT_EQ(bounds_attribute(BoundsAttribute::Length, range(1, 0))->scalar().number(), 0);
  EXPECT_EQ(attribute_dimension(integer(2)).value(), 1u);
  EXPECT_EQ(attribute_dimension(integer(0)).error(), StaticError::NotStatic);
}

TEST(EvaluationState, RemembersResultsByExpression) {
  EvaluationState state;
  ast_core::EntityRef c1{ast_core::UnitId::from_index(0), ast_core::NodeId::from_index(7)};
  ast_core::EntityRef c2{ast_core::UnitId::from_index(1), ast_core::NodeId::from_index(7)};
  EXPECT_EQ(state.find(c1), nullptr);
  StaticValue value = string("abc");
  state.remember(c1, value);
  state.remember(c2, util::Err{StaticError::DivisionByZero});
  ASSERT_NE(state.find(c1), nullptr);
  EXPECT_TRUE(state.find(c1)->value().shares_storage_with(value));
  EXPECT_EQ(state.find(c2)->error(), StaticError::DivisionByZero);
}

TEST(EvaluationState, HomeUnitResultsSurviveLaterOnesAndAreReplaced) {
  EvaluationState state;
  ast_core::UnitId home = ast_core::UnitId::from_index(3);
  state.set_home(home, 100);
  auto at = [](ast_core::UnitId unit, std::uint32_t node) {
    return ast_core::EntityRef{unit, ast_core::NodeId::from_index(node)};
  };
  // Past the table's nodes and in other units the results are kept by key.
  state.remember(at(home, 150), integer(-1));
  state.remember(at(ast_core::UnitId::from_index(4), 5), integer(-2));
  for (std::uint32_t node = 0; node < 100; node += 3) state.remember(at(home, node), integer(node));
  for (std::uint32_t node = 0; node < 100; ++node) {
    const StaticResult* found = state.find(at(home, node));
    if (node % 3 != 0) {
      EXPECT_EQ(found, nullptr) << node;
      continue;
    }
    ASSERT_NE(found, nullptr) << node;
    EXPECT_EQ(found->value().scalar().number(), node);
  }
  state.remember(at(home, 9), util::Err{StaticError::CheckFailed});
  EXPECT_EQ(state.find(at(home, 9))->error(), StaticError::CheckFailed);
  EXPECT_EQ(state.find(at(home, 150))->value().scalar().number(), -1);
  EXPECT_EQ(state.find(at(ast_core::UnitId::from_index(4), 5))->value().scalar().number(), -2);
  EXPECT_EQ(state.find(at(ast_core::UnitId::from_index(4), 9)), nullptr);
  // A new home forgets the old table's results.
  state.set_home(home, 100);
  EXPECT_EQ(state.find(at(home, 0)), nullptr);
}

}  // namespace
}  // namespace vhdl_analyzer
