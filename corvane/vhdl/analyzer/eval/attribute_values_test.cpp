#include "vhdl/analyzer/eval/attribute_values.h"

#include <gtest/gtest.h>

#include <vector>

#include "vhdl/analyzer/eval/value_test_support.h"

namespace vhdl_analyzer {
namespace {

using namespace test;

std::string show(const StaticResult& r) {
  if (!r.ok()) return "error " + std::to_string(static_cast<int>(r.error()));
  if (r->is_array()) return *code_point_text(r->elements());
  if (r->is_scalar(ScalarKind::Real)) return std::to_string(r->scalar().real_value());
  return std::to_string(ordinal_of(*r));
}

const std::vector<TextDesignator> BOOLEAN_LITERALS = {TextDesignator::basic("FALSE"),
                                                      TextDesignator::basic("TRUE")};

ScalarTypeFacts integer_type(std::int64_t low = -2147483648, std::int64_t high = 2147483647,
                             bool ascending = true) {
  return {strings::TypeClass::Integer, ascending ? range(low, high) : range(high, low, false), {}, {}};
}

ScalarTypeFacts boolean_type() {
  return {strings::TypeClass::Enumeration, enumeration_range(0, 1), BOOLEAN_LITERALS, {}};
}

TEST(StepAttributes, BoundsAndDirections) {
  struct Case {
    StepAttribute attribute;
    StaticValue value;
    ScalarTypeFacts type;
    std::string expected;
  };
  const Case cases[] = {
      {StepAttribute::Succ, integer(2147483647), integer_type(), "error 3"},
      {StepAttribute::Pred, integer(-2147483648), integer_type(), "error 3"},
      {StepAttribute::Succ, integer(2147483648), integer_type(), "error 3"},
      {StepAttribute::Leftof, position(0), boolean_type(), "error 3"},
      {StepAttribute::Rightof, position(0), boolean_type(), "1"},
      {StepAttribute::Leftof, integer(5), integer_type(0, 7, false), "6"},
      {StepAttribute::Succ, integer(5), integer_type(0, 7, false), "6"},
      {StepAttribute::Rightof, integer(5), integer_type(0, 7, false), "4"},
      {StepAttribute::Succ,
       real(1.0),
       {strings::TypeClass::Floating,
        RangeBounds{ScalarValue::real(-1e308), ScalarValue::real(1e308)},
        {},
        {}},
       "error 0"},
      {StepAttribute::Succ, integer(1), {strings::TypeClass::Integer, std::nullopt, {}, {}}, "error 0"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(show(step_attribute(c.attribute, c.value, c.type.bounds)), c.expected);
}

TEST(PosAndVal, PositionsOfTypes) {
  const ScalarTypeFacts character{strings::TypeClass::Enumeration, enumeration_range(0, 255), {}, {}};
  EXPECT_EQ(show(val_attribute(integer(256), character)), "error 3");
  EXPECT_EQ(show(val_attribute(integer(-1), character)), "error 3");
  EXPECT_EQ(show(val_attribute(integer(65), character)), "65");
  EXPECT_EQ(show(val_attribute(real(1), character)), "error 0");
  EXPECT_EQ(val_attribute(integer(7), {strings::TypeClass::Physical, std::nullopt, {}, {}})->scalar().kind,
            ScalarKind::Physical);
  EXPECT_EQ(show(pos_attribute(position(1), boolean_type().bounds)), "1");
  EXPECT_EQ(show(pos_attribute(physical(1000000), std::nullopt)), "1000000");
  EXPECT_EQ(show(pos_attribute(real(1), std::nullopt)), "error 0");
  EXPECT_EQ(show(pos_attribute(integer(11), range(1, 10))), "error 3");
}

TEST(ImageAttribute, TextsOfValues) {
  ElementBudget budget;
  EXPECT_EQ(show(image_attribute(integer(5), integer_type(), budget)), "5");
  EXPECT_EQ(show(image_attribute(integer(11), integer_type(1, 10), budget)), "error 3");
  EXPECT_EQ(show(image_attribute(position(1), boolean_type(), budget)), "true");
  const std::vector<UnitEntry> units = {{TextDesignator::basic("fs"), 1},
                                        {TextDesignator::basic("ns"), 1000000}};
  const ScalarTypeFacts time{strings::TypeClass::Physical, std::nullopt, {}, units};
  EXPECT_EQ(show(image_attribute(physical(5000000), time, budget)), "5000000 fs");
  EXPECT_EQ(show(image_attribute(StaticValue::record({}), integer_type(), budget)), "error 0");
  // The shortest form of a REAL is written at run time.
  const ScalarTypeFacts floating{strings::TypeClass::Floating, std::nullopt, {}, {}};
  EXPECT_EQ(show(image_attribute(real(2.5), floating, budget)), "error 0");
}

TEST(ValueAttribute, ReadsLiteralsOfTheType) {
  const std::vector<TextDesignator> letters = {TextDesignator::of_character('x'), TextDesignator::basic("X"),
                                               TextDesignator::basic("idle")};
  const ScalarTypeFacts letter_type{strings::TypeClass::Enumeration, enumeration_range(0, 2), letters, {}};
  const std::vector<TextDesignator> chars = {TextDesignator::of_character('x'),
                                             TextDesignator::of_character('1')};
  const ScalarTypeFacts char_type{strings::TypeClass::Enumeration, enumeration_range(0, 1), chars, {}};
  const std::vector<UnitEntry> units = {{TextDesignator::basic("fs"), 1},
                                        {TextDesignator::basic("ns"), 1000000},
                                        {TextDesignator::basic("bad"), std::nullopt}};
  const ScalarTypeFacts time{strings::TypeClass::Physical, std::nullopt, {}, units};
  struct Case {
    std::string text;
    const ScalarTypeFacts* type;
    std::string expected;
  };
  const ScalarTypeFacts integer_facts = integer_type();
  const ScalarTypeFacts small = integer_type(0, 10);
  const ScalarTypeFacts real_facts{strings::TypeClass::Floating, std::nullopt, {}, {}};
  const Case cases[] = {
      {"  42 ", &integer_facts, "42"},
      {"42", &small, "error 3"},
      {"4x", &integer_facts, "error 3"},
      {"2.5", &real_facts, "2.500000"},
      {"x", &letter_type, "1"},
      {"'x'", &letter_type, "0"},
      {" IDLE ", &letter_type, "2"},
      {"busy", &letter_type, "error 3"},
      {"x", &char_type, "0"},
      {"1", &char_type, "1"},
      {"1.5 ns", &time, "1500000"},
      {"-2 ns", &time, "-2000000"},
      {"-1.5 ns", &time, "-1500000"},
      {"NS", &time, "1000000"},
      {"1 s", &time, "error 3"},
      {"1 bad", &time, "error 0"},
      {"9223372036854775807 ns", &time, "error 3"},
  };
  for (const Case& c : cases) EXPECT_EQ(show(value_attribute(string(c.text), *c.type)), c.expected) << c.text;
  EXPECT_EQ(show(value_attribute(integer(1), integer_facts)), "error 0");
}

}  // namespace
}  // namespace vhdl_analyzer
