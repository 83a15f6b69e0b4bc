#include "vhdl/analyzer/conformance.h"

#include <gtest/gtest.h>

#include "vhdl/analyzer/analyzer_test_support.h"

namespace vhdl_analyzer {
namespace {

std::vector<std::string> texts(std::string_view source) {
  std::vector<std::string> out;
  for (const ConformanceToken& token : tokenize_for_conformance(source)) out.push_back(token.text);
  return out;
}

TEST(Conformance, TokensIgnoreCaseSpacesAndComments) {
  EXPECT_EQ(texts("Function  F -- c\n (X : INTEGER)"), texts("function f(x:integer)"));
  std::vector<ConformanceToken> numbers = tokenize_for_conformance("1_000 1000 2.5 2.50 16#F#");
  ASSERT_EQ(numbers.size(), 5u);
  EXPECT_TRUE(numbers[0] == numbers[1]);
  EXPECT_TRUE(numbers[2] == numbers[3]);
  EXPECT_EQ(numbers[4].kind, ConformanceToken::Kind::BigNumber);
  std::vector<ConformanceToken> strings = tokenize_for_conformance("function \"AND\" \"AND\"");
  ASSERT_EQ(strings.size(), 3u);
  EXPECT_EQ(strings[1].text, "\"and\"");
  EXPECT_EQ(strings[2].text, "\"AND\"");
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
