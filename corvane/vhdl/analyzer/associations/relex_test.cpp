#include "vhdl/analyzer/associations/relex.h"

#include <gtest/gtest.h>

namespace vhdl_analyzer {
namespace {

using Kind = LexToken::Kind;

std::vector<std::string> texts(std::string_view source) {
  std::vector<std::string> out;
  for (const LexToken& token : relex(source, 0)) out.push_back(token.text);
  return out;
}

LexToken single(std::string_view source) {
  std::vector<LexToken> tokens = relex(source, 0);
  EXPECT_EQ(tokens.size(), 1u) << source;
  return tokens.empty() ? LexToken{} : tokens[0];
}

TEST(Relex, DropsWhiteSpaceAndComments) {
  EXPECT_TRUE(relex("", 0).empty());
  EXPECT_TRUE(relex("  \t-- a comment\n  ", 0).empty());
  EXPECT_EQ(texts("a - b -- c\nd"), (std::vector<std::string>{"a", "-", "b", "d"}));
}

TEST(Relex, IntegersCompareByValue) {
  for (std::string_view literal : {"255", "16#FF#", "16:ff:", "2#1111_1111#"}) {
    LexToken token = single(literal);
    EXPECT_EQ(token.kind, Kind::Integer) << literal;
    EXPECT_TRUE(token.integer == 255) << literal;
  }
  EXPECT_TRUE(single("1E3").integer == 1000);
  EXPECT_EQ(single("1.0E3").kind, Kind::Real);
  EXPECT_EQ(single("1.0E3").real, 1000.0);
  EXPECT_EQ(single("16#F.8#").real, 15.5);
}

TEST(Relex, MalformedLiteralsKeepTheirText) {
  for (std::string_view literal : {"1E-3", "17#1#", "2#102#", "1E", "3#1"}) {
    LexToken token = single(literal);
    EXPECT_EQ(token.kind, Kind::Malformed) << literal;
    EXPECT_EQ(token.text, literal);
  }
}

TEST(Relex, IdentifiersAreLowerCased) {
  LexToken token = single("Foo_Bar");
  EXPECT_EQ(token.kind, Kind::Identifier);
  EXPECT_EQ(token.text, "foo_bar");
}

TEST(Relex, BitStringsAndCharacterLiterals) {
  EXPECT_EQ(texts("X\"0F\""), (std::vector<std::string>{"x\"0F\""}));
  EXPECT_EQ(texts("X \"0F\""), (std::vector<std::string>{"x", "\"0F\""}));
  EXPECT_EQ(texts("a'b'"), (std::vector<std::string>{"a", "'", "b", "'"}));
  EXPECT_EQ(texts("('a')"), (std::vector<std::string>{"(", "'a'", ")"}));
}

TEST(Relex, OperatorSymbolsAfterFunctionAreLowerCased) {
  EXPECT_EQ(texts("function \"AND\""), (std::vector<std::string>{"function", "\"and\""}));
  EXPECT_EQ(texts(":= \"AND\""), (std::vector<std::string>{":=", "\"AND\""}));
}

TEST(Relex, DelimitersAndOffsets) {
  EXPECT_EQ(texts("a <= b ?/= c => d"), (std::vector<std::string>{"a", "<=", "b", "?/=", "c", "=>", "d"}));
  std::vector<LexToken> tokens = relex(" <= ", 40);
  ASSERT_EQ(tokens.size(), 1u);
  EXPECT_EQ(tokens[0].start, 41u);
  EXPECT_EQ(tokens[0].end, 43u);
}

}  // namespace
}  // namespace vhdl_analyzer
