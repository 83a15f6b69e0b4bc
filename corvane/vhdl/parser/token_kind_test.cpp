// Token kinds: numbering, spellings, descriptions and token sets.
#include "vhdl/parser/token_kind.h"

#include <gtest/gtest.h>

#include "vhdl/tokenizer/tokenizer.h"

namespace vhdl_parser {
namespace {

using vhdl_diagnostic::TokenDescription;

TEST(TokenKind, Landmarks) {
  struct Case {
    TokenKind kind;
    int number;
    std::string_view spelling;
  };
  const Case cases[] = {
      {TokenKind::LeftParenthesis, 2, "("},
      {TokenKind::RightBracket, 5, "]"},
      {TokenKind::Plus, 9, "+"},
      {TokenKind::MatchNotEqual, 17, "?/="},
      {TokenKind::Tick, 27, "'"},
      {TokenKind::VariableAssign, 28, ":="},
      {TokenKind::DoubleLess, 30, "<<"},
      {TokenKind::Arrow, 33, "=>"},
      {TokenKind::Semicolon, 35, ";"},
      {TokenKind::Colon, 36, ":"},
      {TokenKind::Caret, 41, "^"},
      {TokenKind::Abs, 42, "abs"},
      {TokenKind::All, 46, "all"},
      {TokenKind::AssumeGuarantee, 52, "assume_guarantee"},
      {TokenKind::Begin, 54, "begin"},
      {TokenKind::End, 70, "end"},
      {TokenKind::Is, 87, "is"},
      {TokenKind::RestrictGuarantee, 124, "restrict_guarantee"},
      {TokenKind::Signal, 131, "signal"},
      {TokenKind::Shared, 132, "shared"},
      {TokenKind::Xor, 156, "xor"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(index(c.kind), c.number) << c.spelling;
    EXPECT_EQ(spelling(c.kind), c.spelling);
    EXPECT_EQ(description(c.kind), TokenDescription::of_text(c.spelling));
  }
  EXPECT_EQ(index(TokenKind::Invalid), 157);
  EXPECT_EQ(keyword_text(TokenKind::Entity), "entity");
  EXPECT_EQ(keyword_text(TokenKind::Semicolon), "");
}

TEST(TokenKind, VariableKindsDescribeAsConstructs) {
  EXPECT_EQ(description(TokenKind::StringLiteral), TokenDescription::of_construct(2));
  EXPECT_EQ(description(TokenKind::CharacterLiteral), TokenDescription::of_construct(1));
  EXPECT_EQ(description(TokenKind::Identifier), TokenDescription::of_construct(0));
  EXPECT_EQ(description(TokenKind::AbstractLiteral), TokenDescription::of_construct(3));
  EXPECT_EQ(description(TokenKind::BitStringLiteral), TokenDescription::of_construct(4));
  EXPECT_FALSE(description(TokenKind::Invalid));
  EXPECT_EQ(vhdl_ast::construct_name(description(TokenKind::BitStringLiteral)->construct),
            "bit string literal");
}

TEST(TokenKind, DescribeToken) {
  vhdl_lexer::Document doc = vhdl_tokenizer::lex_and_tokenize("x $ ;!!");
  ASSERT_EQ(doc.tokens().size(), 4u);
  EXPECT_EQ(describe_token(doc, 0), TokenDescription::of_construct(0));
  EXPECT_EQ(describe_token(doc, 1), TokenDescription::of_text("$"));
  EXPECT_EQ(describe_token(doc, 2), TokenDescription::of_text(";"));
  EXPECT_EQ(describe_token(doc, 3), TokenDescription::of_text("!!"));
  EXPECT_FALSE(describe_token(doc, 4));
}

TEST(TokenSet, Membership) {
  constexpr TokenSet set = {TokenKind::StringLiteral, TokenKind::Caret, TokenKind::Abs, TokenKind::Invalid};
  EXPECT_TRUE(set.contains(TokenKind::StringLiteral));
  EXPECT_TRUE(set.contains(TokenKind::Abs));
  EXPECT_TRUE(set.contains(TokenKind::Invalid));
  EXPECT_FALSE(set.contains(TokenKind::Xor));
  EXPECT_FALSE(set.contains_byte(NO_TOKEN_KIND));
  EXPECT_EQ(set.words()[0], (std::uint64_t{1} << 0) | (std::uint64_t{1} << 41) | (std::uint64_t{1} << 42));
  EXPECT_EQ(set.words()[2], std::uint64_t{1} << (157 - 128));
  TokenSet other = {TokenKind::Xor};
  EXPECT_TRUE((set | other).contains(TokenKind::Xor));
  EXPECT_TRUE(TokenSet().empty());
}

}  // namespace
}  // namespace vhdl_parser
