#include "vhdl/analyzer/eval/membership.h"

#include <gtest/gtest.h>

#include <cmath>

#include "vhdl/analyzer/eval/value_test_support.h"

namespace vhdl_analyzer {
namespace {

using namespace test;

TEST(Membership, ScalarsAgainstBounds) {
  EXPECT_EQ(scalar_membership(range(1, 10), integer(11)), Membership::No);
  EXPECT_EQ(scalar_membership(range(1, 10), integer(10)), Membership::Yes);
  EXPECT_EQ(scalar_membership(std::nullopt, integer(11)), Membership::Unknown);
  RangeBounds reals{ScalarValue::real(0), ScalarValue::real(1), vhdl_ast::RangeDirection::To};
  EXPECT_EQ(scalar_membership(reals, real(std::nan(""))), Membership::Yes);
}

TEST(Membership, ArrayShapes) {
  const std::optional<RangeBounds> one_to_three[] = {range(1, 3)};
  const std::optional<RangeBounds> unconstrained[] = {std::nullopt};
  EXPECT_EQ(array_shape(string("ab"), one_to_three, false).membership, Membership::No);
  EXPECT_EQ(array_shape(string("ab"), unconstrained, false).membership, Membership::Unknown);
  EXPECT_EQ(array_shape(string("ab"), unconstrained, true).membership, Membership::Yes);
  EXPECT_EQ(array_shape(integer(1), one_to_three, false).membership, Membership::Unknown);
  // Two dimensions: rows of two elements; the leaves in order.
  StaticValue matrix = StaticValue::array({integers({1, 2}), integers({3, 4})});
  const std::optional<RangeBounds> two_by_two[] = {range(0, 1), range(1, 2)};
  ArrayShape shape = array_shape(matrix, two_by_two, false);
  EXPECT_EQ(shape.membership, Membership::Yes);
  ASSERT_EQ(shape.elements.size(), 4u);
  EXPECT_EQ(shape.elements[3]->scalar().number(), 4);
  EXPECT_TRUE(any_value_outside_range(shape.elements, range(1, 3)));
  EXPECT_FALSE(any_value_outside_range(shape.elements, range(1, 4)));
  EXPECT_EQ(combine(Membership::Unknown, Membership::No), Membership::No);
  EXPECT_EQ(combine(Membership::Yes, Membership::Unknown), Membership::Unknown);
}

}  // namespace
}  // namespace vhdl_analyzer
