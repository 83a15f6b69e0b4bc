// Bracket pre-scan: pairing, force-closing, unmatched closers and linear time on deep nesting.
#include "vhdl/parser/bracket_table.h"

#include <gtest/gtest.h>

#include <string>

#include "vhdl/parser/token_kind.h"
#include "vhdl/tokenizer/tokenizer.h"

namespace vhdl_parser {
namespace {

using vhdl_diagnostic::VhdlDiagnosticKind;

struct Scanned {
  vhdl_lexer::Document doc;
  BracketTable table;
};

Scanned scan(const std::string& text) {
  vhdl_lexer::Document doc = vhdl_tokenizer::lex_and_tokenize(text);
  BracketTable table = BracketTable::build(doc);
  return {std::move(doc), std::move(table)};
}

// Index of the n-th token of a kind.
std::uint32_t find(const vhdl_lexer::Document& doc, TokenKind kind, int n = 0) {
  for (std::uint32_t i = 0; i < doc.token_count(); ++i)
    if (doc.tokens()[i].kind == kind && n-- == 0) return i;
  return 0xFFFFFFFF;
}

TEST(BracketTable, MatchedPairs) {
  Scanned s = scan("x := f(a(1), b[c]);");
  std::uint32_t outer = find(s.doc, TokenKind::LeftParenthesis);
  std::uint32_t inner = find(s.doc, TokenKind::LeftParenthesis, 1);
  std::uint32_t bracket = find(s.doc, TokenKind::LeftBracket);
  EXPECT_EQ(s.table.partner(outer), find(s.doc, TokenKind::RightParenthesis, 1));
  EXPECT_EQ(s.table.partner(inner), find(s.doc, TokenKind::RightParenthesis));
  EXPECT_EQ(s.table.partner(find(s.doc, TokenKind::RightParenthesis)), inner);
  EXPECT_EQ(s.table.partner(bracket), find(s.doc, TokenKind::RightBracket));
  EXPECT_FALSE(s.table.partner(0));
  EXPECT_FALSE(s.table.partner(1000));
  EXPECT_TRUE(s.table.diagnostics().empty());
}

TEST(BracketTable, OpenerForceClosedAtSemicolon) {
  Scanned s = scan("x := f(a(1);");
  std::uint32_t outer = find(s.doc, TokenKind::LeftParenthesis);
  std::uint32_t semicolon = find(s.doc, TokenKind::Semicolon);
  EXPECT_TRUE(s.table.partner(find(s.doc, TokenKind::LeftParenthesis, 1)));
  EXPECT_FALSE(s.table.partner(outer));
  EXPECT_EQ(s.table.forced_close_of(outer), semicolon);
  EXPECT_EQ(s.table.opener_closed_at(semicolon), outer);
  ASSERT_EQ(s.table.diagnostics().size(), 1u);
  const auto& d = s.table.diagnostics()[0];
  EXPECT_EQ(d.kind, VhdlDiagnosticKind::UnclosedDelimiter);
  EXPECT_EQ(d.span, s.doc.token_spans()[outer]);
  ASSERT_EQ(d.notes.size(), 1u);
  EXPECT_EQ(d.notes[0].span, s.doc.token_spans()[semicolon]);
  EXPECT_EQ(d.notes[0].label, vhdl_ast::NO_CONSTRUCT);
  EXPECT_EQ(std::get<vhdl_diagnostic::Delimiter>(d.payload).delimiter,
            vhdl_diagnostic::TokenDescription::of_text("("));
}

TEST(BracketTable, UnmatchedCloser) {
  Scanned s = scan("a)");
  EXPECT_TRUE(s.table.is_unmatched_closer(1));
  EXPECT_FALSE(s.table.partner(1));
  ASSERT_EQ(s.table.diagnostics().size(), 1u);
  EXPECT_EQ(s.table.diagnostics()[0].kind, VhdlDiagnosticKind::UnmatchedDelimiter);
  EXPECT_TRUE(s.table.diagnostics()[0].notes.empty());
}

TEST(BracketTable, InterfaceListsSurviveSemicolons) {
  const char* texts[] = {
      "procedure p(a : integer; b : bit) is",
      "function \"+\"(a : integer; b : bit) return bit;",
      "port (a : in bit; b : out bit);",
      "generic (n : natural; m : natural)",
      "procedure p generic (type t) parameter (a : t; b : t) is",
      "procedure p generic (type t) (a : t; b : t) is",
      "procedure p generic map (x) (a : t; b : t) is",
      "generic (package p is new q generic map (<>));",
  };
  for (const char* text : texts) {
    Scanned s = scan(text);
    EXPECT_TRUE(s.table.diagnostics().empty()) << text;
    std::uint32_t last_open = 0;
    for (std::uint32_t i = 0; i < s.doc.token_count(); ++i)
      if (s.doc.tokens()[i].kind == TokenKind::LeftParenthesis) last_open = i;
    EXPECT_TRUE(s.table.partner(last_open)) << text;
  }
}

TEST(BracketTable, ForceClosingWordsAndUnitHeads) {
  struct Case {
    const char* text;
    TokenKind point;
  };
  const Case cases[] = {
      {"x <= f(a begin", TokenKind::Begin},        {"x <= f(a end", TokenKind::End},
      {"x <= f(a process", TokenKind::Process},    {"x <= f(a architecture a of e", TokenKind::Architecture},
      {"x <= f(a entity e is", TokenKind::Entity}, {"x <= f(a package p is", TokenKind::Package},
  };
  for (const Case& c : cases) {
    Scanned s = scan(c.text);
    std::uint32_t open = find(s.doc, TokenKind::LeftParenthesis);
    EXPECT_EQ(s.table.forced_close_of(open), find(s.doc, c.point)) << c.text;
  }
  Scanned inst = scan("x <= f(a package p is new q");
  EXPECT_NE(inst.table.forced_close_of(find(inst.doc, TokenKind::LeftParenthesis)),
            find(inst.doc, TokenKind::Package));
}

TEST(BracketTable, OpenAtEndOfFile) {
  Scanned s = scan("f((a)");
  EXPECT_EQ(s.table.forced_close_of(1), s.doc.token_count());
  EXPECT_EQ(s.table.opener_closed_at(s.doc.token_count()), 1u);
  ASSERT_EQ(s.table.diagnostics().size(), 1u);
  EXPECT_TRUE(s.table.diagnostics()[0].notes.empty());
}

TEST(BracketTable, MismatchedKinds) {
  Scanned crossed = scan("f[a)");
  EXPECT_TRUE(crossed.table.is_unmatched_closer(3));
  EXPECT_EQ(crossed.table.forced_close_of(1), 4u);

  // ")" finds its "(" below an open "[": the "[" is closed at the ")".
  Scanned deeper = scan("f(a[b)");
  EXPECT_EQ(deeper.table.partner(1), 5u);
  EXPECT_EQ(deeper.table.forced_close_of(3), 5u);
  ASSERT_EQ(deeper.table.diagnostics().size(), 1u);
  EXPECT_EQ(deeper.table.diagnostics()[0].kind, VhdlDiagnosticKind::UnclosedDelimiter);
}

TEST(BracketTable, DeepMismatchStaysLinear) {
  // 50000 "(" then 50000 "]": every closer is unmatched; a stack search per closer would be quadratic.
  std::string text(50000, '(');
  text.append(50000, ']');
  Scanned s = scan(text);
  EXPECT_TRUE(s.table.is_unmatched_closer(50000));
  EXPECT_EQ(s.table.forced_close_of(0), s.doc.token_count());
  EXPECT_EQ(s.table.diagnostics().size(), 100000u);
  EXPECT_EQ(s.table.diagnostics().front().span.start, 0u);
}

}  // namespace
}  // namespace vhdl_parser
