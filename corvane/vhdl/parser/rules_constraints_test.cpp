// Discrete ranges, ranges, constraints, subtype indications and resolution indications.
#include <gtest/gtest.h>

#include <string>

#include "vhdl/parser/expression_test_support.h"

namespace vhdl_parser {
namespace {

using testing::expect_shapes;
using testing::Fixture;

TEST(ConstraintRules, DiscreteRanges) {
  expect_shapes(
      {
          {"0 to 7", "(0 to 7)"},
          {"x'high downto 0", "((attr x high) downto 0)"},
          {"a'range", "(attr a range)"},
          {"a'reverse_range", "(attr a reverse_range)"},
          {"natural", "(si natural)"},
          {"integer range 0 to 3", "(si integer (range (0 to 3)))"},
          // Not a range attribute: the subtype indication stops before the tick.
          {"a'length", "(si a)", 2},
      },
      discrete_range);
}

TEST(ConstraintRules, DiscreteRangeFailures) {
  Fixture missing("0 to");
  EXPECT_FALSE(discrete_range(missing.p()));
  EXPECT_EQ(missing.p().pending_position(), 2u);
  EXPECT_EQ(missing.p().speculation_depth(), 0u);

  // A failure pending before a successful range is left as it was.
  Fixture kept("x 0 to 7");
  kept.p().fail_expected(TokenKind::Semicolon);
  kept.p().set_cursor(1);
  EXPECT_TRUE(discrete_range(kept.p()));
  EXPECT_EQ(kept.p().pending_position(), 0u);
  EXPECT_EQ(kept.pending_expected(), std::vector<std::string>{"`;`"});
}

TEST(ConstraintRules, RangesAfterRange) {
  expect_shapes(
      {
          {"0 to 7", "(0 to 7)"},
          {"7 downto 0", "(7 downto 0)"},
          {"x'range", "(attr x range)"},
      },
      range);
  Fixture bad("x'length ;");
  EXPECT_FALSE(range(bad.p()));
  EXPECT_EQ(bad.p().pending_position(), 3u);
  EXPECT_EQ(bad.pending_expected(), (std::vector<std::string>{"`downto`", "`to`"}));
}

TEST(ConstraintRules, SubtypeIndications) {
  expect_shapes(
      {
          {"std_ulogic_vector(7 downto 0)", "(si std_ulogic_vector (index (7 downto 0)))"},
          {"resolved std_ulogic", "(si (resolve resolved) std_ulogic)"},
          {"work.pkg.resolved std_ulogic", "(si (resolve (sel (sel work pkg) resolved)) std_ulogic)"},
          {"(resolved) std_ulogic_vector", "(si (element (resolve resolved)) std_ulogic_vector)"},
          {"(a resolved, b (resolved)) rec_t",
           "(si (records (a (resolve resolved)) (b (element (resolve resolved)))) rec_t)"},
          {"\"and\" bit", "(si (resolve (op and)) bit)"},
          {"bit y : integer", "(si bit)", 3},
          {"integer range 0 to 7", "(si integer (range (0 to 7)))"},
          {"bit_vector(open)", "(si bit_vector (index open))"},
          {"t(open)(0 to 3)", "(si t (index open (index (0 to 3))))"},
          {"t(0 to 3)(open)(1 to 2)", "(si t (index (0 to 3) (index open (index (1 to 2)))))"},
          // Element constraints of a record read as subtype indications of an index constraint.
          {"rec_t(a(0 to 1), b(open))", "(si rec_t (index (si a (index (0 to 1))) (si b (index open))))"},
          {"ieee.std_logic_1164.std_ulogic", "(si (sel (sel ieee std_logic_1164) std_ulogic))"},
          {"t'base", "(si (attr t base))"},
      },
      subtype_indication);
}

TEST(ConstraintRules, SubtypeIndicationFailures) {
  Fixture open_range("integer range ;");
  EXPECT_FALSE(subtype_indication(open_range.p()));
  EXPECT_EQ(open_range.p().pending_position(), 2u);
  EXPECT_TRUE(open_range.codes().empty());

  // A failure inside a nested group is the index constraint's own; no record constraint is tried.
  Fixture nested("t(f(1 2))");
  EXPECT_FALSE(subtype_indication(nested.p()));
  EXPECT_EQ(nested.p().pending_position(), 5u);
  EXPECT_EQ(nested.p().speculation_depth(), 0u);

  Fixture keyword("signal");
  EXPECT_FALSE(subtype_indication(keyword.p()));
  EXPECT_EQ(keyword.pending_expected(), std::vector<std::string>{"subtype indication"});
}

TEST(ConstraintRules, ResolutionGroupWithStrayTokenIsRepaired) {
  Fixture f("(resolved 1) std_ulogic_vector");
  NodeId node = subtype_indication(f.p());
  ASSERT_TRUE(node);
  EXPECT_EQ(f.shape(node), "(si (element (resolve resolved)) std_ulogic_vector)");
  EXPECT_EQ(f.codes(), std::vector<std::string>{"unexpected-token"});
  EXPECT_EQ(f.p().cursor(), f.p().token_count());
}

TEST(ConstraintRules, ChainedConstraintsStopAtTheNestingLimit) {
  std::string text = "t";
  for (int i = 0; i < 80; ++i) text += "(0 to 1)";
  Fixture f(text);
  EXPECT_FALSE(subtype_indication(f.p()));
  EXPECT_EQ(f.pending_code(), "nesting-too-deep");
  // The limit is passed at the 65th "(": token 1 + 64 * 5.
  EXPECT_EQ(f.p().pending_position(), 321u);
  EXPECT_EQ(f.p().nesting_depth(), 0u);
}

TEST(ConstraintRules, RecordConstraintGroup) {
  Fixture f("(a(0 to 1), b(open))");
  auto list = parse_record_constraint_group(f.p());
  ASSERT_TRUE(list);
  ASSERT_EQ(list->elements.size(), 2u);
  EXPECT_EQ(f.shape(list->elements[0]), "(a (index (0 to 1)))");
  EXPECT_EQ(f.shape(list->elements[1]), "(b (index open))");
  EXPECT_EQ(list->end, f.p().token_count());
}

TEST(ConstraintRules, RecordElementConstraint) {
  Fixture f("a(0 to 1)");
  NodeId node = record_element_constraint(f.p());
  ASSERT_TRUE(node);
  EXPECT_EQ(f.shape(node), "(a (index (0 to 1)))");
  auto spans = f.builder().designator_spans();
  auto found = spans.find({node.value, NAME_SLOT});
  ASSERT_NE(found, spans.end());
  EXPECT_EQ(found->second, f.p().token_span(0));

  Fixture missing("a;");
  EXPECT_FALSE(record_element_constraint(missing.p()));
  EXPECT_EQ(missing.pending_expected(), std::vector<std::string>{"`(`"});
}

}  // namespace
}  // namespace vhdl_parser
