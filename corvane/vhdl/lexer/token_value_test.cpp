// Token values: identifiers, strings, abstract literals and bit strings with their failure kinds.
#include "vhdl/lexer/token_value.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "vhdl/lexer/document.h"
#include "vhdl/tokenizer/tokenizer.h"

namespace vhdl_lexer {
namespace {

// The document of a text holding exactly one token.
Document single(const std::string& text) {
  Document doc = vhdl_tokenizer::lex_and_tokenize(text);
  EXPECT_EQ(doc.tokens().size(), 1u) << text;
  return doc;
}

struct AbstractCase {
  std::string text;
  std::variant<std::uint64_t, double, ValueError> expected;
};

TEST(TokenValue, AbstractLiterals) {
  const std::vector<AbstractCase> cases = {
      {"16#FF#", std::uint64_t{255}},
      {"2#1111_1111#", std::uint64_t{255}},
      {"16#F.8#E1", 248.0},
      {"16:E:E1", std::uint64_t{224}},
      {"2:1.1:E2", 6.0},
      {"1E3", std::uint64_t{1000}},
      {"1_000", std::uint64_t{1000}},
      {"0E30", std::uint64_t{0}},
      {"1.0E-3", 0.001},
      {"2#0.1#", 0.5},
      {"17#1#", ValueError::InvalidNumber},
      {"1#0#", ValueError::InvalidNumber},
      {"8#9#", ValueError::InvalidNumber},
      {"1E-3", ValueError::InvalidNumber},
      {"9223372036854775807", std::uint64_t{9223372036854775807ull}},
      {"9223372036854775808", std::uint64_t{9223372036854775808ull}},
      {"9223372036854775809", ValueError::LiteralOverflow},
      {"18446744073709551616", ValueError::LiteralOverflow},
      {"2#1#E63", std::uint64_t{9223372036854775808ull}},
      {"2#1#E64", ValueError::LiteralOverflow},
      {"3#1#E40", ValueError::LiteralOverflow},
      {"1E19", ValueError::LiteralOverflow},
      {"1.0E400", ValueError::LiteralOverflow},
      {"1.0E-400", 0.0},
      {"16#1.0#E-2147483647", 0.0},
      {"1E2147483648", ValueError::LiteralOverflow},
      // The exponent's magnitude is bounded below 2**31 whatever the value would be.
      {"1.0E-2147483648", ValueError::LiteralOverflow},
      {"1.0E-99999999999999999999999", ValueError::LiteralOverflow},
      {"0E2147483648", ValueError::LiteralOverflow},
  };
  for (const AbstractCase& c : cases) {
    Document doc = single(c.text);
    auto result = abstract_literal_value(doc, doc.tokens()[0]);
    if (const auto* error = std::get_if<ValueError>(&c.expected)) {
      ASSERT_FALSE(result.ok()) << c.text;
      EXPECT_EQ(result.error(), *error) << c.text;
    } else if (const auto* integer = std::get_if<std::uint64_t>(&c.expected)) {
      ASSERT_TRUE(result.ok()) << c.text;
      EXPECT_EQ(*result, AbstractValue::of_integer(*integer)) << c.text;
    } else {
      ASSERT_TRUE(result.ok()) << c.text;
      EXPECT_EQ(result->tag, AbstractValue::Tag::Real) << c.text;
      EXPECT_DOUBLE_EQ(result->real, std::get<double>(c.expected)) << c.text;
    }
  }
}

struct BitCase {
  std::string text;
  std::variant<std::string, ValueError> expected;
};

TEST(TokenValue, BitStrings) {
  const std::vector<BitCase> cases = {
      {"X\"F\"", std::string("1111")},
      {"O\"7\"", std::string("111")},
      {"X\"Z\"", std::string("ZZZZ")},
      {"O\"8\"", std::string("888")},
      {"B\"1_0\"", std::string("10")},
      {"x\"De_a-\"", std::string("11011110"
                                 "1010----")},
      {"o\"1_z\"", std::string("001zzz")},
      {"SX\"F_0\"", std::string("11110000")},
      {"UO\"_7\"", ValueError::InvalidBitString},
      {"b\"1z_H\"", std::string("1zH")},
      {"X\"\xC3\xA9"
       "1\"",
       std::string("\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"
                   "0001")},
      {"B\"\"", std::string("")},
      {"B\"_1\"", ValueError::InvalidBitString},
      {"B\"1_\"", ValueError::InvalidBitString},
      {"B\"1__0\"", ValueError::InvalidBitString},
      {"D\"5\"", std::string("101")},
      {"D\"0\"", std::string("0")},
      {"D\"000\"", std::string("0")},
      {"D\"\"", ValueError::InvalidBitString},
      {"D\"1A\"", ValueError::InvalidBitString},
      {"D\"18446744073709551616\"", std::string("1" + std::string(64, '0'))},
      {"D\"340282366920938463463374607431768211455\"", std::string(128, '1')},
      {"8X\"F\"", std::string("00001111")},
      {"8SX\"F\"", std::string("11111111")},
      {"8D\"5\"", std::string("00000101")},
      {"3X\"F\"", ValueError::InvalidBitString},
      {"3SX\"F\"", std::string("111")},
      {"3SX\"7\"", ValueError::InvalidBitString},
      {"2UB\"0011\"", std::string("11")},
      {"0B\"1\"", ValueError::InvalidBitString},
      {"0SB\"1\"", std::string("")},
      {"2SB\"\"", ValueError::InvalidBitString},
      {"2000000B\"1\"", ValueError::LiteralOverflow},
      {"1048576B\"1\"", std::string(1048575, '0') + "1"},
      {"4D\"99999999999999999999\"", ValueError::InvalidBitString},
  };
  for (const BitCase& c : cases) {
    Document doc = single(c.text);
    auto result = bit_string_literal_value(doc, doc.tokens()[0]);
    if (const auto* error = std::get_if<ValueError>(&c.expected)) {
      ASSERT_FALSE(result.ok()) << c.text;
      EXPECT_EQ(result.error(), *error) << c.text;
    } else {
      ASSERT_TRUE(result.ok()) << c.text;
      EXPECT_EQ(*result, std::get<std::string>(c.expected)) << c.text;
    }
  }
}

TEST(TokenValue, LargeDecimalBitStringConverts) {
  // 10^4000 - 1: converting it must not take quadratic digit-by-digit halving.
  Document doc = single("D\"" + std::string(4000, '9') + "\"");
  auto result = bit_string_literal_value(doc, doc.tokens()[0]);
  ASSERT_TRUE(result.ok());
  EXPECT_EQ(result->size(), 13288u);  // floor(4000 * log2(10)) + 1
  EXPECT_EQ(result->front(), '1');
  EXPECT_EQ(result->back(), '1');
}

// `before`, then `count` copies of `fill`, then `after`.
std::string run_of(std::string_view before, std::size_t count, char fill, std::string_view after) {
  std::string text(before);
  text.append(count, fill);
  text.append(after);
  return text;
}

TEST(TokenValue, DecimalBitStringWithoutLengthIsBounded) {
  struct Case {
    std::string digits;
    std::variant<std::size_t, ValueError> expected;  // bit count or error
  };
  const std::vector<Case> cases = {
      // 2^1048576 has 315 653 digits, starting 67411401254990734022: 7 * 10^315652 is over the bound,
      // 10^315653 has too many digits; both fail without converting.
      {run_of("7", 315652, '0', ""), ValueError::LiteralOverflow},
      {run_of("6741140125499073402", 315634, '9', ""), ValueError::LiteralOverflow},
      {run_of("1", 315653, '0', ""), ValueError::LiteralOverflow},
      {run_of("4", 4000, '0', ""), std::size_t{13290}},
      // Far over the bound: refused before converting.
      {run_of("1", 400000, '0', ""), ValueError::LiteralOverflow},
      // Leading zeros add no bits.
      {run_of("", 400000, '0', "7"), std::size_t{3}},
      // Invalid content is still reported as such.
      {run_of("", 400000, '9', "A"), ValueError::InvalidBitString},
  };
  for (const Case& c : cases) {
    Document doc = single(run_of("D\"", 0, ' ', c.digits) + '"');
    auto result = bit_string_literal_value(doc, doc.tokens()[0]);
    std::string head = c.digits.substr(0, 8);
    if (const auto* error = std::get_if<ValueError>(&c.expected)) {
      ASSERT_FALSE(result.ok()) << head;
      EXPECT_EQ(result.error(), *error) << head;
      continue;
    }
    ASSERT_TRUE(result.ok()) << head;
    EXPECT_EQ(result->size(), std::get<std::size_t>(c.expected)) << head;
    EXPECT_EQ(result->front(), '1') << head;
  }
}

TEST(TokenValue, IdentifiersAndStrings) {
  Document doc = vhdl_tokenizer::lex_and_tokenize("Abc \\a\\\\b\\ \\plain\\ \"x\"\"y\" \"\" 12");
  ASSERT_EQ(doc.tokens().size(), 6u);
  auto basic = identifier_of(doc, doc.tokens()[0]);
  ASSERT_TRUE(basic);
  EXPECT_EQ(basic->text, "Abc");
  EXPECT_FALSE(basic->extended);
  EXPECT_TRUE(basic->view().eq_ignore_case(names::Identifier::basic("ABC")));
  auto extended = identifier_of(doc, doc.tokens()[1]);
  ASSERT_TRUE(extended);
  EXPECT_EQ(extended->text, "a\\b");
  EXPECT_TRUE(extended->extended);
  EXPECT_FALSE(identifier_view(doc, doc.tokens()[1]));
  EXPECT_EQ(identifier_view(doc, doc.tokens()[2]), names::Identifier::extended("plain"));
  EXPECT_EQ(identifier_view(doc, doc.tokens()[0])->text(), "Abc");
  EXPECT_EQ(string_literal_value(doc, doc.tokens()[3]), std::optional<std::string>("x\"y"));
  EXPECT_EQ(string_literal_value(doc, doc.tokens()[4]), std::optional<std::string>(""));
  EXPECT_FALSE(string_literal_value(doc, doc.tokens()[0]));
  EXPECT_FALSE(identifier_of(doc, doc.tokens()[5]));
  EXPECT_FALSE(abstract_literal_value(doc, doc.tokens()[0]).ok());
  EXPECT_EQ(bit_string_literal_value(doc, doc.tokens()[0]).error(), ValueError::InvalidBitString);
}

TEST(TokenValue, ParseDecimalAndMessages) {
  EXPECT_EQ(parse_decimal(""), std::optional<std::uint64_t>(0));
  EXPECT_EQ(parse_decimal("1_2"), std::optional<std::uint64_t>(12));
  EXPECT_FALSE(parse_decimal("1a"));
  EXPECT_FALSE(parse_decimal("18446744073709551616"));
  EXPECT_EQ(render(ValueError::LiteralOverflow), "literal out of range");
  EXPECT_EQ(vhdl_diagnostic::code(diagnostic_kind(ValueError::InvalidBitString)), "invalid-bit-string");
}

}  // namespace
}  // namespace vhdl_lexer
