#include "vhdl/analyzer/strings/value_image.h"

#include <gtest/gtest.h>

#include <vector>

namespace strings {
namespace {

using vhdl_analyzer::ScalarValue;
using vhdl_analyzer::TextDesignator;

TEST(ScalarImage, ByKindAndTypeClass) {
  const std::vector<TextDesignator> time_units = {TextDesignator::basic("fs"), TextDesignator::basic("ps")};
  const std::vector<TextDesignator> literals = {
      TextDesignator::basic("Idle"), TextDesignator::extended("a\\b"), TextDesignator::of_character('x')};
  EXPECT_EQ(scalar_image(TypeClass::Floating, {}, ScalarValue::real(1.5), false), "1.5");
  EXPECT_EQ(scalar_image(TypeClass::UniversalReal, {}, ScalarValue::real(-0.5), false), "-5.0e-1");
  EXPECT_EQ(scalar_image(TypeClass::Physical, time_units, ScalarValue::physical(5000000), false),
            "5000000 fs");
  EXPECT_EQ(scalar_image(TypeClass::Integer, {}, ScalarValue::integer(-42), false), "-42");
  EXPECT_EQ(scalar_image(TypeClass::Enumeration, literals, ScalarValue::enumeration(0), false), "idle");
  EXPECT_EQ(scalar_image(TypeClass::Enumeration, literals, ScalarValue::enumeration(0), true), "idle");
  EXPECT_EQ(scalar_image(TypeClass::Enumeration, literals, ScalarValue::enumeration(1), false), "\\a\\\\b\\");
  EXPECT_EQ(scalar_image(TypeClass::Enumeration, literals, ScalarValue::enumeration(1), true), "a\\b");
  EXPECT_EQ(scalar_image(TypeClass::Enumeration, literals, ScalarValue::enumeration(2), false), "'x'");
  EXPECT_EQ(scalar_image(TypeClass::Enumeration, literals, ScalarValue::enumeration(2), true), "x");
  // A kind that does not fit the class, a missing literal or unit.
  EXPECT_EQ(scalar_image(TypeClass::Integer, {}, ScalarValue::real(1.0), false), std::nullopt);
  EXPECT_EQ(scalar_image(TypeClass::Enumeration, literals, ScalarValue::enumeration(3), false), std::nullopt);
  EXPECT_EQ(scalar_image(TypeClass::Physical, {}, ScalarValue::physical(1), false), std::nullopt);
}

TEST(DesignatorImage, OperatorsAndNonAsciiCharacters) {
  EXPECT_EQ(designator_image(TextDesignator::of_operator(names::Operator::Xnor), false), "xnor");
  EXPECT_EQ(designator_image(TextDesignator::of_character(0xE9), true), "\xC3\xA9");
  // Basic identifiers in lower case, Latin-1 capitals too; extended ones keep their case.
  EXPECT_EQ(designator_image(TextDesignator::basic("FALSE"), false), "false");
  EXPECT_EQ(designator_image(TextDesignator::basic("\xC3\x89TAT_\xC3\x97"), true), "\xC3\xA9tat_\xC3\x97");
  EXPECT_EQ(designator_image(TextDesignator::extended("Big"), true), "Big");
}

TEST(PhysicalInUnit, DecimalFractionsOfTheUnit) {
  EXPECT_EQ(physical_in_unit(1500000, 1000000, "ns"), "1.5 ns");
  EXPECT_EQ(physical_in_unit(-2000000, 1000000, "ns"), "-2 ns");
  EXPECT_EQ(physical_in_unit(1, 3, "u"), "0." + std::string(40, '3') + " u");
  EXPECT_EQ(physical_in_unit(INT64_MIN, -1, "fs"), "-9223372036854775808 fs");
  EXPECT_EQ(physical_in_unit(1, 0, "fs"), std::nullopt);
}

TEST(GroupBits, OctalAndHexadecimalDigits) {
  const std::vector<std::uint8_t> five_ones = {1, 1, 1, 1, 1};
  EXPECT_EQ(group_bits(five_ones, 4), "1F");
  EXPECT_EQ(group_bits(five_ones, 3), "37");
  EXPECT_EQ(group_bits({}, 4), "");
  const std::vector<std::uint8_t> a3 = {1, 0, 1, 0, 1, 1};
  EXPECT_EQ(bits_to_digits(a3, 4), "A3");
  const std::vector<std::uint8_t> padded = {0, 0, 1, 0, 1, 0, 1, 1};
  EXPECT_EQ(bits_to_digits(padded, 4), "2B");
  EXPECT_EQ(bits_to_digits(five_ones, 5), std::nullopt);
}

}  // namespace
}  // namespace strings
