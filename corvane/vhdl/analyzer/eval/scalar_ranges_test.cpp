#include "vhdl/analyzer/eval/scalar_ranges.h"

#include <gtest/gtest.h>

#include <limits>

#include "vhdl/analyzer/eval/value_test_support.h"

namespace vhdl_analyzer {
namespace {

using namespace test;

constexpr std::int64_t MIN = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t MAX = std::numeric_limits<std::int64_t>::max();

std::string show(const OffsetResult& r) {
  return r.ok() ? std::to_string(*r) : "error " + std::to_string(static_cast<int>(r.error()));
}

TEST(IndexOffset, PositionsInRanges) {
  EXPECT_EQ(show(index_offset(range(1, 4), ScalarValue::integer(3))), "2");
  EXPECT_EQ(show(index_offset(range(4, 1, false), ScalarValue::integer(3))), "1");
  EXPECT_EQ(show(index_offset(range(1, 4), ScalarValue::integer(5))), "error 3");
  EXPECT_EQ(show(index_offset(range(1, 4), ScalarValue::integer(0))), "error 3");
  EXPECT_EQ(show(index_offset(range(1, 0), ScalarValue::integer(1))), "error 3");
  EXPECT_EQ(show(index_offset(range(1, 4), ScalarValue::real(1))), "error 0");
  EXPECT_EQ(show(index_offset(enumeration_range(2, 5), ScalarValue::enumeration(4))), "2");
  EXPECT_EQ(show(index_offset(range(MIN, MAX), ScalarValue::integer(-1))), "error 1");
  EXPECT_EQ(show(index_offset(range(MIN, MAX), ScalarValue::integer(0))), "error 0");
}

TEST(LengthBetween, CountsAndFailures) {
  EXPECT_EQ(show(length_between(ScalarValue::integer(5), ScalarValue::integer(4))), "0");
  EXPECT_EQ(show(length_between(ScalarValue::integer(MIN), ScalarValue::integer(MAX))), "error 1");
  EXPECT_EQ(show(length_between(ScalarValue::integer(MIN + 1), ScalarValue::integer(MAX))), "error 1");
  EXPECT_EQ(show(length_between(ScalarValue::integer(0), ScalarValue::integer(MAX - 1))),
            std::to_string(MAX));
  EXPECT_EQ(show(length_between(ScalarValue::real(0), ScalarValue::real(1))), "error 0");
  EXPECT_EQ(show(length_between(ScalarValue::enumeration(0), ScalarValue::enumeration(255))), "256");
}

TEST(OffsetScalar, StaysWithinKinds) {
  EXPECT_FALSE(offset_scalar(ScalarValue::enumeration(0), -1, false).has_value());
  EXPECT_FALSE(offset_scalar(ScalarValue::integer(MAX), 1, false).has_value());
  EXPECT_FALSE(offset_scalar(ScalarValue::integer(0), MIN, true).has_value());
  EXPECT_FALSE(offset_scalar(ScalarValue::enumeration(5), MAX, false).has_value());
  EXPECT_EQ(offset_scalar(ScalarValue::physical(10), 3, true)->number(), 7);
}

TEST(IndexRangeFromLeft, FitsTheIndexSubtype) {
  RangeResult four = index_range_from_left(range(1, 4), 4);
  ASSERT_TRUE(four.ok());
  EXPECT_EQ(four->right.number(), 4);
  EXPECT_EQ(index_range_from_left(range(1, 4), 5).error(), StaticError::CheckFailed);
  EXPECT_EQ(index_range_from_left(range(7, 0, false), 3)->right.number(), 5);
  EXPECT_EQ(index_range_from_left(range(1, 0), 1).error(), StaticError::CheckFailed);
  EXPECT_EQ(index_range_from_left(range(MAX, MAX), 2).error(), StaticError::CheckFailed);
}

TEST(NullArrayIndexCheck, NeedsTwoIndexValues) {
  EXPECT_FALSE(null_array_index_check(std::nullopt).has_value());
  EXPECT_FALSE(null_array_index_check(enumeration_range(0, 1)).has_value());
  EXPECT_EQ(null_array_index_check(range(3, 3)), StaticError::CheckFailed);
  EXPECT_EQ(null_array_index_check(range(MIN, MAX)), StaticError::Overflow);
}

}  // namespace
}  // namespace vhdl_analyzer
