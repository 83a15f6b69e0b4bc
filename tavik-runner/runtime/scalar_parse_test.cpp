#include "runtime/scalar_parse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "runtime/float_format.h"

namespace runtime::scalar_format {
namespace {

using Kind = LiteralValue::Kind;

TEST(ParseAbstractLiteral, Integers) {
  struct Case {
    const char* text;
    long long value;
  };
  const Case cases[] = {{"1_000", 1000}, {"16#FF#", 255}, {"16:ff:", 255},   {"2#1010#e2", 40},
                        {"1e3", 1000},   {"0", 0},        {"8#17#E+1", 120}, {"0e2147483647", 0},
                        {"36", 36},      {"1_2_3", 123},  {"10#1_0#", 10}};
  for (const Case& c : cases) {
    LiteralValue v = parse_abstract_literal(c.text);
    ASSERT_EQ(v.kind, Kind::Integer) << c.text;
    EXPECT_EQ(static_cast<long long>(v.integer), c.value) << c.text;
  }
}

TEST(ParseAbstractLiteral, Reals) {
  struct Case {
    const char* text;
    double value;
  };
  const Case cases[] = {{"1.0e-3", 0.001},          {"16#F.8#", 15.5}, {"2#0.1#e1", 1.0},
                        {"1_0.2_5", 10.25},         {"1.5E+2", 150.0}, {"1.0e400", HUGE_VAL},
                        {"7#6.6#e-1", 48.0 / 49.0}, {"1.0e-400", 0.0}};
  for (const Case& c : cases) {
    LiteralValue v = parse_abstract_literal(c.text);
    ASSERT_EQ(v.kind, Kind::Real) << c.text;
    EXPECT_EQ(v.real, c.value) << c.text;
  }
}

TEST(ParseAbstractLiteral, Invalid) {
  for (const char* text : {"1__000", "_1",           "1_",
                           "",       "17#1#",        "1#1#",
                           "16#FF",  "16#F#x",       "1e-3",
                           "1e",     "1e+",          "12a",
                           "1.",     ".5",           "1.0.0",
                           "16#G#",  "1e2147483648", "2#1.2#",
                           "1 ",     "16#F#:",       "170141183460469231731687303715884105728",
                           "1e39"}) {
    EXPECT_EQ(parse_abstract_literal(text).kind, Kind::Invalid) << text;
  }
  LiteralValue largest = parse_abstract_literal("170141183460469231731687303715884105727");
  ASSERT_EQ(largest.kind, Kind::Integer);
  EXPECT_EQ(static_cast<UInt128>(largest.integer) + 1, static_cast<UInt128>(1) << 127);
}

TEST(ParseAbstractLiteral, RealImagesReadBack) {
  for (double value : {0.1, 2.0 / 3.0, 1.0e23, 5.0e-324, 1.7976931348623157e308, 123.456}) {
    std::string image = float_format::real_image(value);
    LiteralValue v = parse_abstract_literal(image);
    ASSERT_EQ(v.kind, Kind::Real) << image;
    EXPECT_EQ(v.real, value) << image;
  }
}

TEST(ParseDigits, BasesUpTo36) {
  EXPECT_EQ(parse_digits("zz", 36), 36 * 36 - 1);
  EXPECT_EQ(parse_digits("Zz", 36), 36 * 36 - 1);
  EXPECT_FALSE(parse_digits("2", 2).has_value());
  EXPECT_FALSE(parse_digits("", 10).has_value());
}

const PhysicalUnit TIME_UNITS[] = {{"fs", 1},
                                   {"ps", 1000},
                                   {"ns", 1000000},
                                   {"us", 1000000000},
                                   {"ms", 1000000000000},
                                   {"sec", 1000000000000000},
                                   {"min", 60000000000000000},
                                   {"hr", 3600000000000000000}};

TEST(ParsePhysical, Time) {
  struct Case {
    const char* text;
    std::optional<std::int64_t> value;
  };
  const Case cases[] = {
      {"5 ns", 5000000},
      {"ns", 1000000},
      {"1.5 ps", 1500},
      {"-2 fs", -2},
      {"5ns", std::nullopt},
      {"5 NS", 5000000},
      {"  7\tus  ", 7000000000},
      {"- ns", std::nullopt},
      {"x ns", std::nullopt},
      {"5 days", std::nullopt},
      {"3 hr", std::nullopt},
      {"2 hr", 7200000000000000000},
      {"+16#A# fs", 10},
      {"0.5 fs", 0},
      {"2.9 fs", 2},
      {"1.0e30 fs", std::nullopt},
      {"1 n_s", std::nullopt},
      {"", std::nullopt},
      {"1 2 ns", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(parse_physical(TIME_UNITS, c.text), c.value) << c.text;
}

TEST(ParseEnumeration, LookupOrder) {
  const std::string_view texts[] = {"idle", "'x'", "\\Ext\\\\id\\", "'I'", "busy_2"};
  EnumerationLiterals literals{texts};
  struct Case {
    const char* text;
    std::optional<std::int64_t> position;
  };
  const Case cases[] = {
      {"idle", 0},
      {"IDLE", 0},
      {"Idle", 0},
      {"'x'", 1},
      {"x", 1},
      {" 'I' ", 3},
      {"I", 3},
      {"\\Ext\\\\id\\", 2},
      {"\\ext\\\\id\\", std::nullopt},
      {"BUSY_2", 4},
      {"busy__2", std::nullopt},
      {"", std::nullopt},
      {"'y'", std::nullopt},
      {"idle x", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(parse_enumeration(literals, c.text), c.position) << c.text;
}

TEST(TextHelpers, TrimAndCodes) {
  EXPECT_EQ(trim_value_text("\t\xA0 a b \r\n"), "a b");
  EXPECT_EQ(trim_value_text(" \v\f "), "");
  EXPECT_EQ(remove_underscores("a_\xE9_"), "a\xC3\xA9");
  const std::uint64_t codes[] = {'1', '.', '5', 0xE9, 300};
  EXPECT_EQ(character_codes_to_text(codes), std::string("1.5\xC3\xA9\0", 6));
}

}  // namespace
}  // namespace runtime::scalar_format
