// Tokenizer: token grouping, diagnostics and severities, directives, envelopes; intrinsic names.
#include "vhdl/tokenizer/tokenizer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vhdl/tokenizer/intrinsic.h"

namespace vhdl_tokenizer {
namespace {

using vhdl_diagnostic::Severity;
using vhdl_diagnostic::VhdlDiagnosticKind;
using vhdl_parser::TokenKind;
using D = VhdlDiagnosticKind;
using T = TokenKind;

struct Case {
  std::string text;
  std::vector<TokenKind> tokens;
  std::vector<VhdlDiagnosticKind> diagnostics;
};

std::vector<TokenKind> token_kinds(const vhdl_lexer::Document& doc) {
  std::vector<TokenKind> out;
  for (const Token& t : doc.tokens()) out.push_back(t.kind);
  return out;
}

std::vector<VhdlDiagnosticKind> diagnostic_kinds(const vhdl_lexer::Document& doc) {
  std::vector<VhdlDiagnosticKind> out;
  for (const auto& d : doc.tokenizer_diagnostics()) out.push_back(d.kind);
  return out;
}

TEST(Tokenizer, TokensAndDiagnostics) {
  const std::vector<Case> cases = {
      {"x := 16#FF#;", {T::Identifier, T::VariableAssign, T::AbstractLiteral, T::Semicolon}, {}},
      {"1_000", {T::AbstractLiteral}, {}},
      {"1__0", {T::AbstractLiteral}, {D::InvalidNumber}},
      {"1_", {T::AbstractLiteral}, {D::InvalidNumber}},
      {"16#_F#", {T::AbstractLiteral}, {D::InvalidNumber}},
      {"a__b a_ a_b",
       {T::Identifier, T::Identifier, T::Identifier},
       {D::InvalidIdentifier, D::InvalidIdentifier}},
      {"\\\\", {T::Identifier}, {D::InvalidIdentifier}},
      {"\\a\xE2\x82\xAC\\", {T::Identifier}, {D::InvalidIdentifier}},
      {"\\a\xC3\xA9\\", {T::Identifier}, {}},
      {"12UX\"0F\"", {T::BitStringLiteral}, {}},
      {"X\"0F\"", {T::BitStringLiteral}, {}},
      {"X\"0F", {T::Invalid}, {D::InvalidBitString}},
      {"12X\"0F", {T::AbstractLiteral, T::Invalid}, {D::InvalidBitString}},
      {"1__2B\"1\"", {T::BitStringLiteral}, {D::InvalidNumber}},
      {"\"abc\nx", {T::Invalid, T::Identifier}, {D::UnterminatedLiteral}},
      {"\\abc\nx", {T::Invalid, T::Identifier}, {D::UnterminatedLiteral}},
      {"/* open\nx", {}, {D::UnterminatedComment}},
      {"/* closed */ x -- c", {T::Identifier}, {}},
      {"1.;", {T::Invalid, T::Semicolon}, {D::InvalidNumber}},
      {"1e;", {T::Invalid, T::Semicolon}, {D::InvalidNumber}},
      {"1e+;", {T::Invalid, T::Semicolon}, {D::InvalidNumber}},
      {"1.5e-3 2.0 3E2 16#F.8#E1",
       {T::AbstractLiteral, T::AbstractLiteral, T::AbstractLiteral, T::AbstractLiteral},
       {}},
      {"16#F", {T::Invalid}, {D::InvalidNumber}},
      {"x := 16:FF:;", {T::Identifier, T::VariableAssign, T::AbstractLiteral, T::Semicolon}, {}},
      {"l : for i in 1 to 8 generate",
       {T::Identifier, T::Colon, T::For, T::Identifier, T::In, T::AbstractLiteral, T::To, T::AbstractLiteral,
        T::Generate},
       {}},
      {"$$$", {T::Invalid}, {D::InvalidCharacter}},
      {"` x", {T::Invalid}, {D::InvalidDirective}},
      {"`if x", {T::Invalid, T::If, T::Invalid}, {D::InvalidDirective, D::InvalidDirective}},
      {"`\\a x", {T::Invalid}, {D::InvalidDirective}},
      {"'a' t'('b')",
       {T::CharacterLiteral, T::Identifier, T::Tick, T::LeftParenthesis, T::CharacterLiteral,
        T::RightParenthesis},
       {}},
      {"( ) [ ] + ^ abs xor",
       {T::LeftParenthesis, T::RightParenthesis, T::LeftBracket, T::RightBracket, T::Plus, T::Caret, T::Abs,
        T::Xor},
       {}},
      {"`protect begin_protected\ndata\n`protect end_protected\n", {}, {D::ProtectedEnvelope}},
  };
  for (const Case& c : cases) {
    vhdl_lexer::Document doc = lex_and_tokenize(c.text);
    EXPECT_EQ(token_kinds(doc), c.tokens) << c.text;
    EXPECT_EQ(diagnostic_kinds(doc), c.diagnostics) << c.text;
    EXPECT_EQ(doc.tokens().size(), doc.token_spans().size());
  }
}

TEST(Tokenizer, SeveritiesAndSpans) {
  vhdl_lexer::Document doc = lex_and_tokenize("x $ y\n`protect begin_protected\nzz\n`protect end_protected");
  ASSERT_EQ(doc.tokenizer_diagnostics().size(), 2u);
  const auto& invalid = doc.tokenizer_diagnostics()[0];
  EXPECT_EQ(invalid.kind, D::InvalidCharacter);
  EXPECT_EQ(invalid.severity, Severity::Error);
  EXPECT_EQ(invalid.span, (source::file::Span{2, 3}));
  EXPECT_TRUE(std::holds_alternative<std::monostate>(invalid.payload));
  const auto& envelope = doc.tokenizer_diagnostics()[1];
  EXPECT_EQ(envelope.kind, D::ProtectedEnvelope);
  EXPECT_EQ(envelope.severity, Severity::Warning);
  EXPECT_EQ(doc.text().substr(envelope.span.start, envelope.span.end - envelope.span.start), "\nzz\n");
}

TEST(Tokenizer, TokenFields) {
  vhdl_lexer::Document doc = lex_and_tokenize("12UX\"0F\" X\"0F\" 16#F.8#E-1 \"a\"\"b\" \\x\\");
  ASSERT_EQ(doc.tokens().size(), 5u);
  const Token& sized = doc.tokens()[0];
  EXPECT_EQ(sized.b1, 0);
  EXPECT_EQ(sized.b2, 3);
  EXPECT_EQ(sized.b3, static_cast<std::uint8_t>(BitStringBase::UX));
  EXPECT_EQ(sized.w2, 5u);
  EXPECT_EQ(sized.w3, 1u);
  const Token& plain = doc.tokens()[1];
  EXPECT_EQ(plain.b1, ABSENT_OFFSET);
  EXPECT_EQ(plain.b2, 2);
  EXPECT_EQ(plain.b3, static_cast<std::uint8_t>(BitStringBase::X));
  const Token& based = doc.tokens()[2];
  EXPECT_EQ(based.b1, 0);
  EXPECT_EQ(based.b2, 2);
  EXPECT_EQ(based.b3, 4);
  EXPECT_EQ(based.exponent_offset(), 8);
  EXPECT_TRUE(based.exponent_negative());
  EXPECT_EQ(based.lexeme_range().count, 9u);
  const Token& string = doc.tokens()[3];
  EXPECT_EQ(string.w1, 3u);
  EXPECT_EQ(string.lexeme_range().count, 5u);
  const Token& extended = doc.tokens()[4];
  EXPECT_EQ(extended.b2, 1);
  EXPECT_EQ(extended.w3, 1u);
  EXPECT_EQ(doc.token_spans()[4], (source::file::Span{33, 36}));
}

TEST(Tokenizer, DirectivesAreCollected) {
  vhdl_lexer::Document doc = lex_and_tokenize(
      "function now return time; `corvane  intrinsic now \n"
      "`\\ext name\\ rest\n"
      "`protect begin_protected\nx\n`protect end_protected\n");
  ASSERT_EQ(doc.tool_directives().size(), 4u);
  const ToolDirective& first = doc.tool_directives()[0];
  EXPECT_EQ(first.name, "corvane");
  EXPECT_EQ(first.text, "intrinsic now");
  EXPECT_EQ(doc.text().substr(first.span.start, first.span.end - first.span.start),
            "`corvane  intrinsic now ");
  EXPECT_EQ(doc.tool_directives()[1].name, "\\ext name\\");
  EXPECT_EQ(doc.tool_directives()[1].text, "rest");
  EXPECT_EQ(doc.tool_directives()[2].text, "begin_protected");
  EXPECT_EQ(doc.tool_directives()[3].text, "end_protected");
  EXPECT_EQ(doc.tokens().size(), 5u);
}

TEST(Tokenizer, RandomBytesNeverCrash) {
  std::uint64_t state = 0x2545F4914F6CDD1Dull;
  auto next = [&] {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return state;
  };
  const std::string alphabet = "`'\"\\#-/*_.eE0123456789abxXuUsSdD \n\r(){}[];:=<>?|protect begin_protected";
  for (int round = 0; round < 400; ++round) {
    std::string text;
    std::size_t length = next() % 160;
    for (std::size_t i = 0; i < length; ++i)
      text.push_back(next() % 4 == 0 ? static_cast<char>(next()) : alphabet[next() % alphabet.size()]);
    vhdl_lexer::Document doc = lex_and_tokenize(text);
    ASSERT_EQ(doc.tokens().size(), doc.token_spans().size());
    std::uint32_t previous_end = 0;
    for (std::size_t i = 0; i < doc.tokens().size(); ++i) {
      source::file::Span span = doc.token_spans()[i];
      ASSERT_LE(previous_end, span.start);
      ASSERT_LT(span.start, span.end);
      ASSERT_LE(span.end, text.size());
      previous_end = span.end;
    }
  }
}

TEST(Intrinsic, Names) {
  EXPECT_EQ(intrinsic_from_name("Boolean"), Intrinsic::Boolean);
  EXPECT_EQ(intrinsic_from_name("BOOLEAN"), Intrinsic::Boolean);
  EXPECT_EQ(intrinsic_from_name("env_stop"), Intrinsic::EnvStop);
  EXPECT_EQ(intrinsic_from_name("ENV_RESOLUTION_LIMIT"), Intrinsic::EnvResolutionLimit);
  EXPECT_FALSE(intrinsic_from_name("bool"));
  EXPECT_FALSE(intrinsic_from_name("booleans"));
  EXPECT_FALSE(intrinsic_from_name(""));
  EXPECT_EQ(intrinsic_name(Intrinsic::TextioUntruncatedRead), "textio_untruncated_read");
  EXPECT_EQ(static_cast<int>(Intrinsic::EnvResolutionLimit), 30);
  // The predefined operations have names, but no marker names them.
  EXPECT_EQ(intrinsic_name(Intrinsic::Equality), "equality");
  EXPECT_EQ(static_cast<int>(Intrinsic::Equality), 31);
  EXPECT_EQ(intrinsic_name(Intrinsic::Endfile), "endfile");
  EXPECT_EQ(static_cast<int>(Intrinsic::Endfile), INTRINSIC_COUNT - 1);
  EXPECT_FALSE(intrinsic_from_name("equality"));
}

}  // namespace
}  // namespace vhdl_tokenizer
