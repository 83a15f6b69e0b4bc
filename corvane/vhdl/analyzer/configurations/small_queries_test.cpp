#include "vhdl/analyzer/configurations/small_queries.h"

#include <gtest/gtest.h>

namespace vhdl_analyzer {
namespace {

using Digits = std::vector<std::uint8_t>;

TEST(DigitValues, DigitsOfABase) {
  EXPECT_EQ(digit_values("1_0_1", 2), Digits({1, 0, 1}));
  EXPECT_EQ(digit_values("fF", 16), Digits({15, 15}));
  EXPECT_EQ(digit_values("z", 36), Digits({35}));
  EXPECT_EQ(digit_values("", 10), Digits{});
}

TEST(DigitValues, CharactersOutsideTheBaseFail) {
  EXPECT_EQ(digit_values("102", 2), std::nullopt);
  EXPECT_EQ(digit_values("g", 16), std::nullopt);
  EXPECT_EQ(digit_values("1.0", 10), std::nullopt);
  EXPECT_EQ(digit_values("\xC3\xA9", 16), std::nullopt);
  EXPECT_EQ(digit_values("1", 1), std::nullopt);
  EXPECT_EQ(digit_values("1", 37), std::nullopt);
}

TEST(TextWithoutWhiteSpace, RemovesUnicodeWhiteSpaceOnly) {
  EXPECT_EQ(text_without_white_space("a b\tc\r\nd"), "abcd");
  EXPECT_EQ(text_without_white_space("1\xC2\xA0ns"), "1ns");                  // no-break space
  EXPECT_EQ(text_without_white_space("x\xE2\x80\x83y\xE3\x80\x80z"), "xyz");  // em space, ideographic space
  EXPECT_EQ(text_without_white_space("\xC3\xA9\xE2\x80\x8B"),
            "\xC3\xA9\xE2\x80\x8B");  // zero width space stays
  EXPECT_EQ(text_without_white_space("a\xFF b"),
            "a\xFF"
            "b");
}

}  // namespace
}  // namespace vhdl_analyzer
