#include "vhdl/analyzer/eval/fold_operators.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "vhdl/analyzer/eval/compare.h"
#include "vhdl/analyzer/eval/operation_codes.h"
#include "vhdl/analyzer/eval/value_test_support.h"

namespace vhdl_analyzer {
namespace {

using namespace test;

StaticResult binary(std::uint8_t code, const StaticValue& l, const StaticValue& r, BinaryFacts facts = {}) {
  ElementBudget budget;
  return fold_binary(code, l, r, facts, budget);
}

StaticResult unary(std::uint8_t code, const StaticValue& v) {
  ElementBudget budget;
  return fold_unary(code, v, budget);
}

// The folded value, or the error as a scalar of a kind no fold yields.
std::string show(const StaticResult& r) {
  if (!r.ok()) return "error " + std::to_string(static_cast<int>(r.error()));
  const StaticValue& v = *r;
  if (v.is_array()) {
    std::string out = "[";
    for (const StaticValue& e : v.elements())
      out += e.is_scalar() ? std::to_string(ordinal_of(e)) + " " : "? ";
    return out + "]";
  }
  if (v.is_scalar(ScalarKind::Real)) return "real " + std::to_string(v.scalar().real_value());
  return std::to_string(ordinal_of(v));
}

TEST(CompareStatic, ArraysRecordsAndUnordered) {
  EXPECT_EQ(compare_static(string("abc"), string("abd")), StaticOrdering::Less);
  EXPECT_EQ(compare_static(string("ab"), string("abc")), StaticOrdering::Less);
  EXPECT_EQ(compare_static(string("b"), string("abc")), StaticOrdering::Greater);
  EXPECT_EQ(compare_static(string("abc"), string("abc")), StaticOrdering::Equal);
  StaticValue r1 = StaticValue::record({integer(1), string("x")});
  StaticValue r2 = StaticValue::record({integer(1), string("x")});
  StaticValue r3 = StaticValue::record({integer(2), string("x")});
  EXPECT_EQ(compare_static(r1, r2), StaticOrdering::Equal);
  EXPECT_EQ(compare_static(r3, r1), StaticOrdering::Less);
  EXPECT_EQ(compare_static(integer(1), physical(1)), StaticOrdering::Unordered);
  EXPECT_EQ(compare_static(string("a"), r1), StaticOrdering::Unordered);
  StaticValue nan = real(std::numeric_limits<double>::quiet_NaN());
  EXPECT_EQ(compare_static(StaticValue::array({integer(1), nan}), StaticValue::array({integer(1), nan})),
            StaticOrdering::Unordered);
  EXPECT_EQ(show(binary(op::EQUAL, nan, real(1))), "error 0");
  EXPECT_EQ(show(binary(op::LESS_EQUAL, string("ab"), string("abc"))), "1");
  EXPECT_EQ(show(binary(op::EQUAL, r1, r2)), "1");
}

TEST(FoldBinary, ArithmeticTable) {
  struct Case {
    std::uint8_t code;
    StaticValue left;
    StaticValue right;
    std::string expected;
  };
  const std::int64_t MIN = std::numeric_limits<std::int64_t>::min();
  const Case cases[] = {
      {op::MOD, integer(7), integer(-3), "-2"},
      {op::REM, integer(7), integer(-3), "1"},
      {op::MOD, integer(-7), integer(3), "2"},
      {op::DIVIDE, integer(MIN), integer(-1), "error 1"},
      {op::MOD, integer(MIN), integer(-1), "error 1"},
      {op::DIVIDE, integer(1), integer(0), "error 2"},
      {op::POWER, integer(2), integer(63), "error 1"},
      {op::POWER, integer(2), integer(62), "4611686018427387904"},
      {op::POWER, integer(-2), integer(63), std::to_string(MIN)},
      {op::POWER, integer(2), integer(-1), "error 3"},
      {op::POWER, integer(1), integer(0x100000000), "error 1"},
      {op::POWER, integer(5), integer(0), "1"},
      {op::ADD, integer(std::numeric_limits<std::int64_t>::max()), integer(1), "error 1"},
      {op::DIVIDE, real(1.0), real(0.0), "error 2"},
      {op::DIVIDE, real(0.0), real(-0.0), "error 2"},
      {op::DIVIDE, real(1.0), real(std::nan("")), "real nan"},
      {op::MULTIPLY, real(2.5), physical(1000000), "2500000"},
      {op::MULTIPLY, real(0.5), physical(1), "1"},
      {op::MULTIPLY, physical(3), real(-0.5), "-2"},
      {op::DIVIDE, physical(7), real(0.0), "error 2"},
      {op::DIVIDE, physical(7000), physical(1000), "7"},
      {op::DIVIDE, physical(MIN), physical(-1), "error 1"},
      {op::MULTIPLY, integer(3), physical(5), "15"},
      {op::POWER, real(2.0), integer(0x80000000), "error 1"},
      {op::POWER, real(2.0), integer(-1), "real 0.500000"},
      {op::ADD, integer(1), real(1.0), "error 0"},
      {op::MULTIPLY, real(1e308), real(10.0), "real inf"},
      {op::MINIMUM, integer(3), integer(2), "2"},
      {op::MAXIMUM, integer(3), integer(2), "3"},
  };
  for (const Case& c : cases) EXPECT_EQ(show(binary(c.code, c.left, c.right)), c.expected) << int(c.code);
}

TEST(FoldBinary, ShiftsAndRotations) {
  struct Case {
    std::uint8_t code;
    std::int64_t count;
    std::string expected;
  };
  const Case cases[] = {
      {op::SLL, -1, "[0 1 0 1 ]"},
      {op::SRL, 1, "[0 1 0 1 ]"},
      {op::SLA, 1, "[0 1 1 1 ]"},
      {op::SRA, 1, "[1 1 0 1 ]"},
      {op::ROL, 5, "[0 1 1 1 ]"},
      {op::ROR, 1, "[1 1 0 1 ]"},
      {op::SLL, 9, "[0 0 0 0 ]"},
      {op::ROL, -1, "[1 1 0 1 ]"},
      {op::SLL, std::numeric_limits<std::int64_t>::min(), "[0 0 0 0 ]"},
      {op::SLL, 0, "[1 0 1 1 ]"},
  };
  for (const Case& c : cases) EXPECT_EQ(show(binary(c.code, bits("1011"), integer(c.count))), c.expected);
  EXPECT_EQ(show(binary(op::SLL, integer(1), integer(1))), "error 0");
}

TEST(FoldBinary, StdUlogicMatching) {
  BinaryFacts ulogic_facts;
  ulogic_facts.std_ulogic = true;
  struct Case {
    std::uint8_t code;
    char a;
    char b;
    std::string expected;  // a STD_ULOGIC character or "error N"
  };
  const Case cases[] = {
      {op::MATCH_EQUAL, '1', 'H', "1"},         {op::MATCH_EQUAL, '-', 'U', "1"},
      {op::MATCH_EQUAL, 'U', '-', "1"},         {op::MATCH_EQUAL, '0', '1', "0"},
      {op::MATCH_EQUAL, 'L', '0', "1"},         {op::MATCH_EQUAL, 'Z', '1', "X"},
      {op::MATCH_NOT_EQUAL, 'U', '1', "U"},     {op::MATCH_NOT_EQUAL, '0', '1', "1"},
      {op::MATCH_LESS, 'X', '1', "X"},          {op::MATCH_LESS, '0', '1', "1"},
      {op::MATCH_LESS, '1', '1', "0"},          {op::MATCH_LESS, '0', '-', "error 0"},
      {op::MATCH_LESS_EQUAL, '1', 'H', "1"},    {op::MATCH_GREATER, '1', '0', "1"},
      {op::MATCH_GREATER_EQUAL, '0', '1', "0"},
  };
  for (const Case& c : cases) {
    StaticResult r = binary(c.code, ulogic(c.a), ulogic(c.b), ulogic_facts);
    std::string got = r.ok() ? std::string(1, "UX01ZWLH-"[r->scalar().position]) : show(r);
    EXPECT_EQ(got, c.expected) << c.a << " " << int(c.code) << " " << c.b;
  }
  auto vector_match = [&](std::uint8_t code, std::string_view a, std::string_view b) {
    StaticResult r = binary(code, ulogic_vector(a), ulogic_vector(b), ulogic_facts);
    return r.ok() ? std::string(1, "UX01ZWLH-"[r->scalar().position]) : show(r);
  };
  EXPECT_EQ(vector_match(op::MATCH_EQUAL, "1-", "11"), "1");
  EXPECT_EQ(vector_match(op::MATCH_EQUAL, "1-", "01"), "0");
  EXPECT_EQ(vector_match(op::MATCH_EQUAL, "U1", "X1"), "U");
  EXPECT_EQ(vector_match(op::MATCH_NOT_EQUAL, "1-", "11"), "0");
  EXPECT_EQ(vector_match(op::MATCH_EQUAL, "", ""), "1");
  EXPECT_EQ(vector_match(op::MATCH_EQUAL, "1", "11"), "error 3");
  EXPECT_EQ(vector_match(op::MATCH_LESS, "1", "0"), "error 0");
  // BIT and BOOLEAN operands.
  EXPECT_EQ(show(binary(op::MATCH_EQUAL, bits("10"), bits("10"))), "1");
  EXPECT_EQ(show(binary(op::MATCH_NOT_EQUAL, bits("10"), bits("11"))), "1");
  EXPECT_EQ(show(binary(op::MATCH_EQUAL, bits("10"), bits("1"))), "error 3");
  EXPECT_EQ(show(binary(op::MATCH_LESS, bits("10"), bits("11"))), "error 0");
  EXPECT_EQ(show(binary(op::MATCH_LESS, position(0), position(1))), "1");
}

TEST(FoldBinary, Concatenation) {
  BinaryFacts facts;
  facts.concat.left_is_array = facts.concat.right_is_array = true;
  EXPECT_EQ(show(binary(op::CONCAT, integers({1, 2}), integers({3}), facts)), "[1 2 3 ]");
  // Element operands: an array parameter given a scalar, or an element parameter given an array.
  BinaryFacts element_right = facts;
  element_right.concat.right_is_array = false;
  EXPECT_EQ(show(binary(op::CONCAT, integers({1}), integer(9), element_right)), "[1 9 ]");
  BinaryFacts elements;
  EXPECT_EQ(show(binary(op::CONCAT, integer(1), integer(2), elements)), "[1 2 ]");
  // Five elements onto an index subtype of four values; an element outside the element subtype.
  BinaryFacts bounded = facts;
  bounded.concat.index_subtype = range(1, 4);
  EXPECT_EQ(show(binary(op::CONCAT, integers({1, 2, 3}), integers({4}), bounded)), "[1 2 3 4 ]");
  EXPECT_EQ(show(binary(op::CONCAT, integers({1, 2, 3}), integers({4, 5}), bounded)), "error 3");
  bounded.concat.element_bounds = range(0, 9);
  EXPECT_EQ(show(binary(op::CONCAT, integers({1}), integers({10}), bounded)), "error 3");
  // An empty operand shares the other's storage.
  StaticValue abc = string("abc");
  StaticResult same = binary(op::CONCAT, abc, string(""), facts);
  EXPECT_TRUE(same->shares_storage_with(abc));
}

// c1 := c0 & c0; c2 := c1 & c1; ... doubles the length each time: one evaluation's budget stops it.
TEST(FoldBinary, RepeatedConcatenationStopsAtTheElementBudget) {
  BinaryFacts facts;
  facts.concat.left_is_array = facts.concat.right_is_array = true;
  ElementBudget budget(1000);
  StaticValue value = string("ab");
  std::optional<StaticError> failure;
  for (int i = 0; i < 40 && !failure; ++i) {
    StaticResult next = fold_binary(op::CONCAT, value, value, facts, budget);
    if (!next.ok()) {
      failure = next.error();
    } else {
      value = std::move(next).value();
    }
  }
  EXPECT_EQ(failure, StaticError::NotStatic);
  EXPECT_EQ(value.size(), 256u);
}

// A chain a & b & c ... checks each new element once; what was checked against other bounds is checked again.
TEST(FoldBinary, ConcatenationChainsCheckEachElementAgainstTheirBounds) {
  BinaryFacts digits;
  digits.concat.left_is_array = true;
  digits.concat.element_bounds = range(0, 9);
  ElementBudget budget;
  ConcatChecks checks;
  StaticValue value = integers({1});
  for (std::int64_t next : {2, 3, 9}) {
    StaticResult longer = fold_binary(op::CONCAT, value, integer(next), digits, budget, &checks);
    ASSERT_TRUE(longer.ok());
    value = std::move(longer).value();
  }
  EXPECT_EQ(show(value), "[1 2 3 9 ]");
  EXPECT_EQ(show(fold_binary(op::CONCAT, value, integer(10), digits, budget, &checks)), "error 3");
  // The same elements against narrower bounds fail on the 9 that the chain's bounds let through.
  BinaryFacts small = digits;
  small.concat.element_bounds = range(0, 5);
  EXPECT_EQ(show(fold_binary(op::CONCAT, value, integer(1), small, budget, &checks)), "error 3");
  // An array that no concatenation built is checked in full.
  StaticResult unchecked = fold_binary(op::CONCAT, integers({1, 12}), integer(1), digits, budget, &checks);
  EXPECT_EQ(show(unchecked), "error 3");
  BinaryFacts arrays = digits;
  arrays.concat.right_is_array = true;
  StaticResult right = fold_binary(op::CONCAT, integers({1}), integers({4, 11}), arrays, budget, &checks);
  EXPECT_EQ(show(right), "error 3");
}

TEST(FoldUnary, SignsReductionsAndExtremes) {
  const std::int64_t MIN = std::numeric_limits<std::int64_t>::min();
  EXPECT_EQ(show(unary(op::NEGATE, integer(MIN))), "error 1");
  EXPECT_EQ(show(unary(op::ABS, physical(-5))), "5");
  EXPECT_TRUE(std::signbit(unary(op::NEGATE, real(0.0))->scalar().real_value()));
  EXPECT_EQ(unary(op::ABS, real(-2.5))->scalar().real_value(), 2.5);
  EXPECT_EQ(show(unary(op::NOT, bits("1001"))), "[0 1 1 0 ]");
  EXPECT_EQ(show(unary(op::NOT, position(2))), "0");
  EXPECT_EQ(show(unary(op::NOT, integer(1))), "error 0");
  EXPECT_EQ(show(unary(op::CONDITION, position(1))), "1");
  EXPECT_EQ(show(unary(op::REDUCE_XOR, bits(""))), "0");
  EXPECT_EQ(show(unary(op::REDUCE_NAND, bits(""))), "0");
  EXPECT_EQ(show(unary(op::REDUCE_AND, bits(""))), "1");
  EXPECT_EQ(show(unary(op::REDUCE_XOR, bits("1101"))), "1");
  EXPECT_EQ(show(unary(op::REDUCE_NOR, bits("000"))), "1");
  EXPECT_EQ(show(unary(op::ARRAY_MINIMUM, integers({3, 1, 1, 2}))), "1");
  EXPECT_EQ(show(unary(op::ARRAY_MAXIMUM, integers({3, 1, 4}))), "4");
  EXPECT_EQ(show(unary(op::ARRAY_MINIMUM, integers({}))), "error 0");
  EXPECT_EQ(show(unary(op::IDENTITY, StaticValue::record({integer(1)}))), "error 0");
  StaticValue nan = real(std::nan(""));
  EXPECT_EQ(show(unary(op::ARRAY_MINIMUM, StaticValue::array({real(1), nan}))), "error 0");
  // The earliest of equal extremes.
  StaticValue first = StaticValue::array({real(0.0), real(-0.0)});
  EXPECT_FALSE(std::signbit(unary(op::ARRAY_MINIMUM, first)->scalar().real_value()));
}

}  // namespace
}  // namespace vhdl_analyzer

namespace vhdl_analyzer {
namespace {

// Comparison and "not" walk nested arrays with their own stack, not the thread's.
TEST(FoldUnary, DeepNestingNeedsNoRecursion) {
  auto nested = [](std::uint32_t bit) {
    StaticValue v = test::position(bit);
    for (int i = 0; i < 200'000; ++i) v = StaticValue::array({v});
    return v;
  };
  StaticValue zero = nested(0);
  EXPECT_EQ(compare_static(zero, nested(0)), StaticOrdering::Equal);
  EXPECT_EQ(compare_static(zero, nested(1)), StaticOrdering::Less);
  ElementBudget budget;
  StaticResult inverted = fold_unary(op::NOT, zero, budget);
  ASSERT_TRUE(inverted.ok());
  EXPECT_TRUE(*inverted == nested(1));
}

}  // namespace
}  // namespace vhdl_analyzer
