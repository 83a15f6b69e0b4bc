#include "runtime/scalar_format.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <utility>
#include <vector>

namespace runtime::scalar_format {
namespace {

ScalarFormat time_format() {
  ScalarFormat time;
  time.primary_unit = "fs";
  time.units = {{"fs", 1}, {"ps", 1000}, {"ns", 1000000}, {"third", 3}};
  return time;
}

TEST(ScalarFormats, CharacterLiteralsAndIdentifiers) {
  const Literal bit[] = {{1, "'1'"}, {0, "'0'"}};
  ScalarFormat to_string = build_to_string_format(bit, 2, false);
  EXPECT_EQ(to_string.text(0), "0");
  EXPECT_EQ(to_string.text(1), "1");
  EXPECT_EQ(to_string.kinds, (std::vector<std::uint8_t>{2, 2}));
  ScalarFormat image = build_image_format(bit, 2);
  EXPECT_EQ(image.text(0), "'0'");
  const std::uint64_t positions[] = {0, 1, 1, 0};
  EXPECT_EQ(array_images(to_string, positions), "0110");
  EXPECT_EQ(find_character_literal(to_string, '1'), 1u);
  EXPECT_EQ(parse_enumeration_value(to_string, " '1' "), 1);
  EXPECT_EQ(parse_enumeration_value(to_string, "0"), 0);

  const Literal states[] = {{0, "idle"}, {1, "busy"}, {2, "\\a\\\\b\\"}, {3, "'\xc3\xa9'"}};
  ScalarFormat named = build_to_string_format(states, 4, false);
  EXPECT_EQ(named.text(2), "a\\b");
  EXPECT_EQ(named.kinds[2], 1u);
  EXPECT_EQ(named.text(3), "\xe9");
  EXPECT_EQ(find_identifier(named, "IDLE"), 0u);
  EXPECT_EQ(find_extended_identifier(named, "a\\b"), 2u);
  EXPECT_EQ(find_identifier(named, "a\\b"), std::nullopt);
  EXPECT_EQ(parse_enumeration_value(named, " Busy"), 1);
  EXPECT_EQ(parse_enumeration_value(named, "\\a\\\\b\\"), 2);
  EXPECT_EQ(parse_enumeration_value(named, "bus"), std::nullopt);
  EXPECT_EQ(build_image_format(states, 4).text(2), "\\a\\\\b\\");
  EXPECT_DEATH((void)enumeration_text(named, 4),
               "an enumeration position names a literal of its type \\(4 of 4\\)");
  EXPECT_DEATH((void)physical_text(named, 1), "expected a physical format");
}

TEST(ScalarFormats, CharacterKeepsItsNames) {
  const Literal characters[] = {{0, "nul"}, {1, "soh"}, {2, "'x'"}};
  ScalarFormat format = build_to_string_format(characters, 3, true);
  EXPECT_EQ(format.text(0), std::string(1, '\0'));
  EXPECT_EQ(format.text(2), "\x02");
  EXPECT_EQ(format.names.size(), 2u);
  EXPECT_EQ(find_identifier(format, "SOH"), 1u);
  EXPECT_EQ(find_identifier(format, "x"), std::nullopt);
  EXPECT_EQ(parse_enumeration_value(format, "Nul"), 0);
}

TEST(ScalarFormats, ValueOfMixedLiteralsReadsEachAsWritten) {
  // Extended identifiers longer than a short string and character literals between basic identifiers:
  // each decorated literal's text must stay where the parser of literals reads it.
  const Literal literals[] = {{0, "start"},
                              {1, "\\first extended literal\\"},
                              {2, "'a'"},
                              {3, "\\Second extended literal\\"},
                              {4, "stop"},
                              {5, "'b'"},
                              {6, "\\third extended literal, the last\\"}};
  ScalarFormat format = build_to_string_format(literals, 7, false);
  const std::pair<const char*, std::optional<std::int64_t>> rows[] = {
      {"START", 0},
      {"\\first extended literal\\", 1},
      {"'a'", 2},
      {"\\Second extended literal\\", 3},
      {"\\second extended literal\\", std::nullopt},
      {" stop ", 4},
      {"'b'", 5},
      {"\\third extended literal, the last\\", 6},
      {"'c'", std::nullopt},
  };
  for (const auto& [text, position] : rows) {
    SCOPED_TRACE(text);
    EXPECT_EQ(parse_enumeration_value(format, text), position);
  }
}

TEST(ScalarFormats, ConstructionErrors) {
  const Literal outside[] = {{2, "a"}};
  EXPECT_DEATH((void)build_image_format(outside, 2), "enumeration position 2 is outside 0..2");
  const Literal twice[] = {{0, "a"}, {0, "b"}};
  EXPECT_DEATH((void)build_image_format(twice, 2), "duplicate enumeration position 0");
  const Literal gap[] = {{0, "a"}};
  EXPECT_DEATH((void)build_image_format(gap, 2), "enumeration positions are not dense");
  const Literal wide[] = {{0, "'\xe2\x82\xac'"}};
  EXPECT_DEATH((void)build_to_string_format(wide, 1, false), "enumeration literal is Latin-1");
}

TEST(ScalarFormats, NumbersAndTimes) {
  EXPECT_EQ(integer_text(0), "0");
  EXPECT_EQ(integer_text(-42), "-42");
  EXPECT_EQ(integer_text(LLONG_MIN), "-9223372036854775808");
  ScalarFormat time = time_format();
  EXPECT_EQ(physical_text(time, -5), "-5 fs");
  EXPECT_EQ(time_text(time, 1500, 1000).text, "1.5 ps");
  EXPECT_EQ(time_text(time, -1500, 1000).text, "-1.5 ps");
  EXPECT_EQ(time_text(time, 0, 1000000).text, "0 ns");
  EXPECT_EQ(time_text(time, 7, 2).error, "TO_STRING unit is not a unit of TIME");
  EXPECT_EQ(time_text(time, 1, 3).text, "0." + std::string(40, '3') + " third");
  EXPECT_EQ(time_text(time, -5, 3).text, "-1." + std::string(40, '6') + " third");
  EXPECT_EQ(parse_physical_value(time, " 2 ns"), 2000000);
  EXPECT_EQ(parse_physical_value(time, "2 hours"), std::nullopt);
  EXPECT_DEATH((void)enumeration_text(time, 0), "expected an enumeration format");
}

}  // namespace
}  // namespace runtime::scalar_format
