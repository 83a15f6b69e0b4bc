#include "vhdl/analyzer/eval/conversion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "vhdl/analyzer/eval/arithmetic.h"
#include "vhdl/analyzer/eval/value_test_support.h"

namespace vhdl_analyzer {
namespace {

using namespace test;
using strings::TypeClass;

std::string show(const StaticResult& r) {
  if (!r.ok()) return "error " + std::to_string(static_cast<int>(r.error()));
  if (r->is_scalar(ScalarKind::Real)) return "real " + std::to_string(r->scalar().real_value());
  return std::to_string(ordinal_of(*r));
}

TEST(ConvertScalar, BetweenIntegerAndReal) {
  const ConversionTarget integer_target{TypeClass::Integer, IntegerRange::Bits32,
                                        range(-2147483648, 2147483647)};
  const ConversionTarget real_target{TypeClass::Floating, IntegerRange::Bits32, std::nullopt};
  EXPECT_EQ(show(convert_scalar(real(2.5), integer_target)), "3");
  EXPECT_EQ(show(convert_scalar(real(-2.5), integer_target)), "-3");
  EXPECT_EQ(show(convert_scalar(real(1.0e30), integer_target)), "error 1");
  EXPECT_EQ(show(convert_scalar(real(3.0e9), integer_target)), "error 1");
  EXPECT_EQ(show(convert_scalar(integer(3), real_target)), "real 3.000000");
  const ConversionTarget wide{TypeClass::Integer, IntegerRange::Bits64, std::nullopt};
  EXPECT_EQ(show(convert_scalar(real(3.0e9), wide)), "3000000000");
  const ConversionTarget small{TypeClass::Integer, IntegerRange::Bits32, range(1, 10)};
  EXPECT_EQ(show(convert_scalar(integer(11), small)), "error 3");
  EXPECT_TRUE(convert_scalar(string("ab"), small).ok());
}

TEST(ConvertArray, LengthsAndElements) {
  EXPECT_EQ(check_converted_length(integers({1, 2, 3}), range(1, 4)), StaticError::CheckFailed);
  EXPECT_FALSE(check_converted_length(integers({1, 2, 3, 4}), range(4, 1, false)).has_value());
  EXPECT_FALSE(check_converted_length(integers({}), range(1, 0)).has_value());
  EXPECT_EQ(check_converted_length(integers({1}), range(1, 0)), StaticError::CheckFailed);
  ElementBudget budget;
  const ConversionTarget integer_target{TypeClass::Integer, IntegerRange::Bits32, std::nullopt};
  StaticValue matrix = StaticValue::array({StaticValue::array({real(1.4), real(1.6)})});
  StaticResult converted = convert_array_elements(matrix, 2, integer_target, budget);
  ASSERT_TRUE(converted.ok());
  EXPECT_TRUE(*converted == StaticValue::array({integers({1, 2})}));
}

TEST(FreshValueCheck, RealsAndIntegerRanges) {
  EXPECT_EQ(check_fresh_value(real(std::numeric_limits<double>::infinity()), IntegerRange::Unchecked),
            StaticError::Overflow);
  EXPECT_EQ(check_fresh_value(real(std::nan("")), IntegerRange::Unchecked), StaticError::Overflow);
  EXPECT_FALSE(check_fresh_value(real(-1e308), IntegerRange::Unchecked).has_value());
  EXPECT_EQ(check_fresh_value(integer(2147483648), IntegerRange::Bits32), StaticError::Overflow);
  EXPECT_FALSE(check_fresh_value(integer(2147483648), IntegerRange::Bits64).has_value());
  EXPECT_FALSE(check_fresh_value(integer(2147483648), IntegerRange::Unchecked).has_value());
}

TEST(Literals, IntegerAndPhysicalLiterals) {
  EXPECT_EQ(integer_literal_value(std::uint64_t{1} << 63).error(), StaticError::Overflow);
  EXPECT_EQ(negated_integer_literal_value(std::uint64_t{1} << 63)->number(),
            std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(negated_integer_literal_value((std::uint64_t{1} << 63) + 1).error(), StaticError::Overflow);
  EXPECT_EQ(physical_literal_value(vhdl_ast::AbstractValue::of_real(2.01), 1000)->number(), 2010);
  EXPECT_EQ(physical_literal_value(vhdl_ast::AbstractValue::of_real(1.5), 1)->number(), 1);
  EXPECT_EQ(physical_literal_value(vhdl_ast::AbstractValue::of_integer(5), 1000000)->number(), 5000000);
  EXPECT_EQ(physical_literal_value(vhdl_ast::AbstractValue::of_integer(std::uint64_t{1} << 62), 2).error(),
            StaticError::Overflow);
  EXPECT_EQ(physical_literal_value(vhdl_ast::AbstractValue{}, 1000)->number(), 1000);
  EXPECT_EQ(negated_physical_literal_value(std::uint64_t{1} << 62, 2)->number(),
            std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(negated_physical_literal_value((std::uint64_t{1} << 62) + 1, 2).error(), StaticError::Overflow);
}

}  // namespace
}  // namespace vhdl_analyzer
