// Lexer and lexer document: kinds, positions, the tick rule, directives and protected envelopes.
#include "vhdl/lexer/lexer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vhdl/lexer/document.h"

namespace vhdl_lexer {
namespace {

using K = LexemeKind;

std::vector<Lexeme> all_lexemes(const Document& doc) {
  std::vector<Lexeme> out;
  for (std::size_t i = 0; i < doc.lexeme_count(); ++i) out.push_back(doc.lexeme(i));
  return out;
}

std::vector<LexemeKind> kinds(std::string text) {
  Document doc = Document::create(std::move(text));
  std::vector<LexemeKind> out;
  for (const Lexeme& l : all_lexemes(doc)) out.push_back(l.kind);
  return out;
}

struct KindCase {
  std::string text;
  std::vector<LexemeKind> expected;
};

TEST(Lexer, KindsOfSmallTexts) {
  const std::vector<KindCase> cases = {
      {"x'range", {K::Identifier, K::Tick, K::Identifier}},
      {"x' range", {K::Identifier, K::Tick, K::Whitespace, K::Range}},
      {"t'('a')",
       {K::Identifier, K::Tick, K::LeftParenthesis, K::CharacterLiteralStart, K::CharacterLiteralCharacter,
        K::CharacterLiteralEnd, K::RightParenthesis}},
      {"''''", {K::CharacterLiteralStart, K::CharacterLiteralCharacter, K::CharacterLiteralEnd, K::Tick}},
      {"x 'a'", {K::Identifier, K::Whitespace, K::Tick, K::Identifier, K::Tick}},
      {",'a'", {K::Comma, K::CharacterLiteralStart, K::CharacterLiteralCharacter, K::CharacterLiteralEnd}},
      {"x.all'length", {K::Identifier, K::Dot, K::All, K::Tick, K::Identifier}},
      {"a(1)'length",
       {K::Identifier, K::LeftParenthesis, K::DecimalDigits, K::RightParenthesis, K::Tick, K::Identifier}},
      {"t'subtype", {K::Identifier, K::Tick, K::Identifier}},
      {"X\"0F\"", {K::BaseX, K::StringStart, K::StringText, K::StringEnd}},
      {"12UX\"0F\"", {K::DecimalDigits, K::BaseUX, K::StringStart, K::StringText, K::StringEnd}},
      {"ux\"1\"", {K::BaseUX, K::StringStart, K::StringText, K::StringEnd}},
      {"BX\"1\"", {K::Identifier, K::StringStart, K::StringText, K::StringEnd}},
      {"b \"1\"", {K::Identifier, K::Whitespace, K::StringStart, K::StringText, K::StringEnd}},
      {"16#ab_c.d#e-2",
       {K::DecimalDigits, K::BasedLiteralStart, K::BasedDigits, K::Dot, K::BasedDigits, K::BasedLiteralEnd,
        K::ExponentMarker, K::Minus, K::DecimalDigits}},
      {"16#FF#E+3",
       {K::DecimalDigits, K::BasedLiteralStart, K::BasedDigits, K::BasedLiteralEnd, K::ExponentMarker,
        K::Plus, K::DecimalDigits}},
      {"1.5E3", {K::DecimalDigits, K::Dot, K::DecimalDigits, K::ExponentMarker, K::DecimalDigits}},
      {"10ns", {K::DecimalDigits, K::Identifier}},
      {"\"abc\n", {K::StringStart, K::StringText, K::LineBreak}},
      {"\"a\"\"b\"", {K::StringStart, K::StringText, K::DoubledQuote, K::StringText, K::StringEnd}},
      {"\\a\\\\b\\",
       {K::ExtendedIdentifierStart, K::ExtendedIdentifierText, K::DoubledBackslash, K::ExtendedIdentifierText,
        K::ExtendedIdentifierEnd}},
      {"/* a\nb */",
       {K::BlockCommentStart, K::BlockCommentText, K::LineBreak, K::BlockCommentText, K::BlockCommentEnd}},
      {"-- c\fx", {K::LineCommentStart, K::LineCommentText, K::Whitespace, K::Identifier}},
      {"?/=", {K::MatchNotEqual}},
      {"<<=", {K::DoubleLess, K::Equal}},
      {"?? ?= ?< ?> ?<= ?>= ?",
       {K::Condition, K::Whitespace, K::MatchEqual, K::Whitespace, K::MatchLess, K::Whitespace,
        K::MatchGreater, K::Whitespace, K::MatchLessEqual, K::Whitespace, K::MatchGreaterEqual, K::Whitespace,
        K::Question}},
      {"<> => := /= ** >> >=",
       {K::Box, K::Whitespace, K::Arrow, K::Whitespace, K::VariableAssign, K::Whitespace, K::NotEqual,
        K::Whitespace, K::DoubleStar, K::Whitespace, K::DoubleGreater, K::Whitespace, K::GreaterEqual}},
      {"!$", {K::InvalidCharacter, K::InvalidCharacter}},
      {"_x", {K::InvalidCharacter, K::Identifier}},
      {"ENTITY Entity entity", {K::Entity, K::Whitespace, K::Entity, K::Whitespace, K::Entity}},
      {"assume_guarantee Restrict_Guarantee", {K::AssumeGuarantee, K::Whitespace, K::RestrictGuarantee}},
      {"abcdefghijklmnopqrs", {K::Identifier}},
      {"caf\xC3\xA9", {K::Identifier}},
      {"\xE2\x82\xAC", {K::InvalidCharacter}},
      {"\xEF\xBB\xBF"
       "entity",
       {K::Whitespace, K::Entity}},
      {"x \xEF\xBB\xBF", {K::Identifier, K::Whitespace, K::InvalidCharacter}},
      {"`foo bar", {K::ToolDirectiveStart, K::Identifier, K::ToolDirectiveText}},
      {"` x", {K::ToolDirectiveStart, K::ToolDirectiveText}},
      {"`if x", {K::ToolDirectiveStart, K::If, K::ToolDirectiveText}},
      {"`\\a b\\ t",
       {K::ToolDirectiveStart, K::ExtendedIdentifierStart, K::ExtendedIdentifierText,
        K::ExtendedIdentifierEnd, K::ToolDirectiveText}},
  };
  for (const KindCase& c : cases) EXPECT_EQ(kinds(c.text), c.expected) << c.text;
}

TEST(Lexer, ProtectedEnvelopeRunsToTheClosingDirective) {
  std::string text = "`protect begin_protected\nabc\n  `PROTECT End_Protected\nx";
  Document doc = Document::create(text);
  std::vector<LexemeKind> expected = {K::ToolDirectiveStart, K::Identifier,         K::ToolDirectiveText,
                                      K::ProtectedEnvelope,  K::ToolDirectiveStart, K::Identifier,
                                      K::ToolDirectiveText,  K::LineBreak,          K::Identifier};
  ASSERT_EQ(kinds(text), expected);
  const Lexeme envelope = all_lexemes(doc)[3];
  EXPECT_EQ(doc.lexeme_text(envelope), "\nabc\n  ");
  EXPECT_EQ(doc.lexeme_text(all_lexemes(doc)[4]), "`");
}

TEST(Lexer, UnclosedProtectedEnvelopeRunsToTheEnd) {
  std::vector<LexemeKind> expected = {K::ToolDirectiveStart, K::Identifier, K::ToolDirectiveText,
                                      K::ProtectedEnvelope};
  EXPECT_EQ(kinds("`protect begin_protected\nentity e is\n`protect x"), expected);
  // begin_protected must be a whole word, and only after protect.
  EXPECT_EQ(kinds("`protect begin_protectedx\ny").back(), K::Identifier);
  EXPECT_EQ(kinds("`other begin_protected\ny").back(), K::Identifier);
}

TEST(Lexer, OffsetsCountBytes) {
  Document doc = Document::create("x\r\ny\n\rz");
  ASSERT_EQ(all_lexemes(doc).size(), 6u);
  EXPECT_EQ(all_lexemes(doc)[1].length, 2u);
  EXPECT_EQ(all_lexemes(doc)[5].offset, 6u);

  Document latin = Document::create("\xC3\xA9 := 1");
  ASSERT_EQ(all_lexemes(latin)[2].kind, K::VariableAssign);
  EXPECT_EQ(all_lexemes(latin)[2].offset, 3u);
}

TEST(Document, LexemesCoverTheText) {
  std::string text = "entity e is port (a : in bit := '1'); end; -- x\n/* y */ \\z\\ 16#f# \"s\" `d t\n";
  Document doc = Document::create(text);
  std::uint64_t at = 0;
  for (const Lexeme& l : all_lexemes(doc)) {
    EXPECT_EQ(l.offset, at);
    EXPECT_GT(l.length, 0u);
    at += l.length;
  }
  EXPECT_EQ(at, text.size());
}

TEST(Document, BorrowedTextIsReadInPlaceAndCreatedTextSurvivesMoves) {
  const std::string source = "entity e is end;";
  Document borrowed = Document::borrow(source);
  EXPECT_EQ(borrowed.text().data(), source.data());
  Document created = Document::create("x y");  // short enough to sit inside a std::string
  Document moved = std::move(created);
  Document again = std::move(moved);
  ASSERT_EQ(all_lexemes(again).size(), 3u);
  EXPECT_EQ(again.lexeme_text(0), "x");
  EXPECT_EQ(again.lexeme_text(2), "y");
  std::vector<LexemeKind> a;
  std::vector<LexemeKind> b;
  for (const Lexeme& l : all_lexemes(borrowed)) a.push_back(l.kind);
  Document copied = Document::create(source);
  for (const Lexeme& l : all_lexemes(copied)) b.push_back(l.kind);
  EXPECT_EQ(a, b);
}

TEST(Lexer, WordHelpers) {
  EXPECT_EQ(keyword_kind("XoR"), K::Xor);
  EXPECT_EQ(keyword_kind("x"), K::Identifier);
  EXPECT_EQ(keyword_kind("signal"), K::Signal);
  EXPECT_EQ(keyword_kind("shared"), K::Shared);
  EXPECT_EQ(keyword_kind("entity_"), K::Identifier);
  EXPECT_TRUE(
      starts_with_word("  \xC2\xA0"
                       "end_protected x",
                       "END_PROTECTED"));
  EXPECT_FALSE(starts_with_word("end_protected_x", "end_protected"));
  EXPECT_EQ(strip_prefix_ignore_case("PROTECTx", "protect"), std::optional<std::string_view>("x"));
  EXPECT_FALSE(strip_prefix_ignore_case("pro", "protect"));
  EXPECT_TRUE(eq_ignore_ascii_case("Restrict_Guarantee", "restrict_guarantee"));
  EXPECT_EQ(trim_unicode_whitespace(" \t a b \xC2\xA0"), "a b");
}

TEST(Lexer, RandomBytesNeverBreakTheCover) {
  std::uint64_t state = 0x9E3779B97F4A7C15ull;
  auto next = [&] {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return state;
  };
  const std::string alphabet = "`'\"\\#-/*_.eE0123456789abx \n\r\t(){}[];:=<>?|\xC2\xA0\xC3\xA9\xE2\x82\xAC";
  for (int round = 0; round < 400; ++round) {
    std::string text;
    std::size_t length = next() % 200;
    for (std::size_t i = 0; i < length; ++i)
      text.push_back(next() % 3 == 0 ? static_cast<char>(next()) : alphabet[next() % alphabet.size()]);
    // The lexer's lexemes cover the text one after another, and the document keeps them as they came.
    std::vector<Lexeme> lexed;
    Lexer lexer(text);
    while (std::optional<Lexeme> l = lexer.next()) lexed.push_back(*l);
    std::uint64_t at = 0;
    for (const Lexeme& l : lexed) {
      ASSERT_EQ(l.offset, at);
      ASSERT_GT(l.length, 0u);
      at += l.length;
    }
    ASSERT_EQ(at, text.size());
    Document doc = Document::create(text);
    ASSERT_EQ(all_lexemes(doc), lexed);
    ASSERT_EQ(doc.lexeme_starts().size(), lexed.size() + 1);
    ASSERT_EQ(doc.lexeme_starts().back(), text.size());
  }
}

}  // namespace
}  // namespace vhdl_lexer
