#include "vhdl/analyzer/eval/text_values.h"

#include <gtest/gtest.h>

#include <vector>

#include "vhdl/analyzer/eval/operation_codes.h"
#include "vhdl/analyzer/eval/value_test_support.h"

namespace vhdl_analyzer {
namespace {

using namespace test;

std::vector<TextDesignator> character_literals() {
  std::vector<TextDesignator> literals;
  for (std::uint32_t c = 0; c < 256; ++c) literals.push_back(TextDesignator::of_character(c));
  return literals;
}

std::vector<UnitEntry> time_units() {
  return {{TextDesignator::basic("fs"), 1},
          {TextDesignator::basic("ps"), 1000},
          {TextDesignator::basic("ns"), 1000000},
          {TextDesignator::basic("broken"), std::nullopt}};
}

std::string text_of(const std::optional<TextResult>& r) {
  if (!r) return "not applicable";
  if (!r->ok()) return "error " + std::to_string(static_cast<int>(r->error()));
  return **r;
}

TEST(TextValues, CharacterArraysAndText) {
  ElementBudget budget;
  StaticResult ab = text_to_character_array("ab\xC3\xA9", budget);
  ASSERT_TRUE(ab.ok());
  EXPECT_TRUE(*ab == (StaticValue::array({position('a'), position('b'), position(0xE9)})));
  EXPECT_EQ(text_to_character_array("\xC4\x80", budget).error(), StaticError::NotStatic);
  EXPECT_EQ(*code_point_text(ab->elements()), "ab\xC3\xA9");
  EXPECT_EQ(code_point_text(std::vector<StaticValue>{position(0xD800)}).error(), StaticError::NotStatic);
  EXPECT_EQ(code_point_text(std::vector<StaticValue>{integer(65)}).error(), StaticError::NotStatic);
  const std::vector<TextDesignator> literals = {
      TextDesignator::basic("idle"), TextDesignator::of_character('a'), TextDesignator::of_character('b')};
  EXPECT_EQ(string_value_text(literals, std::vector<StaticValue>{position(1), position(2)}), "ab");
  EXPECT_FALSE(string_value_text(literals, std::vector<StaticValue>{position(0)}).has_value());
}

TEST(TextValues, StringLiterals) {
  ElementBudget budget;
  const std::vector<TextDesignator> bit_literals = {TextDesignator::of_character('0'),
                                                    TextDesignator::of_character('1')};
  EXPECT_TRUE(*string_literal_value("101", CharacterPositions(bit_literals), budget) == bits("101"));
  EXPECT_EQ(string_literal_value("102", CharacterPositions(bit_literals), budget).error(),
            StaticError::NotStatic);
  // The first literal with the character wins.
  const std::vector<TextDesignator> twice = {TextDesignator::basic("x"), TextDesignator::of_character('a'),
                                             TextDesignator::of_character('a')};
  EXPECT_EQ(string_literal_value("a", CharacterPositions(twice), budget)->elements()[0].scalar().position,
            1u);
  EXPECT_EQ(string_literal_value("", CharacterPositions(bit_literals), budget)->size(), 0u);
  // Characters past 255: the first literal of each, and none for another.
  const std::vector<TextDesignator> wide = {TextDesignator::of_character('a'),
                                            TextDesignator::of_character(0x3BB),
                                            TextDesignator::of_character(0x3BB)};
  StaticResult lambda = string_literal_value("a\xCE\xBB", CharacterPositions(wide), budget);
  ASSERT_TRUE(lambda.ok());
  EXPECT_EQ(lambda->elements()[1].scalar().position, 1u);
  EXPECT_EQ(string_literal_value("\xCE\xBC", CharacterPositions(wide), budget).error(),
            StaticError::NotStatic);
}

TEST(TextValues, DesignatorLookups) {
  const std::vector<TextDesignator> entries = {TextDesignator::extended("idle"),
                                               TextDesignator::basic("IDLE")};
  EXPECT_EQ(position_of_designator(entries, TextDesignator::basic("idle")), 1u);
  EXPECT_EQ(position_of_designator(entries, TextDesignator::extended("idle")), 0u);
  EXPECT_FALSE(position_of_designator(entries, TextDesignator::basic("busy")).has_value());
  const std::vector<UnitEntry> units = time_units();
  EXPECT_EQ(unit_with_value(units, 1000)->name.text, "ps");
  EXPECT_EQ(unit_with_value(units, 3000000), nullptr);
}

TEST(FoldToString, TheFamily) {
  const std::vector<TextDesignator> characters = character_literals();
  const std::vector<UnitEntry> units = time_units();
  const std::vector<TextDesignator> booleans = {TextDesignator::basic("false"),
                                                TextDesignator::basic("true")};
  ToStringTypes none;
  ToStringTypes time_known;
  time_known.time_units = std::span<const UnitEntry>(units);
  ToStringTypes boolean_type{strings::TypeClass::Enumeration, booleans, std::nullopt};
  ToStringTypes character_type{strings::TypeClass::Enumeration, characters, std::nullopt};
  ToStringTypes string_type{strings::TypeClass::Array, characters, std::nullopt};
  ToStringTypes integer_type{strings::TypeClass::Integer, {}, std::nullopt};
  struct Case {
    std::uint8_t code;
    std::vector<StaticValue> args;
    const ToStringTypes* types;
    std::string expected;
  };
  const Case cases[] = {
      {op::TO_STRING, {position(1)}, &boolean_type, "true"},
      {op::TO_STRING, {position('x')}, &character_type, "x"},
      {op::TO_STRING, {string("ab")}, &string_type, "ab"},
      {op::TO_STRING, {integer(-7)}, &integer_type, "-7"},
      {op::TO_STRING, {integer(1)}, &none, "not applicable"},
      {op::TO_STRING, {StaticValue::record({})}, &integer_type, "error 0"},
      {op::TO_STRING_DIGITS, {real(3.14159), integer(2)}, &none, "3.14"},
      {op::TO_STRING_DIGITS, {real(3.14159), integer(0)}, &none, "3.14159"},
      {op::TO_STRING_DIGITS, {real(1.0), integer(-1)}, &none, "error 0"},
      {op::TO_STRING_FORMAT, {real(3.14159), string("%8.3f")}, &none, "   3.142"},
      {op::TO_STRING_FORMAT, {real(3.14159), string("%5.1q")}, &none, "error 0"},
      {op::TO_STRING_UNIT, {physical(1500000), physical(1000000)}, &time_known, "1.5 ns"},
      {op::TO_STRING_UNIT, {physical(1000000), physical(3000000)}, &time_known, "error 3"},
      {op::TO_STRING_UNIT, {physical(1), physical(1)}, &none, "not applicable"},
      {op::TO_HSTRING, {bits("11111")}, &none, "1F"},
      {op::TO_OSTRING, {bits("11111")}, &none, "37"},
      {op::TO_HSTRING, {integers({1})}, &none, "error 0"},
      {op::ADD, {integer(1), integer(2)}, &none, "not applicable"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(text_of(fold_to_string(c.code, c.args, *c.types)), c.expected) << int(c.code);
}

}  // namespace
}  // namespace vhdl_analyzer
