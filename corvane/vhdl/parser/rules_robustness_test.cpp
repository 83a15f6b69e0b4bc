// Expression rules on random token soup: they never crash, report nothing while speculating, and leave the
// parser's stacks and counters as they found them.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "vhdl/parser/expression_test_support.h"

namespace vhdl_parser {
namespace {

using testing::Fixture;

constexpr const char* PIECES[] = {
    "a", "b",     "f",  "t",      "(",        ")",    "(",     ")",       ",",      "=>",  "|",
    "'", "range", "to", "downto", "others",   "open", "new",   "null",    "<<",     ">>",  "signal",
    ".", "^",     "@",  ":",      "1",        "2.5",  "10 ns", "\"and\"", "\"01\"", "'0'", "x\"F\"",
    "+", "-",     "*",  "**",     "and",      "or",   "nand",  "not",     "??",     "=",   "<=",
    "&", "[",     "]",  "return", "inertial", "sll",  "abs",   "subtype", "base",   ";",   "\n"};

std::string random_text(std::mt19937& random, int length) {
  std::uniform_int_distribution<std::size_t> pick(0, std::size(PIECES) - 1);
  std::string text;
  for (int i = 0; i < length; ++i) {
    text += PIECES[pick(random)];
    text += ' ';
  }
  return text;
}

TEST(ExpressionRobustness, RandomTokenSoup) {
  const NodeRule rules[] = {
      parse_expression,
      parse_primary,
      name,
      type_mark,
      subtype_indication,
      discrete_range,
      parse_aggregate,
      [](Parser& p) { return parse_expression_or_error(p, TokenSet{TokenKind::Semicolon}); },
      signature,
      binding_indication};
  std::mt19937 random(20261217);
  for (int round = 0; round < 3000; ++round) {
    std::string text = random_text(random, 1 + round % 40);
    NodeRule rule = rules[round % std::size(rules)];
    for (bool speculate : {false, true}) {
      Fixture f(text);
      std::optional<Checkpoint> checkpoint;
      if (speculate) checkpoint = f.p().begin_speculation();
      NodeId node = rule(f.p());
      if (speculate) {
        f.p().end_speculation(*checkpoint, true);
        // Nothing is reported; a diagnostic about a node built (kept only if the node is) may be.
        for (const auto& entry : f.builder().diagnostics()) EXPECT_TRUE(entry.node) << text;
      }
      EXPECT_LE(f.p().cursor(), f.p().token_count()) << text;
      EXPECT_EQ(f.p().speculation_depth(), 0u) << text;
      EXPECT_EQ(f.p().nesting_depth(), 0u) << text;
      EXPECT_TRUE(f.p().construct_stack().empty()) << text;
      EXPECT_EQ(f.p().recovery_depth(), 0u) << text;
      EXPECT_EQ(f.p().end(), f.p().token_count()) << text;
      if (!node) {
        EXPECT_TRUE(f.p().has_pending()) << text;
      }
    }
  }
}

}  // namespace
}  // namespace vhdl_parser
