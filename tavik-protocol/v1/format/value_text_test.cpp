#include "v1/format/value_text.h"

#include <gtest/gtest.h>

#include <map>

#include "v1/format/natural.h"
#include "v1/format/real.h"

namespace v1::format {
namespace {

class Registry : public TypeRegistry {
 public:
  std::uint32_t add(TypeDescription type) {
    types_.push_back(std::move(type));
    return static_cast<std::uint32_t>(types_.size());
  }
  const TypeDescription* type_of(std::uint32_t id) const override {
    return id == 0 || id > types_.size() ? nullptr : &types_[id - 1];
  }
  std::optional<std::string> literal(std::uint32_t, std::uint32_t) const override { return std::nullopt; }

 private:
  std::vector<TypeDescription> types_;
};

TypeDescription of_kind(TypeDescription::Kind kind) {
  TypeDescription type;
  type.kind = kind;
  return type;
}

TypeDescription array_of(std::uint32_t element, std::uint32_t length, std::uint32_t leaves, bool vector) {
  TypeDescription type = of_kind(TypeDescription::Kind::Array);
  type.element_type = element;
  type.length = length;
  type.element_count = leaves;
  type.vector = vector;
  return type;
}

using Leaves = std::vector<std::optional<Value>>;

std::string text(const Registry& registry, std::uint32_t type, const Leaves& leaves,
                 Radix integers = Radix::UnsignedDecimal, Radix vectors = Radix::Binary) {
  auto result = format_value(type, registry, leaves, integers, vectors);
  return result ? result.value() : result.error().render();
}

TEST(ValueText, FormatsScalars) {
  Registry registry;
  auto integer = registry.add(of_kind(TypeDescription::Kind::Integer));
  auto real = registry.add(of_kind(TypeDescription::Kind::Real));
  TypeDescription states = of_kind(TypeDescription::Kind::Enumeration);
  states.literals = {"idle", "busy"};
  auto state = registry.add(states);
  EXPECT_EQ(text(registry, integer, {Value::of_text("-0042")}), "-42");
  EXPECT_EQ(text(registry, integer, {Value::of_text("-0")}), "0");
  EXPECT_EQ(text(registry, integer, {Value::of_text("255")}, Radix::Hexadecimal), "ff");
  EXPECT_EQ(text(registry, integer, {Value::of_text("+5")}),
            "An integer value must be a decimal string, not \"+5\".");
  EXPECT_EQ(text(registry, integer, {}), "null");
  EXPECT_EQ(text(registry, real, {Value::of_real(1500.0)}), "1500");
  EXPECT_EQ(text(registry, real, {Value::of_text("x")}), "A real value must be a number, not \"x\".");
  EXPECT_EQ(text(registry, state, {Value::of_index(1)}), "busy");
  EXPECT_EQ(text(registry, state, {Value::of_index(3)}), "#3");
  EXPECT_EQ(text(registry, state, {Value::of_real(1.5)}),
            "An enumeration value must be a position, not 1.5.");
  EXPECT_EQ(text(registry, 99, {}), "The type 99 is unknown.");
}

TEST(ValueText, FormatsArraysStringsAndRecords) {
  Registry registry;
  auto integer = registry.add(of_kind(TypeDescription::Kind::Integer));
  TypeDescription characters = of_kind(TypeDescription::Kind::Enumeration);
  characters.literals = {"'a'", "'\"'", "nul"};
  auto character = registry.add(characters);
  auto string300 = registry.add(array_of(character, 300, 300, false));
  auto integers3 = registry.add(array_of(integer, 3, 3, false));
  auto integers300 = registry.add(array_of(integer, 300, 300, false));
  auto bit = registry.add(of_kind(TypeDescription::Kind::Bit));
  TypeDescription pair = of_kind(TypeDescription::Kind::Record);
  pair.fields = {{"a", integer, 0}, {"b", bit, 1}};
  pair.field_count = 2;
  auto record = registry.add(pair);
  auto empty_record = registry.add(of_kind(TypeDescription::Kind::Record));

  Leaves letters(300, Value::of_index(0));
  letters[1] = Value::of_index(1);
  std::string expected = "\"a\"\"" + std::string(254, 'a') + "\" … (300 elements)";
  EXPECT_EQ(text(registry, string300, letters), expected);
  letters[2] = Value::of_index(2);  // not a character literal: the aggregate form
  EXPECT_EQ(text(registry, string300, letters).substr(0, 16), "('a', '\"', nul, ");
  EXPECT_EQ(text(registry, integers3, {Value::of_text("1"), Value::of_text("2"), Value::of_text("3")}),
            "(1, 2, 3)");
  Leaves many(300, Value::of_text("7"));
  std::string shown = text(registry, integers300, many);
  EXPECT_EQ(shown.substr(shown.size() - 22), "7, … (300 elements))");
  EXPECT_EQ(text(registry, record, {Value::of_text("1"), Value::of_text("0")}), "(a => 1, b => 0)");
  EXPECT_EQ(text(registry, empty_record, {}), "()");
}

// Type descriptions come from the peer: one that refers to itself, or nests arrays deeply enough that the
// elements shown grow with the power of the depth, is refused rather than recursed into without end.
TEST(ValueText, RefusesTypesThatNestTooDeeplyOrShowTooMuch) {
  Registry registry;
  auto integer = registry.add(of_kind(TypeDescription::Kind::Integer));
  auto own_element = registry.add(array_of(2, 2, 2, false));
  TypeDescription own_field = of_kind(TypeDescription::Kind::Record);
  own_field.fields = {{"next", 3, 0}};
  own_field.field_count = 1;
  auto own_record = registry.add(own_field);
  EXPECT_EQ(text(registry, own_element, {}), "The type 2 nests deeper than 256 levels.");
  EXPECT_EQ(text(registry, own_record, {}), "The type 3 nests deeper than 256 levels.");

  // 255 arrays of one element around an integer still show; one more does not.
  std::uint32_t chain = integer;
  for (std::uint32_t k = 0; k + 1 < MAX_TYPE_DEPTH; ++k) chain = registry.add(array_of(chain, 1, 1, false));
  EXPECT_EQ(text(registry, chain, {Value::of_text("5")}),
            std::string(MAX_TYPE_DEPTH - 1, '(') + "5" + std::string(MAX_TYPE_DEPTH - 1, ')'));
  auto deeper = registry.add(array_of(chain, 1, 1, false));
  EXPECT_EQ(text(registry, deeper, {Value::of_text("5")}),
            "The type " + std::to_string(integer) + " nests deeper than 256 levels.");

  // A 256 by 256 array shows; one more dimension of 256 would visit 2^24 leaves.
  auto row = registry.add(array_of(integer, 256, 256, false));
  auto square = registry.add(array_of(row, 256, 256 * 256, false));
  auto cube = registry.add(array_of(square, 256, 256 * 256 * 256, false));
  auto shown = format_value(square, registry, {}, Radix::UnsignedDecimal, Radix::Binary);
  ASSERT_TRUE(shown.ok());
  EXPECT_EQ(shown.value().substr(0, 12), "((null, null");
  EXPECT_EQ(text(registry, cube, {}), "The value has more than 1048576 parts to show.");
}

TEST(ValueText, FormatsVectorsInEveryRadix) {
  Registry registry;
  auto logic = registry.add(of_kind(TypeDescription::Kind::Logic));
  auto vector4 = registry.add(array_of(logic, 4, 4, true));
  Leaves bits = {Value::of_text("1"), Value::of_text("0"), Value::of_text("1"), Value::of_text("1")};
  EXPECT_EQ(text(registry, vector4, bits), "1011");
  EXPECT_EQ(text(registry, vector4, {Value::of_text("1011")}), "1011");
  bits[2].reset();
  EXPECT_EQ(text(registry, vector4, bits), "null");
  struct Case {
    const char* digits;
    Radix radix;
    const char* text;
  };
  const Case cases[] = {
      {"101101", Radix::Hexadecimal, "2d"},
      {"UUUU0001", Radix::Hexadecimal, "U1"},
      {"10X1", Radix::Hexadecimal, "X"},
      {"1111", Radix::SignedDecimal, "-1"},
      {"0111", Radix::SignedDecimal, "7"},
      {"", Radix::SignedDecimal, "0"},
      {"1X", Radix::SignedDecimal, "X"},
      {"1111", Radix::UnsignedDecimal, "15"},
      {"1000000000000000000000000000000000000000000000000000000000000000", Radix::SignedDecimal,
       "-9223372036854775808"},
      {"1111111111111111111111111111111111111111111111111111111111111111", Radix::UnsignedDecimal,
       "18446744073709551615"},
  };
  for (const Case& c : cases) EXPECT_EQ(vector_text(c.digits, c.radix), c.text) << c.digits;
}

TEST(ValueText, WritesRealsInTheEcmaScriptLayout) {
  EXPECT_EQ(format_real(0.1), "0.1");
  EXPECT_EQ(format_real(1e21), "1e+21");
  EXPECT_EQ(format_real(1e-7), "1e-7");
  EXPECT_EQ(format_real(1.5e-7), "1.5e-7");
  EXPECT_EQ(format_real(1.2345678901234568e20), "123456789012345680000");
  EXPECT_EQ(format_real(-0.0), "0");
  EXPECT_EQ(format_real(1500.0), "1500");
  EXPECT_EQ(format_real(0.0015), "0.0015");
  EXPECT_EQ(format_real(123.456), "123.456");
  EXPECT_EQ(format_real(-1.0 / 0.0), "-Infinity");
}

TEST(Natural, ParsesAndPrintsInEachRadix) {
  auto big = Natural::parse("340282366920938463463374607431768211455", 10);
  ASSERT_TRUE(big);
  EXPECT_EQ(big->to_string(16), "ffffffffffffffffffffffffffffffff");
  EXPECT_EQ(Natural::parse("FFFFffff", 16)->to_string(10), "4294967295");
  EXPECT_EQ(Natural::sub(Natural::power_of_two(64), *Natural::parse("1", 10)).to_string(2),
            std::string(64, '1'));
  EXPECT_EQ(Natural::parse("1000000000", 10)->to_string(10), "1000000000");
  EXPECT_FALSE(Natural::parse("", 10));
  EXPECT_FALSE(Natural::parse("12a", 10));
  EXPECT_FALSE(Natural::parse("2", 2));
  EXPECT_EQ(Natural().to_string(10), "0");
}

// Decimal conversion costs the square of the size: numbers beyond the bit cap are refused, not converted.
TEST(Natural, RefusesNumbersBeyondTheCap) {
  EXPECT_TRUE(Natural::parse(std::string(MAX_NATURAL_BITS, '1'), 2));
  EXPECT_FALSE(Natural::parse(std::string(MAX_NATURAL_BITS + 1, '1'), 2));
  EXPECT_FALSE(Natural::parse(std::string(1000000, '9'), 10));
  std::string wide(MAX_NATURAL_BITS + 1, '1');
  EXPECT_EQ(vector_text(wide, Radix::UnsignedDecimal), wide);
}

}  // namespace
}  // namespace v1::format
