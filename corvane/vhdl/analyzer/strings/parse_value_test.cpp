#include "vhdl/analyzer/strings/parse_value.h"

#include <gtest/gtest.h>

namespace strings {
namespace {

using vhdl_analyzer::TextDesignator;

TEST(ParseValue, EnumerationTexts) {
  auto character = [](std::string_view text) -> std::optional<std::uint32_t> {
    auto parsed = parse_value(text, TypeClass::Enumeration);
    if (!parsed || parsed->tag != ParsedValue::Tag::Character) return std::nullopt;
    return parsed->character;
  };
  EXPECT_EQ(character(" "), ' ');
  EXPECT_EQ(character("  a  "), 'a');
  EXPECT_EQ(character("\xC2\xA0\xC3\xA9\t"), 0xE9u);
  auto designator = [](std::string_view text) -> std::optional<TextDesignator> {
    auto parsed = parse_value(text, TypeClass::Enumeration);
    if (!parsed || parsed->tag != ParsedValue::Tag::TextDesignator) return std::nullopt;
    return parsed->designator;
  };
  EXPECT_EQ(designator(" 'a' ")->character, 'a');
  EXPECT_EQ(designator(" idle ")->text, "idle");
  EXPECT_EQ(designator("\\x\\")->tag, TextDesignator::Tag::Extended);
  EXPECT_EQ(designator("\\a\\\\b\\")->text, "a\\b");
  for (std::string_view bad : {"a__b", "_a", "a_", "1a", "\\\\", "\\a\\b\\", "a-b", ""}) {
    EXPECT_FALSE(parse_value(bad, TypeClass::Enumeration).has_value()) << bad;
  }
}

TEST(ParseValue, IntegerAndRealLiterals) {
  struct Case {
    std::string_view text;
    TypeClass type_class;
    std::optional<double> value;  // integers compared through their double value
  };
  const Case cases[] = {
      {"1_000", TypeClass::Integer, 1000},
      {"16#FF#", TypeClass::Integer, 255},
      {"16#ff#", TypeClass::UniversalInteger, 255},
      {"2#1#E3", TypeClass::Integer, 8},
      {"1E2", TypeClass::Integer, 100},
      {" -42 ", TypeClass::Integer, -42},
      {"1E-2", TypeClass::Integer, std::nullopt},
      {"1.0", TypeClass::Integer, std::nullopt},
      {"17#1#", TypeClass::Integer, std::nullopt},
      {"16#1", TypeClass::Integer, std::nullopt},
      {"9223372036854775807", TypeClass::Integer, 9223372036854775807.0},
      {"9223372036854775808", TypeClass::Integer, std::nullopt},
      {"-9223372036854775808", TypeClass::Integer, std::nullopt},
      {"2E62", TypeClass::Integer, std::nullopt},
      {"1.5", TypeClass::Floating, 1.5},
      {"16#F.8#", TypeClass::Floating, 15.5},
      {"7#6.6#E-1", TypeClass::Floating, 48.0 / 49.0},
      {"1.0E-2", TypeClass::UniversalReal, 0.01},
      {"1", TypeClass::Floating, std::nullopt},
      {"1.", TypeClass::Floating, std::nullopt},
      {"1.0E400", TypeClass::Floating, std::nullopt},
      {"1.0", TypeClass::Record, std::nullopt},
  };
  for (const Case& c : cases) {
    auto parsed = parse_value(c.text, c.type_class);
    ASSERT_EQ(parsed.has_value(), c.value.has_value()) << c.text;
    if (!parsed) continue;
    const AbstractLiteral& n = *parsed->number;
    EXPECT_EQ(n.kind == AbstractLiteral::Kind::Integer ? static_cast<double>(n.integer) : n.real, *c.value)
        << c.text;
  }
  EXPECT_EQ(parse_abstract_literal("9223372036854775807").integer, INT64_MAX);
}

TEST(ParseValue, PhysicalLiterals) {
  auto five_ns = parse_value("5 ns", TypeClass::Physical);
  ASSERT_TRUE(five_ns.has_value());
  EXPECT_EQ(five_ns->tag, ParsedValue::Tag::PhysicalBasic);
  EXPECT_EQ(five_ns->number->integer, 5);
  EXPECT_EQ(five_ns->designator.text, "ns");
  auto unit_only = parse_value(" ns ", TypeClass::Physical);
  ASSERT_TRUE(unit_only.has_value());
  EXPECT_FALSE(unit_only->number.has_value());
  auto real = parse_value("2.5   ms", TypeClass::Physical);
  ASSERT_TRUE(real.has_value());
  EXPECT_EQ(real->number->real, 2.5);
  EXPECT_EQ(parse_value("5 \\u\\", TypeClass::Physical)->tag, ParsedValue::Tag::PhysicalExtended);
  EXPECT_FALSE(parse_value("5 'a'", TypeClass::Physical).has_value());
  EXPECT_FALSE(parse_value("x5 ns", TypeClass::Physical).has_value());
}

TEST(DecimalDigits, UnderscoresBetweenDigitsOnly) {
  EXPECT_EQ(decimal_digits("1_000"), "1000");
  EXPECT_FALSE(decimal_digits("").has_value());
  EXPECT_FALSE(decimal_digits("1__0").has_value());
  EXPECT_FALSE(decimal_digits("_1").has_value());
  EXPECT_FALSE(decimal_digits("1a").has_value());
  EXPECT_TRUE(has_double_underscore("a__b"));
}

}  // namespace
}  // namespace strings
