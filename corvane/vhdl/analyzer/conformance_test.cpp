#include "vhdl/analyzer/conformance.h"

#include <gtest/gtest.h>

#include <cctype>

#include "vhdl/analyzer/analyzer_test_support.h"

namespace vhdl_analyzer {
namespace {

// The texts of the tokens, a folded one in lower case.
std::vector<std::string> texts(std::string_view source, bool cut = false) {
  std::vector<std::string> out;
  for (const ConformanceToken& token : tokenize_for_conformance(source, cut)) {
    std::string text(token.text);
    if (token.folded)
      for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    out.push_back(std::move(text));
  }
  return out;
}

TEST(Conformance, TokensIgnoreCaseSpacesAndComments) {
  EXPECT_EQ(texts("Function  F -- c\n (X : INTEGER)"), texts("function f(x:integer)"));
  std::vector<ConformanceToken> numbers = tokenize_for_conformance("1_000 1000 2.5 2.50", false);
  ASSERT_EQ(numbers.size(), 4u);
  EXPECT_TRUE(numbers[0] == numbers[1]);
  EXPECT_TRUE(numbers[2] == numbers[3]);
  EXPECT_EQ(texts("function \"AND\" \"AND\""), (std::vector<std::string>{"function", "\"and\"", "\"AND\""}));
  std::vector<ConformanceToken> operators =
      tokenize_for_conformance("function \"AND\" \"AND\" \"and\"", false);
  ASSERT_EQ(operators.size(), 4u);
  EXPECT_FALSE(operators[1] == operators[2]);
  EXPECT_TRUE(operators[1] == operators[3]);
  EXPECT_FALSE(operators[2] == operators[3]);
}

// An attribute designator spelt like a reserved word conforms whether or not a space or a comment sets it
// apart from its tick.
TEST(Conformance, AttributeDesignatorsAfterASpacedTick) {
  std::vector<ConformanceToken> close = tokenize_for_conformance("return s'subtype", false);
  for (std::string_view text : {"return s' subtype", "return s' -- c\n RANGE", "return s'\n/* c */subtype"}) {
    std::vector<ConformanceToken> spaced = tokenize_for_conformance(text, false);
    ASSERT_EQ(spaced.size(), close.size()) << text;
    EXPECT_EQ(spaced[3].kind, ConformanceToken::Kind::Identifier) << text;
  }
  EXPECT_TRUE(close[3] == tokenize_for_conformance("return s' subtype", false)[3]);
  EXPECT_FALSE(close[3] == tokenize_for_conformance("return s' range", false)[3]);
}

// A cut text ends before its first `is` or `;` outside parentheses; one in parentheses, in a literal or in
// an extended identifier does not cut it.
TEST(Conformance, CutTokensEndAtTheSpecification) {
  EXPECT_EQ(texts("function f return t is begin return 1; end;", true),
            (std::vector<std::string>{"function", "f", "return", "t"}));
  EXPECT_EQ(texts("procedure p (a : t; b : t) ; x", true),
            (std::vector<std::string>{"procedure", "p", "(", "a", ":", "t", ";", "b", ":", "t", ")"}));
  EXPECT_EQ(texts("function \\is\\ return c is", true).size(), 4u);
  EXPECT_EQ(texts("function \";\" (c : character := ';') return t; x", true).size(), 11u);
  EXPECT_EQ(texts("function f return t is", false).size(), 5u);
}

// Numeric literals of equal value conform, whatever their base, exponent or underscores; a value that no
// token can hold compares by its text.
TEST(Conformance, NumericLiteralsCompareByValue) {
  struct Row {
    std::string_view a;
    std::string_view b;
    bool equal;
    ConformanceToken::Kind kind;
  };
  using Kind = ConformanceToken::Kind;
  const Row rows[] = {
      {"16#10#", "16", true, Kind::Integer},    {"16#ff#", "2#1111_1111#", true, Kind::Integer},
      {"1E3", "1000", true, Kind::Integer},     {"16#1#E2", "256", true, Kind::Integer},
      {"2#1#e+4", "16", true, Kind::Integer},   {"16#F.8#", "15.5", true, Kind::Real},
      {"2#1.1#E-1", "0.75", true, Kind::Real},  {"1.5E2", "150.0", true, Kind::Real},
      {"16#10#", "17", false, Kind::Integer},   {"16#10#", "16.0", false, Kind::Integer},
      {"1E-3", "1E-3", true, Kind::BigNumber},  {"16#1#E40", "16#1#E40", true, Kind::BigNumber},
      {"1e-3", "1E-3", true, Kind::BigNumber},  {"1_6#1#E4_0", "16#1#e40", true, Kind::BigNumber},
      {"1E-3", "1E-4", false, Kind::BigNumber}, {"1E-3_0", "1e-30", true, Kind::BigNumber},
  };
  for (const Row& row : rows) {
    std::vector<ConformanceToken> a = tokenize_for_conformance(row.a, false);
    std::vector<ConformanceToken> b = tokenize_for_conformance(row.b, false);
    ASSERT_EQ(a.size(), 1u) << row.a;
    ASSERT_EQ(b.size(), 1u) << row.b;
    EXPECT_EQ(a[0].kind, row.kind) << row.a;
    EXPECT_EQ(a[0] == b[0], row.equal) << row.a << " vs " << row.b;
  }
}

// Spans of whole texts of one unit: the text is the unit's source, so spans index into it.
struct Fixture {
  testing::TestLibraries libraries;
  std::shared_ptr<vhdl_ast::DesignUnit> unit;
  std::unique_ptr<Context> context;
  std::string source;

  explicit Fixture(std::string text) : source(std::move(text)) {
    libraries.add_standard();
    unit = libraries.add("lib", source)[0];
    context = std::make_unique<Context>(*unit, libraries);
  }
  ConformanceSpan span_of(std::string_view part, std::size_t from = 0) const {
    std::size_t at = source.find(part, from);
    return {unit->id(),
            source::file::Span{static_cast<std::uint32_t>(at), static_cast<std::uint32_t>(at + part.size())}};
  }
};

TEST(Conformance, SpansCompareAsTokenSequences) {
  Fixture f(
      "package p is -- function f (x : integer) return integer;\n"
      "-- function F(X: INTEGER) return Integer is\n"
      "-- (a : t := 1) (a : t := 1 + 0)\nend;");
  auto decl = f.span_of("function f (x : integer) return integer;");
  auto body = f.span_of("function F(X: INTEGER) return Integer is");
  EXPECT_TRUE(lexical_conformance(*f.context, decl, body, true));
  EXPECT_FALSE(
      lexical_conformance(*f.context, f.span_of("(a : t := 1)"), f.span_of("(a : t := 1 + 0)"), false));
  ConformanceSpan empty{f.unit->id(), {0, 0}};
  EXPECT_TRUE(lexical_conformance(*f.context, empty, empty, false));
  EXPECT_FALSE(lexical_conformance(*f.context, empty, decl, false));
  EXPECT_FALSE(lexical_conformance(*f.context, decl, empty, false));
  ConformanceSpan unknown{UnitId::from_index(99), {0, 4}};
  EXPECT_TRUE(lexical_conformance(*f.context, unknown, decl, false));
}

}  // namespace
}  // namespace vhdl_analyzer
