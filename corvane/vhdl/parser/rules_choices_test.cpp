// Choices, actual parts, group elements and designators.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "vhdl/parser/expression_test_support.h"

namespace vhdl_parser {
namespace {

using testing::Fixture;
using Kind = ElementValue::Kind;

TEST(ChoiceRules, ChoiceKinds) {
  struct Case {
    const char* text;
    vhdl_ast::NodeKind kind;
    const char* shape;
  };
  const std::vector<Case> cases = {
      {"3 =>", vhdl_ast::NodeKind::ExpressionChoice, "3"},
      {"0 to 7 =>", vhdl_ast::NodeKind::RangeChoice, "(0 to 7)"},
      {"integer range 0 to 7 =>", vhdl_ast::NodeKind::RangeChoice, "(si integer (range (0 to 7)))"},
      {"t'range =>", vhdl_ast::NodeKind::RangeChoice, "(attr t range)"},
      {"others =>", vhdl_ast::NodeKind::OthersChoice, "others"},
      {"1 mm / 1 um =>", vhdl_ast::NodeKind::ExpressionChoice, "(/ (phys 1 mm) (phys 1 um))"},
  };
  for (const Case& c : cases) {
    Fixture f(c.text);
    NodeId choice = parse_choice(f.p());
    ASSERT_TRUE(choice) << c.text;
    EXPECT_EQ(f.builder().kind(choice), c.kind) << c.text;
    EXPECT_EQ(f.shape(choice), c.shape) << c.text;
    EXPECT_EQ(f.p().cursor() + 1, f.p().token_count()) << c.text;
    EXPECT_FALSE(f.p().has_pending()) << c.text;
  }
}

TEST(ChoiceRules, RelationIsNoRangeBound) {
  Fixture f("x = 1 to 3)");
  auto value = parse_actual_part(f.p(), TokenSet{TokenKind::RightParenthesis});
  ASSERT_TRUE(value);
  EXPECT_EQ(value->kind, Kind::Expression);
  EXPECT_EQ(f.shape(value->node), "(= x 1)");
  EXPECT_TRUE(f.p().is_kind_at(f.p().cursor(), TokenKind::To));
  EXPECT_FALSE(f.p().has_pending());

  // A choice is a simple expression: the relation stops it before "=".
  Fixture choice("x = 1 to 3 =>");
  EXPECT_EQ(choice.shape(parse_choice(choice.p())), "x");
  EXPECT_TRUE(choice.p().is_kind_at(choice.p().cursor(), TokenKind::Equal));
}

TEST(ChoiceRules, ChoiceListsRecoverOutsideSpeculation) {
  Fixture f("a | b | c =>");
  auto list = parse_choices(f.p(), TokenSet{TokenKind::Arrow});
  ASSERT_TRUE(list);
  EXPECT_EQ(list->size, 3u);
  EXPECT_TRUE(f.p().is_kind_at(f.p().cursor(), TokenKind::Arrow));

  Fixture bad("a | => x");
  auto repaired = parse_choices(bad.p(), TokenSet{TokenKind::Arrow});
  ASSERT_TRUE(repaired);
  ASSERT_EQ(repaired->size, 2u);
  EXPECT_EQ(bad.shape((*repaired)[1]), "error");
  EXPECT_EQ(bad.codes(), std::vector<std::string>{"unexpected-token"});
  EXPECT_TRUE(bad.p().is_kind_at(bad.p().cursor(), TokenKind::Arrow));

  Fixture speculative("a | => x");
  Checkpoint checkpoint = speculative.p().begin_speculation();
  EXPECT_FALSE(parse_choices(speculative.p(), TokenSet{TokenKind::Arrow}));
  speculative.p().end_speculation(checkpoint, true);
  EXPECT_TRUE(speculative.codes().empty());
}

TEST(ChoiceRules, ActualPartVariants) {
  struct Case {
    const char* text;
    Kind kind;
    const char* shape;
  };
  const std::vector<Case> cases = {
      {"open)", Kind::Open, "open"},
      {"inertial a)", Kind::Inertial, "(inertial a)"},
      {"7 downto 0)", Kind::Range, "(7 downto 0)"},
      {"integer range 1 to 3)", Kind::SubtypeIndication, "(si integer (range (1 to 3)))"},
      {"a + 1)", Kind::Expression, "(+ a 1)"},
      {"others)", Kind::Others, "others"},
      {"bit_vector(0 to 1))", Kind::Expression, "(slice bit_vector (0 to 1))"},
  };
  for (const Case& c : cases) {
    Fixture f(c.text);
    auto value = parse_actual_part(f.p(), TokenSet{TokenKind::RightParenthesis});
    ASSERT_TRUE(value) << c.text;
    EXPECT_EQ(value->kind, c.kind) << c.text;
    EXPECT_EQ(f.shape(value->node), c.shape) << c.text;
    EXPECT_EQ(value->first, 0u) << c.text;
    EXPECT_EQ(value->end, f.p().cursor()) << c.text;
    EXPECT_EQ(f.p().cursor() + 1, f.p().token_count()) << c.text;
  }
}

// A name that ends the part leaves the parser as the full expression trial does: same node, cursor,
// expected kinds and constructs at the next token, pending failure and nesting depth.
TEST(ChoiceRules, PlainNameActualMatchesTheExpressionTrial) {
  struct Case {
    const char* text;
    TokenSet follow;
  };
  const TokenSet first_part{TokenKind::RightParenthesis, TokenKind::Arrow, TokenKind::Comma, TokenKind::Bar};
  const std::vector<Case> cases = {
      {"n1 , b", first_part},
      {"n1 => b", first_part},
      {"n1 | b", first_part},
      {"n1", first_part},
      {"n1 )", TokenSet{TokenKind::RightParenthesis, TokenKind::Comma}},
      {"\\ext name\\ , b", first_part},
      {"n1 x", first_part},
      {"n1 , b", TokenSet{TokenKind::Arrow, TokenKind::Bar}},
  };
  for (const Case& c : cases) {
    Fixture fast(c.text);
    Fixture full(c.text);
    for (Fixture* f : {&fast, &full}) {
      // A stale note at the next token and an earlier failure, which both paths must treat alike.
      f->p().set_cursor(1);
      f->p().note(TokenKind::Semicolon);
      f->p().fail_expected(TokenKind::Semicolon);
      f->p().set_cursor(0);
    }
    auto a = parse_actual_part(fast.p(), c.follow);
    auto b = try_expression_or_range(full.p(), 0, c.follow, parse_expression);
    ASSERT_EQ(a.has_value(), b.has_value()) << c.text;
    if (a) {
      EXPECT_EQ(a->kind, b->kind) << c.text;
      EXPECT_EQ(fast.shape(a->node), full.shape(b->node)) << c.text;
      EXPECT_EQ(a->end, b->end) << c.text;
    }
    EXPECT_EQ(fast.p().cursor(), full.p().cursor()) << c.text;
    EXPECT_EQ(fast.p().expected_position(), full.p().expected_position()) << c.text;
    EXPECT_EQ(fast.p().expected_set(), full.p().expected_set()) << c.text;
    EXPECT_TRUE(std::ranges::equal(fast.p().expected_constructs(), full.p().expected_constructs())) << c.text;
    EXPECT_EQ(fast.p().pending_position(), full.p().pending_position()) << c.text;
    EXPECT_EQ(fast.pending_expected(), full.pending_expected()) << c.text;
    EXPECT_EQ(fast.p().nesting_depth(), full.p().nesting_depth()) << c.text;
  }
}

TEST(ChoiceRules, PlainNameActualAtTheNestingLimitFails) {
  Fixture f("n1 )");
  f.p().builder().nesting_depth() = MAX_NESTING_DEPTH;
  bool ok = parse_actual_part(f.p(), TokenSet{TokenKind::RightParenthesis}).has_value();
  f.p().builder().nesting_depth() = 0;
  EXPECT_FALSE(ok);
  EXPECT_EQ(f.pending_code(), "nesting-too-deep");
}

TEST(ChoiceRules, TrialKeepsTheEarlierPendingFailure) {
  Fixture f("x ; 0 to 7)");
  f.p().set_cursor(1);
  f.p().fail_expected(TokenKind::Comma);
  f.p().set_cursor(2);
  auto value = parse_actual_part(f.p(), TokenSet{TokenKind::RightParenthesis});
  ASSERT_TRUE(value);
  EXPECT_EQ(f.p().pending_position(), 1u);
  EXPECT_EQ(f.pending_expected(), std::vector<std::string>{"`,`"});
}

TEST(ChoiceRules, NestingFailureIsNeverReplaced) {
  for (bool range : {false, true}) {
    Fixture f("a b c d e ;");
    f.p().set_cursor(4);
    f.p().fail_expected(TokenKind::Comma);
    f.p().set_cursor(0);
    f.p().builder().nesting_depth() = MAX_NESTING_DEPTH;
    bool ok = range ? static_cast<bool>(discrete_range(f.p()))
                    : parse_actual_part(f.p(), TokenSet{TokenKind::Semicolon}).has_value();
    f.p().builder().nesting_depth() = 0;
    EXPECT_FALSE(ok);
    EXPECT_EQ(f.pending_code(), "nesting-too-deep");
  }
}

TEST(ChoiceRules, GroupElements) {
  Fixture positional("a, b");
  auto first = parse_group_element(positional.p());
  ASSERT_TRUE(first);
  EXPECT_TRUE(first->choices.empty());
  EXPECT_EQ(positional.shape(first->value.node), "a");

  Fixture named("a | b => c, d");
  auto element = parse_group_element(named.p());
  ASSERT_TRUE(element);
  ASSERT_EQ(element->choices.size(), 2u);
  EXPECT_EQ(named.shape(element->choices[0].node), "a");
  EXPECT_EQ(named.shape(element->choices[1].node), "b");
  EXPECT_EQ(named.shape(element->value.node), "c");
  EXPECT_EQ(element->value.first, 4u);

  Fixture broken("a | b, c");
  EXPECT_FALSE(parse_group_element(broken.p()));
  EXPECT_EQ(broken.p().pending_position(), 3u);
  auto expected = broken.pending_expected();
  EXPECT_NE(std::find(expected.begin(), expected.end(), "`=>`"), expected.end());
  EXPECT_NE(std::find(expected.begin(), expected.end(), "`|`"), expected.end());
}

TEST(ChoiceRules, Designators) {
  struct Case {
    const char* text;
    vhdl_ast::Designator::Kind kind;
    std::string display;
    bool invalid;
  };
  const std::vector<Case> cases = {
      {"\"+\"", vhdl_ast::Designator::Kind::Operator, "+", false},
      {"\"and\"", vhdl_ast::Designator::Kind::Operator, "and", false},
      {"\"??\"", vhdl_ast::Designator::Kind::Operator, "??", false},
      {"\"ab\"", vhdl_ast::Designator::Kind::Identifier, "\"ab\"", true},
      {"'a'", vhdl_ast::Designator::Kind::Character, "a", false},
      {"foo", vhdl_ast::Designator::Kind::Identifier, "foo", false},
  };
  for (const Case& c : cases) {
    Fixture f(c.text);
    auto result = parse_designator(f.p());
    ASSERT_TRUE(result) << c.text;
    EXPECT_EQ(result->designator.kind, c.kind) << c.text;
    switch (result->designator.kind) {
      case vhdl_ast::Designator::Kind::Operator:
        EXPECT_EQ(names::spelling(result->designator.op), c.display) << c.text;
        break;
      case vhdl_ast::Designator::Kind::Identifier:
        EXPECT_EQ(result->designator.identifier.text(), c.display) << c.text;
        break;
      case vhdl_ast::Designator::Kind::Character:
        EXPECT_EQ(std::string(1, static_cast<char>(result->designator.character)), c.display) << c.text;
        break;
      case vhdl_ast::Designator::Kind::None:
        ADD_FAILURE() << c.text;
        break;
    }
    EXPECT_EQ(result->invalid.has_value(), c.invalid) << c.text;
    EXPECT_EQ(f.p().cursor(), 1u) << c.text;
  }

  Fixture multibyte("'\xC3\xA9'");
  auto character = parse_designator(multibyte.p());
  ASSERT_TRUE(character);
  EXPECT_EQ(character->designator.character, 0xE9u);

  Fixture bad(";");
  EXPECT_FALSE(parse_designator(bad.p()));
  EXPECT_EQ(bad.pending_expected(),
            (std::vector<std::string>{"identifier", "character literal", "string literal"}));
}

}  // namespace
}  // namespace vhdl_parser
