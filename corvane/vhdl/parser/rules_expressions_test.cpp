// Expression rules: operator levels, primaries, names, aggregates, associations and nesting limits.
#include <gtest/gtest.h>

#include <string>

#include "vhdl/parser/expression_test_support.h"

namespace vhdl_parser {
namespace {

using testing::expect_shapes;
using testing::Fixture;

TEST(ExpressionRules, OperatorPrecedenceAndAssociativity) {
  expect_shapes(
      {
          {"a + b * c", "(+ a (* b c))"},
          {"a - b - c", "(- (- a b) c)"},
          {"-a * b", "(- (* a b))"},
          {"-a + b", "(+ (- a) b)"},
          {"a & b & c", "(& (& a b) c)"},
          {"abs x mod 3", "(mod (abs x) 3)"},
          {"a and b and c", "(and (and a b) c)"},
          {"a nand b", "(nand a b)"},
          {"a xnor b", "(xnor a b)"},
          {"not a and b", "(and (not a) b)"},
          {"and v", "(and v)"},
          {"?? x", "(?? x)"},
          {"a = b or c /= d", "(or (= a b) (/= c d))"},
          {"x ?= y", "(?= x y)"},
          {"a sll 2", "(sll a 2)"},
          {"2 ** 3", "(** 2 3)"},
          {"a + b < c sll 1", "(< (+ a b) (sll c 1))"},
          {"a < b = c", "(< a b)", 2},
          {"a sll 2 srl 1", "(sll a 2)", 2},
          {"2 ** 3 ** 4", "(** 2 3)", 2},
          {"?? a and b", "(?? a)", 2},
      },
      parse_expression);
}

struct FailureCase {
  const char* text;
  // Index of the token the pending failure names.
  std::uint32_t position;
  std::vector<std::string> expected;
};

TEST(ExpressionRules, FailuresLeaveTheFurthestErrorPending) {
  const std::vector<FailureCase> cases = {
      {"a nand b nand c", 3, {"`nand`"}},
      {"a and b or c", 3, {"`and`"}},
      {"a + -b", 2, {"primary"}},
      {")", 0, {"expression"}},
  };
  for (const FailureCase& c : cases) {
    Fixture f(c.text);
    EXPECT_FALSE(parse_expression(f.p())) << c.text;
    EXPECT_EQ(f.pending_code(), "unexpected-token") << c.text;
    EXPECT_EQ(f.p().pending_position(), c.position) << c.text;
    EXPECT_EQ(f.pending_expected(), c.expected) << c.text;
    EXPECT_TRUE(f.codes().empty()) << c.text;
  }
}

TEST(ExpressionRules, PrimariesLiteralsAndQualifiedExpressions) {
  expect_shapes(
      {
          {"\"and\"(a, b)", "(apply (op and) a b)"},
          {"\"+\"(x)", "(apply (op +) x)"},
          {"\"01\"", "\"01\""},
          {"\"and\"", "\"and\""},
          {"10 ns", "(phys 10 ns)"},
          {"10", "10"},
          {"2.5e3", "2500.000000"},
          {"x\"0F\"", "b\"00001111\""},
          {"null", "null"},
          {"'a'", "'a'"},
          {"t'(others => '0')", "(qual t (agg (=> others '0')))"},
          {"t'length", "(attr t length)"},
          {"work.pkg.t'(a, b)", "(qual (sel (sel work pkg) t) (agg a b))"},
          {"t'subtype'(x)", "(qual (attr t subtype) (paren x))"},
          {"t'base'(x)", "(qual (attr t base) (paren x))"},
          {"f(x)'(y)", "(apply f x)", 4},
          {"a(1 to 2)'subtype'(x, y)", "(qual (attr (slice a (1 to 2)) subtype) (agg x y))"},
          {"a(0)'element'(x)", "(qual (attr (apply a 0) element) (paren x))"},
          {"p.all'subtype'(x)", "(qual (attr (sel p all) subtype) (paren x))"},
          {"a'length'(x)", "(attr a length)", 4},
          {"new integer", "(new (si integer))"},
          {"new integer'(5)", "(new (qual integer (paren 5)))"},
          {"new t'subtype'(x)", "(new (qual (attr t subtype) (paren x)))"},
          {"new bit_vector(0 to 3)", "(new (si bit_vector (index (0 to 3))))"},
      },
      parse_primary);
}

TEST(ExpressionRules, TickRule) {
  expect_shapes(
      {
          {"x'range", "(attr x range)"},
          {"x' range", "(attr x range)"},
          {"x'subtype", "(attr x subtype)"},
          {"x' subtype", "(attr x subtype)"},
          {"t'('a')", "(qual t (paren 'a'))"},
          {"t'('a', 'b')", "(qual t (agg 'a' 'b'))"},
          {"f(x)'image", "(attr (apply f x) image)"},
          {"t'image(x)", "(attr t image x)"},
          {"t'image(x, y)", "(apply (attr t image) x y)"},
      },
      parse_expression);
}

TEST(ExpressionRules, NamesAndSuffixes) {
  expect_shapes(
      {
          {"a.b.c(1)'image", "(attr (apply (sel (sel a b) c) 1) image)"},
          {"p.all", "(sel p all)"},
          {"work.\"and\"", "(sel work \"and\")"},
          {"a(1 to 3)", "(slice a (1 to 3))"},
          {"a(7 downto 0)", "(slice a (7 downto 0))"},
          {"a(b'range)", "(slice a (attr b range))"},
          {"a(b'length)", "(apply a (attr b length))"},
          {"a(natural range 0 to 3)", "(slice a (si natural (range (0 to 3))))"},
          {"f(p => x)", "(call f (=> p x))"},
          {"f(x, open)", "(call f (=> 0 x) (=> 0 open))"},
          {"f(a => open, b => inertial x)", "(call f (=> a open) (=> b (inertial x)))"},
          {"f(\"and\" => x)", "(call f (=> (op and) x))"},
          {"f [integer return bit]'path_name", "(attr f path_name [ integer return bit ])"},
          {"f [integer return bit]", "f", 5},
      },
      parse_expression);
}

TEST(ExpressionRules, ExternalNames) {
  expect_shapes(
      {
          {"<<signal .top.dut.s : bit>>", "(ext signal . top dut s (si bit))"},
          {"<<constant ^.^.c : integer>>", "(ext constant ^2 c (si integer))"},
          {"<<variable @lib.pkg.v : natural>>", "(ext variable @lib pkg v (si natural))"},
          {"<<signal .top.gen(3).s : bit>>", "(ext signal . top gen(3) s (si bit))"},
          {"<<signal top.s : bit>>(0)", "(apply (ext signal ^0 top s (si bit)) 0)"},
          {"<<signal .a.s : std_logic_vector(7 downto 0)>>",
           "(ext signal . a s (si std_logic_vector (index (7 downto 0))))"},
      },
      parse_expression);

  Fixture f("<<file .a : t>>");
  EXPECT_FALSE(parse_expression(f.p()));
  EXPECT_EQ(f.p().pending_position(), 1u);
  EXPECT_EQ(f.pending_expected(), (std::vector<std::string>{"`constant`", "`signal`", "`variable`"}));
  // The external name's construct is popped again.
  EXPECT_TRUE(f.p().construct_stack().empty());
}

TEST(ExpressionRules, AggregatesAndParenthesizedExpressions) {
  expect_shapes(
      {
          {"(x)", "(paren x)"},
          {"((x))", "(paren (paren x))"},
          {"(x, y)", "(agg x y)"},
          {"(others => 0)", "(agg (=> others 0))"},
          {"(1 => x)", "(agg (=> 1 x))"},
          {"(1 | 3 to 5 | others => 0)", "(agg (=> 1 (3 to 5) others 0))"},
          {"(a | b => c, others => d)", "(agg (=> a b c) (=> others d))"},
          {"(integer range 0 to 1 => '0')", "(agg (=> (si integer (range (0 to 1))) '0'))"},
          {"(a + b) * c", "(* (paren (+ a b)) c)"},
      },
      parse_expression);
}

TEST(ExpressionRules, MisplacedActualsAreInvalidConstructs) {
  Fixture f("(open)");
  NodeId node = parse_expression(f.p());
  ASSERT_TRUE(node);
  EXPECT_EQ(f.shape(node), "error");
  EXPECT_EQ(f.codes(), std::vector<std::string>{"invalid-construct"});

  // Under speculation the rejection is handed back as the pending failure.
  Fixture g("(open)");
  Checkpoint checkpoint = g.p().begin_speculation();
  EXPECT_FALSE(parse_expression(g.p()));
  g.p().end_speculation(checkpoint, true);
  EXPECT_EQ(g.pending_code(), "invalid-construct");
  EXPECT_TRUE(g.codes().empty());
}

TEST(ExpressionRules, ExpressionOrErrorSkipsToTheStopSet) {
  Fixture f("a + * b ; c");
  NodeId node = parse_expression_or_error(f.p(), TokenSet{TokenKind::Semicolon});
  ASSERT_TRUE(node);
  EXPECT_EQ(f.shape(node), "error");
  EXPECT_EQ(f.p().cursor(), 4u);
  EXPECT_EQ(f.codes(), std::vector<std::string>{"unexpected-token"});

  // Under speculation nothing is reported or skipped.
  Fixture g("a + * b ; c");
  Checkpoint checkpoint = g.p().begin_speculation();
  EXPECT_FALSE(parse_expression_or_error(g.p(), TokenSet{TokenKind::Semicolon}));
  g.p().end_speculation(checkpoint, true);
  EXPECT_TRUE(g.codes().empty());
}

}  // namespace
}  // namespace vhdl_parser
