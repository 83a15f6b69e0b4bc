// Parenthesised groups: list repairs, memoised trial parses, nesting limits and linear work.
#include <gtest/gtest.h>

#include <string>

#include "vhdl/parser/expression_test_support.h"

namespace vhdl_parser {
namespace {

using testing::Fixture;

struct RepairCase {
  const char* text;
  // Shapes of the elements' values, "error" for a failed element.
  std::vector<std::string> elements;
  std::vector<std::string> codes;
};

std::string repeat(std::string_view piece, int count) {
  std::string out;
  for (int i = 0; i < count; ++i) out += piece;
  return out;
}

TEST(GroupRules, ListRepairs) {
  const std::vector<RepairCase> cases = {
      {"(a, b)", {"a", "b"}, {}},
      {"(a, )", {"a", "error"}, {"unexpected-token"}},
      {"(a 1)", {"a"}, {"unexpected-token"}},
      // Two names on one line read as a resolution function and a type mark.
      {"(a b)", {"(si (resolve a) b)"}, {}},
      {"(a\n 1)", {"a", "1"}, {"missing-token"}},
      {"(x => 1 y => 2)", {"1", "2"}, {"missing-token"}},
      {"(a, b 1, d)", {"a", "b", "d"}, {"unexpected-token"}},
      {"()", {"error"}, {"unexpected-token"}},
      {"(a, + , b)", {"a", "error", "b"}, {"unexpected-token"}},
  };
  for (const RepairCase& c : cases) {
    Fixture f(c.text);
    auto list = parse_element_group(f.p());
    ASSERT_TRUE(list) << c.text;
    std::vector<std::string> shapes;
    for (const AssociationItem& item : list->elements) shapes.push_back(f.shape(item.value.node));
    EXPECT_EQ(shapes, c.elements) << c.text;
    EXPECT_EQ(f.codes(), c.codes) << c.text;
    EXPECT_EQ(list->open, 0u) << c.text;
    // The list always ends after its ")".
    EXPECT_EQ(list->end, f.p().token_count()) << c.text;
    EXPECT_EQ(f.p().cursor(), f.p().token_count()) << c.text;
  }
}

TEST(GroupRules, BracketedListsWithAnyElementRule) {
  struct Case {
    const char* text;
    std::vector<std::string> elements;
    std::vector<std::string> codes;
  };
  const std::vector<Case> cases = {
      {"(a, b.c, d)", {"a", "(sel b c)", "d"}, {}},
      {"(a, b,)", {"a", "b", "error"}, {"unexpected-token"}},
      {"(a, 1, d)", {"a", "error", "d"}, {"unexpected-token"}},
      {"(a\n b)", {"a", "b"}, {"missing-token"}},
      {"(a b, d)", {"a", "d"}, {"unexpected-token"}},
  };
  for (const Case& c : cases) {
    Fixture f(c.text);
    auto list = bracketed_list(f.p(), type_mark, TokenSet{});
    ASSERT_TRUE(list) << c.text;
    std::vector<std::string> shapes;
    for (NodeId id : *list) shapes.push_back(f.shape(id));
    EXPECT_EQ(shapes, c.elements) << c.text;
    EXPECT_EQ(f.codes(), c.codes) << c.text;
    EXPECT_EQ(f.p().cursor(), f.p().token_count()) << c.text;
  }
}

TEST(GroupRules, TrailingCommaIsReportedAtTheComma) {
  Fixture f("(a, )");
  auto list = parse_element_group(f.p());
  ASSERT_TRUE(list);
  ASSERT_EQ(f.builder().diagnostics().size(), 1u);
  const auto& diagnostic = f.builder().diagnostics()[0].diagnostic;
  EXPECT_EQ(diagnostic.span, f.p().token_span(2));
  const auto& payload = std::get<vhdl_diagnostic::UnexpectedToken>(diagnostic.payload);
  ASSERT_EQ(payload.expected.size(), 1u);
  EXPECT_EQ(payload.expected[0].text, ")");
}

TEST(GroupRules, MissingCommaIsPlacedAtTheEndOfThePreviousElement) {
  Fixture f("(a\n 1)");
  ASSERT_TRUE(parse_element_group(f.p()));
  ASSERT_EQ(f.builder().diagnostics().size(), 1u);
  const auto& diagnostic = f.builder().diagnostics()[0].diagnostic;
  EXPECT_EQ(diagnostic.span.start, f.p().token_span(1).end);
  EXPECT_EQ(diagnostic.span.end, f.p().token_span(1).end);
}

TEST(GroupRules, MissingOpeningParenthesisFails) {
  Fixture f("a, b)");
  EXPECT_FALSE(parse_element_group(f.p()));
  EXPECT_EQ(f.p().cursor(), 0u);
  EXPECT_EQ(f.pending_expected(), std::vector<std::string>{"`(`"});
}

TEST(GroupRules, SpeculativeGroupsFailWithoutReporting) {
  for (const char* text : {"(a, )", "(a 1)", "()"}) {
    Fixture f(text);
    Checkpoint checkpoint = f.p().begin_speculation();
    EXPECT_FALSE(parse_element_group(f.p())) << text;
    f.p().end_speculation(checkpoint, true);
    EXPECT_TRUE(f.codes().empty()) << text;
    EXPECT_EQ(f.pending_code(), "unexpected-token") << text;
  }
}

TEST(GroupRules, GroupReadUnderSpeculationIsNotReadAgain) {
  Fixture f("(a, (b, c))");
  Checkpoint checkpoint = f.p().begin_speculation();
  auto trial = parse_element_group(f.p());
  f.p().end_speculation(checkpoint, false);
  ASSERT_TRUE(trial);
  std::size_t nodes = f.builder().node_count();
  auto committed = parse_element_group(f.p());
  ASSERT_TRUE(committed);
  EXPECT_EQ(f.builder().node_count(), nodes);
  EXPECT_EQ(committed->end, f.p().token_count());
  EXPECT_EQ(committed->elements.size(), 2u);
}

TEST(GroupRules, InnerRecoveryIgnoresTheEnclosingRecoverySets) {
  Fixture f("(a, * + b, d)");
  RecoveryScope scope(f.p(), TokenSet{TokenKind::Plus});
  auto list = parse_element_group(f.p());
  ASSERT_TRUE(list);
  EXPECT_EQ(f.p().cursor(), f.p().token_count());
  ASSERT_EQ(list->elements.size(), 3u);
  EXPECT_EQ(list->elements[1].value.kind, ElementValue::Kind::Error);
  EXPECT_EQ(f.codes(), std::vector<std::string>{"unexpected-token"});
}

TEST(GroupRules, HundredThousandOpenParenthesesGiveOneNestingDiagnostic) {
  for (std::string_view open : {"(", "f(", "t'("}) {
    Fixture f(repeat(open, 100000) + "x" + repeat(")", 100000) + ";");
    NodeId node = parse_expression_or_error(f.p(), TokenSet{TokenKind::Semicolon});
    EXPECT_TRUE(node) << open;
    EXPECT_EQ(f.codes(), std::vector<std::string>{"nesting-too-deep"}) << open;
    EXPECT_EQ(f.p().cursor() + 1, f.p().token_count()) << open;
    EXPECT_EQ(f.p().nesting_depth(), 0u) << open;
  }
}

TEST(GroupRules, NestingLimitIsExact) {
  // 63 expressions inside the outer one fit; one more level does not.
  Fixture fits(repeat("(", 63) + "x" + repeat(")", 63));
  NodeId node = parse_expression(fits.p());
  EXPECT_TRUE(node);
  EXPECT_TRUE(fits.codes().empty());
  EXPECT_FALSE(fits.p().has_pending());

  Fixture deep(repeat("(", 64) + "x" + repeat(")", 64));
  EXPECT_TRUE(parse_expression(deep.p()));
  EXPECT_EQ(deep.codes(), std::vector<std::string>{"nesting-too-deep"});
}

// Work grows linearly with the nesting of groups read under speculation: count the nodes built and the
// tokens that trial parses pass over.
TEST(GroupRules, TrialParsesBuildLinearlyManyNodes) {
  struct Pattern {
    const char* open;
    const char* inner;
    const char* close;
    NodeRule rule;
  };
  const std::vector<Pattern> patterns = {
      {"f(", "x", ")", parse_expression},          {"(", "x", ")", parse_expression},
      {"t'(", "x", ")", parse_expression},         {"a(", "0 to 1", ")", parse_expression},
      {"(others => ", "x", ")", parse_expression}, {"t(", "0 to 1", ")", subtype_indication},
      {"g(t(", "0 to 1", "))", parse_expression},
  };
  std::uint64_t any_speculation = 0;
  for (const Pattern& pattern : patterns) {
    std::vector<std::size_t> counts;
    std::vector<std::uint64_t> speculated;
    for (int depth : {7, 14, 28}) {
      Fixture f(repeat(pattern.open, depth) + pattern.inner + repeat(pattern.close, depth));
      ASSERT_TRUE(pattern.rule(f.p())) << pattern.open << depth << f.pending_code();
      EXPECT_EQ(f.p().cursor(), f.p().token_count()) << pattern.open << depth;
      counts.push_back(f.builder().node_count());
      speculated.push_back(f.p().speculated_tokens());
      // Each token is passed over by a bounded number of trial parses.
      EXPECT_LE(f.p().speculated_tokens(), 8 * f.p().token_count()) << pattern.open << depth;
    }
    EXPECT_LE(counts[1] * 10, counts[0] * 25) << pattern.open;
    EXPECT_LE(counts[2] * 10, counts[1] * 25) << pattern.open;
    EXPECT_LE(speculated[1] * 10, speculated[0] * 25) << pattern.open;
    EXPECT_LE(speculated[2] * 10, speculated[1] * 25) << pattern.open;
    any_speculation += speculated[2];
  }
  EXPECT_GT(any_speculation, 0u);  // the patterns do run trial parses
}

TEST(GroupRules, GroupLeftOpenAtALineBreakEndsThere) {
  Fixture f("(a, b\nx := 1;");
  auto list = parse_element_group(f.p());
  ASSERT_TRUE(list);
  EXPECT_EQ(list->elements.size(), 2u);
  EXPECT_EQ(list->end, 4u);
  EXPECT_TRUE(f.codes().empty());
  // An error reported later where the group ended names the unclosed "(".
  f.p().note_failure();
  f.p().report_pending_failure();
  EXPECT_EQ(f.codes(), std::vector<std::string>{"unclosed-delimiter"});
}

TEST(GroupRules, ExpressionInParentheses) {
  Fixture f("(a + 1) x");
  ExpressionInParentheses result = parse_expression_in_parentheses(f.p());
  ASSERT_TRUE(result.node);
  EXPECT_EQ(f.shape(result.node), "(+ a 1)");
  EXPECT_EQ(result.open, 0u);
  EXPECT_EQ(result.end, 5u);
  EXPECT_EQ(f.p().cursor(), 5u);

  Fixture stray("(a b) x");
  ExpressionInParentheses repaired = parse_expression_in_parentheses(stray.p());
  ASSERT_TRUE(repaired.node);
  EXPECT_EQ(stray.codes(), std::vector<std::string>{"unexpected-token"});
  EXPECT_EQ(stray.p().cursor(), 4u);

  Fixture missing("a)");
  EXPECT_FALSE(parse_expression_in_parentheses(missing.p()).node);
  EXPECT_EQ(missing.pending_expected(), std::vector<std::string>{"`(`"});
}

TEST(GroupRules, InterfaceLists) {
  struct Case {
    const char* text;
    std::uint32_t declarations;
    std::vector<std::string> codes;
  };
  const std::vector<Case> cases = {
      {"port (a : in bit; b : out bit)", 2, {}},
      {"port (a, b : in bit)", 2, {}},
      {"port (a : in bit; )", 2, {"unexpected-token"}},
      {"port (a : in bit\n b : out bit)", 2, {"missing-token"}},
      {"port (a : in bit := '0' b : out bit)", 2, {"missing-token"}},
      {"port (a : in bit 5)", 1, {"unexpected-token"}},
      {"port ()", 1, {"unexpected-token"}},
  };
  for (const Case& c : cases) {
    Fixture f(c.text);
    f.p().set_cursor(1);
    auto list = parse_interface_list(f.p());
    ASSERT_TRUE(list) << c.text;
    EXPECT_EQ(list->size, c.declarations) << c.text;
    EXPECT_EQ(f.codes(), c.codes) << c.text;
    EXPECT_EQ(f.p().cursor(), f.p().token_count()) << c.text;
  }

  Fixture missing("port (a : in bit\n b : out bit)");
  missing.p().set_cursor(1);
  ASSERT_TRUE(parse_interface_list(missing.p()));
  const auto& payload =
      std::get<vhdl_diagnostic::MissingToken>(missing.builder().diagnostics()[0].diagnostic.payload);
  EXPECT_EQ(payload.context, construct::INTERFACE_DECLARATION);
  EXPECT_TRUE(missing.p().construct_stack().empty());
}

}  // namespace
}  // namespace vhdl_parser
