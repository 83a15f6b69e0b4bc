#include "runtime/interpreter/scalar_built_ins.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>

#include "runtime/interpreter/match_logic.h"

namespace runtime::interpreter::built_in {
namespace {

using mir::Predefined1sTo1s;
using mir::Predefined2sTo1s;

constexpr std::uint64_t MIN = std::uint64_t{1} << 63;
std::uint64_t w(std::int64_t value) { return static_cast<std::uint64_t>(value); }
std::uint64_t f(double value) { return std::bit_cast<std::uint64_t>(value); }
double d(std::uint64_t word) { return std::bit_cast<double>(word); }

TEST(ScalarBuiltIns, Unary) {
  EXPECT_EQ(unary(Predefined1sTo1s::IntegerAbsolute, MIN), MIN);
  EXPECT_EQ(unary(Predefined1sTo1s::IntegerNegation, MIN), MIN);
  EXPECT_FALSE(checked_unary(Predefined1sTo1s::IntegerAbsolute, MIN));
  EXPECT_FALSE(checked_unary(Predefined1sTo1s::PhysicalNegation, MIN));
  EXPECT_EQ(checked_unary(Predefined1sTo1s::IntegerNegation, w(5)), w(-5));
  EXPECT_EQ(unary(Predefined1sTo1s::FloatingToInteger, f(2.5)), w(3));
  EXPECT_EQ(unary(Predefined1sTo1s::FloatingToInteger, f(-2.5)), w(-3));
  EXPECT_EQ(unary(Predefined1sTo1s::FloatingToInteger, f(std::nan(""))), w(0));
  EXPECT_EQ(unary(Predefined1sTo1s::FloatingToInteger, f(1e300)), w(9223372036854775807));
  EXPECT_EQ(unary(Predefined1sTo1s::FloatingToInteger, f(-1e300)), MIN);
  EXPECT_EQ(unary(Predefined1sTo1s::StdUlogicIsX, 4), 1u);
  EXPECT_EQ(unary(Predefined1sTo1s::StdUlogicCondition, 7), 1u);
  EXPECT_EQ(unary(Predefined1sTo1s::BitToUX01, 1), 3u);
}

TEST(ScalarBuiltIns, CheckedAndFolded) {
  struct Case {
    Predefined2sTo1s op;
    std::uint64_t l;
    std::uint64_t r;
    std::uint64_t value;  // of the checked form when `error` is empty
    const char* error;
    bool folds;
  };
  const Case cases[] = {
      {Predefined2sTo1s::IntegerMod, w(-7), w(2), w(1), "", true},
      {Predefined2sTo1s::IntegerMod, w(7), w(-2), w(-1), "", true},
      {Predefined2sTo1s::IntegerRem, w(-7), w(2), w(-1), "", true},
      {Predefined2sTo1s::IntegerMod, MIN, w(-1), 0, "", true},
      {Predefined2sTo1s::IntegerRem, MIN, w(-1), 0, "", true},
      {Predefined2sTo1s::IntegerMod, w(5), 0, 0, "division by zero", false},
      {Predefined2sTo1s::IntegerRem, w(5), 0, 0, "division by zero", false},
      {Predefined2sTo1s::IntegerDiv, w(5), 0, 0, "division by zero", false},
      {Predefined2sTo1s::IntegerDiv, MIN, w(-1), 0, "arithmetic overflow", false},
      {Predefined2sTo1s::IntegerExp, w(2), w(62), w(4611686018427387904), "", true},
      {Predefined2sTo1s::IntegerExp, w(2), w(63), 0, "arithmetic overflow", false},
      {Predefined2sTo1s::IntegerExp, w(-1), w(4294967297), w(-1), "", true},
      {Predefined2sTo1s::IntegerExp, w(1), w(1) << 40, w(1), "", true},
      {Predefined2sTo1s::IntegerExp, w(7), 0, w(1), "", true},
      {Predefined2sTo1s::IntegerExp, w(2), w(-1), 0, "negative exponent of an integer", false},
      {Predefined2sTo1s::IntegerExp, w(-1), w(-1), w(-1), "negative exponent of an integer", true},
      {Predefined2sTo1s::IntegerExp, w(1), w(-3), w(1), "negative exponent of an integer", true},
      {Predefined2sTo1s::IntegerPlus, w(9223372036854775807), w(1), 0, "arithmetic overflow", false},
      {Predefined2sTo1s::IntegerMinus, MIN, w(1), 0, "arithmetic overflow", false},
      {Predefined2sTo1s::IntegerMinus, w(-3), w(4), w(-7), "", true},
      {Predefined2sTo1s::IntegerMul, w(-3037000500), w(3037000500), 0, "arithmetic overflow", false},
      {Predefined2sTo1s::IntegerMul, w(-3037000499), w(3037000499), w(-9223372030926249001), "", true},
      {Predefined2sTo1s::PhysicalRealMul, w(1000000), f(2.5), w(2500000), "", true},
      {Predefined2sTo1s::PhysicalRealDiv, w(5), f(2.0), w(3), "", true},
      {Predefined2sTo1s::PhysicalRealDiv, w(5), f(0.0), 0, "division by zero", false},
      {Predefined2sTo1s::PhysicalRealMul, w(5), f(1e300), 0, "arithmetic overflow", false},
      {Predefined2sTo1s::EnumLess, 1, MIN, 1, "", true},
      {Predefined2sTo1s::EnumMaximum, 1, MIN, MIN, "", true},
      {Predefined2sTo1s::StdUlogicStdMatch, 8, 1, 1, "", true},
      {Predefined2sTo1s::StdUlogicStdMatch, 6, 2, 1, "", true},
      {Predefined2sTo1s::StdUlogicStdMatch, 1, 1, 0, "", true},
      {Predefined2sTo1s::StdUlogicRisingEdge, 7, 6, 1, "", true},
      {Predefined2sTo1s::StdUlogicRisingEdge, 3, 1, 0, "", true},
      {Predefined2sTo1s::StdUlogicTo01, 5, 1, 1, "", true},
  };
  for (const Case& c : cases) {
    CheckedResult checked = binary_checked(c.op, c.l, c.r);
    EXPECT_EQ(checked.error, c.error) << mir::enum_name(c.op);
    if (checked.error.empty()) {
      EXPECT_EQ(checked.value, c.value) << mir::enum_name(c.op);
    }
    // The in-line form of the interpreter's checked instruction takes the integer operations that succeed
    // and leaves every other case to binary_checked.
    std::uint64_t fast = 0;
    bool integer = c.op == Predefined2sTo1s::IntegerPlus || c.op == Predefined2sTo1s::IntegerMinus ||
                   c.op == Predefined2sTo1s::IntegerMul || c.op == Predefined2sTo1s::IntegerMod ||
                   c.op == Predefined2sTo1s::IntegerRem;
    EXPECT_EQ(integer_checked_inline(c.op, c.l, c.r, fast), integer && checked.error.empty())
        << mir::enum_name(c.op);
    if (integer && checked.error.empty()) {
      EXPECT_EQ(fast, c.value) << mir::enum_name(c.op);
    }
    auto folded = binary(c.op, c.l, c.r);
    EXPECT_EQ(folded.has_value(), c.folds) << mir::enum_name(c.op);
    if (folded) {
      EXPECT_EQ(*folded, c.value) << mir::enum_name(c.op);
    }
  }
  EXPECT_FALSE(binary(Predefined2sTo1s::StdUlogicAnd, 9, 1));
  EXPECT_FALSE(binary(Predefined2sTo1s::FloatingDiv, f(1.0), f(-0.0)));
  EXPECT_EQ(d(evaluate_binary(Predefined2sTo1s::FloatingDiv, f(1.0), f(0.0))), INFINITY);
  EXPECT_EQ(evaluate_binary(Predefined2sTo1s::IntegerPlus, w(9223372036854775807), 1), MIN);
}

TEST(ScalarBuiltIns, Reals) {
  EXPECT_EQ(d(*binary(Predefined2sTo1s::FloatingMinimum, f(-0.0), f(0.0))), 0.0);
  EXPECT_FALSE(std::signbit(d(*binary(Predefined2sTo1s::FloatingMinimum, f(-0.0), f(0.0)))));
  EXPECT_TRUE(std::isnan(d(*binary(Predefined2sTo1s::FloatingMaximum, f(std::nan("")), f(1.0)))));
  EXPECT_EQ(real_power(2.0, -2), 0.25);
  EXPECT_EQ(real_power(std::nan(""), 0), 1.0);
  EXPECT_FALSE(binary(Predefined2sTo1s::FloatingExp, f(1e-300), w(-2)));
  EXPECT_EQ(scale_physical(w(-5), 2.0, true), w(-3));
}

// Floating arithmetic in line and out of line: the same words for special operands, a NaN passed on as the
// processor passes it (the left one first, made quiet), and a new NaN as the processor makes it.
TEST(ScalarBuiltIns, FloatingArithmeticPassesNaNsLeftFirst) {
  const std::uint64_t quiet = f(std::numeric_limits<double>::quiet_NaN());
  const std::uint64_t negative_quiet = quiet | MIN;
  const std::uint64_t signalling = 0x7FF0000000000001ull;
  const std::uint64_t payload = 0x7FF8000000000123ull;
  EXPECT_EQ(floating_word(d(quiet) + d(negative_quiet), negative_quiet, quiet), negative_quiet);
  EXPECT_EQ(floating_word(d(quiet) + d(negative_quiet), quiet, negative_quiet), quiet);
  EXPECT_EQ(floating_word(d(signalling) * 2.0, signalling, f(2.0)), signalling | (std::uint64_t{1} << 51));
  EXPECT_EQ(floating_word(1.0 - d(payload), f(1.0), payload), payload);
  EXPECT_EQ(floating_word(1.5, f(1.0), f(0.5)), f(1.5));
  const double infinity = std::numeric_limits<double>::infinity();
  volatile double left = infinity;
  volatile double right = -infinity;
  const std::uint64_t fresh = f(left + right);
  EXPECT_EQ(floating_word(left + right, f(infinity), f(-infinity)), fresh);
  const std::uint64_t values[] = {f(0.0),      f(-0.0),      f(1.5), f(-2.25),       f(1e308),   f(5e-324),
                                  f(infinity), f(-infinity), quiet,  negative_quiet, signalling, payload};
  for (Predefined2sTo1s operation :
       {Predefined2sTo1s::FloatingPlus, Predefined2sTo1s::FloatingMinus, Predefined2sTo1s::FloatingMul,
        Predefined2sTo1s::FloatingDiv, Predefined2sTo1s::FloatingLess, Predefined2sTo1s::FloatingLessEqual,
        Predefined2sTo1s::FloatingGreater, Predefined2sTo1s::FloatingGreaterEqual}) {
    for (std::uint64_t a : values) {
      for (std::uint64_t b : values) {
        std::uint64_t inline_word = evaluate_binary_inline(operation, a, b);
        EXPECT_EQ(inline_word, evaluate_binary(operation, a, b))
            << mir::enum_name(operation) << " " << a << " " << b;
        if (auto folded = binary(operation, a, b)) {
          EXPECT_EQ(inline_word, *folded) << mir::enum_name(operation) << " " << a << " " << b;
        }
      }
    }
  }
}

// The integer, physical and access operations in line give the words of the out-of-line evaluation, at the
// extremes of the signed range too.
TEST(ScalarBuiltIns, DiscreteOperationsInLineAgree) {
  const std::uint64_t values[] = {0, 1, w(-1), 7, w(-7), w(9223372036854775807), MIN, 0x100000000ull};
  for (Predefined2sTo1s operation :
       {Predefined2sTo1s::IntegerPlus,         Predefined2sTo1s::PhysicalPlus,
        Predefined2sTo1s::IntegerMinus,        Predefined2sTo1s::PhysicalMinus,
        Predefined2sTo1s::IntegerEquality,     Predefined2sTo1s::PhysicalEquality,
        Predefined2sTo1s::AccessEquality,      Predefined2sTo1s::IntegerInequality,
        Predefined2sTo1s::PhysicalInequality,  Predefined2sTo1s::AccessInequality,
        Predefined2sTo1s::IntegerLess,         Predefined2sTo1s::PhysicalLess,
        Predefined2sTo1s::IntegerLessEqual,    Predefined2sTo1s::PhysicalLessEqual,
        Predefined2sTo1s::IntegerGreater,      Predefined2sTo1s::PhysicalGreater,
        Predefined2sTo1s::IntegerGreaterEqual, Predefined2sTo1s::PhysicalGreaterEqual,
        Predefined2sTo1s::IntegerMinimum,      Predefined2sTo1s::IntegerMaximum}) {
    for (std::uint64_t a : values) {
      for (std::uint64_t b : values) {
        EXPECT_EQ(evaluate_binary_inline(operation, a, b), evaluate_binary(operation, a, b))
            << mir::enum_name(operation) << " " << a << " " << b;
      }
    }
  }
}

TEST(ScalarBuiltIns, MatchLogic) {
  using array_ops::MatchOperation;
  constexpr std::uint8_t U = 0, X = 1, ZERO = 2, ONE = 3, H = 7, DC = 8;
  EXPECT_EQ(array_ops::match_logic(MatchOperation::Less, ONE, X), X);
  EXPECT_EQ(array_ops::match_logic(MatchOperation::Less, ZERO, ONE), ONE);
  EXPECT_EQ(array_ops::match_logic(MatchOperation::GreaterEqual, H, ONE), ONE);
  EXPECT_EQ(array_ops::match_logic(MatchOperation::Equal, DC, U), ONE);
  EXPECT_EQ(array_ops::match_logic(MatchOperation::Less, DC, ONE), X);
  EXPECT_EQ(array_ops::match_logic(MatchOperation::Inequal, ONE, H), ZERO);
  for (std::uint8_t a = 0; a < 9; ++a) {
    for (std::uint8_t b = 0; b < 9; ++b) {
      EXPECT_EQ(*binary(Predefined2sTo1s::StdUlogicMatchLessEqual, a, b),
                array_ops::match_logic(MatchOperation::LessEqual, a, b));
    }
  }
}

// The in-line forms of the dispatch loops agree with the folded ones on every std_ulogic pair.
TEST(ScalarBuiltIns, InlineEdgesAndEnumerations) {
  constexpr std::uint8_t ZERO = 2, ONE = 3, L = 6, H = 7;
  EXPECT_EQ(evaluate_binary_inline(Predefined2sTo1s::StdUlogicRisingEdge, H, L), 1u);
  EXPECT_EQ(evaluate_binary_inline(Predefined2sTo1s::StdUlogicRisingEdge, ONE, ONE), 0u);
  EXPECT_EQ(evaluate_binary_inline(Predefined2sTo1s::StdUlogicFallingEdge, ZERO, H), 1u);
  for (Predefined2sTo1s operation :
       {Predefined2sTo1s::StdUlogicRisingEdge, Predefined2sTo1s::StdUlogicFallingEdge,
        Predefined2sTo1s::EnumEquality, Predefined2sTo1s::EnumInequality, Predefined2sTo1s::EnumMinimum,
        Predefined2sTo1s::EnumMaximum}) {
    for (std::uint64_t a = 0; a < 9; ++a)
      for (std::uint64_t b = 0; b < 9; ++b)
        EXPECT_EQ(evaluate_binary_inline(operation, a, b), *binary(operation, a, b))
            << mir::enum_name(operation) << " " << a << " " << b;
  }
}

// The in-line negations agree with the table ones on every std_ulogic and boolean operand.
TEST(ScalarBuiltIns, InlineNegations) {
  constexpr std::uint8_t ZERO = 2, ONE = 3, W = 5, H = 7;
  EXPECT_EQ(unary_inline(Predefined1sTo1s::StdUlogicNot, H), ZERO);
  EXPECT_EQ(unary_inline(Predefined1sTo1s::StdUlogicNot, ZERO), ONE);
  EXPECT_EQ(unary_inline(Predefined1sTo1s::StdUlogicNot, W), 1u);
  for (std::uint64_t x = 0; x < 9; ++x)
    EXPECT_EQ(unary_inline(Predefined1sTo1s::StdUlogicNot, x), unary(Predefined1sTo1s::StdUlogicNot, x)) << x;
  for (Predefined1sTo1s operation : {Predefined1sTo1s::BooleanNot, Predefined1sTo1s::BitNot}) {
    EXPECT_EQ(unary_inline(operation, 0), 1u);
    EXPECT_EQ(unary_inline(operation, 1), 0u);
  }
  EXPECT_EQ(unary_inline(Predefined1sTo1s::IntegerNegation, w(5)), w(-5));
  // The sign operations of reals flip or clear the sign bit alone, of zeros, infinities and NaNs too; the
  // conversion to real takes the integer's sign.
  for (double x : {0.0, -0.0, 1.5, -2.25, 1.0 / 0.0, -1.0 / 0.0}) {
    for (Predefined1sTo1s operation :
         {Predefined1sTo1s::FloatingAbsolute, Predefined1sTo1s::FloatingNegation})
      EXPECT_EQ(unary_inline(operation, std::bit_cast<std::uint64_t>(x)),
                unary(operation, std::bit_cast<std::uint64_t>(x)))
          << x;
  }
  EXPECT_EQ(unary_inline(Predefined1sTo1s::FloatingNegation, 0x7FF8000000000001ull), 0xFFF8000000000001ull);
  EXPECT_EQ(unary_inline(Predefined1sTo1s::FloatingAbsolute, 0xFFF8000000000001ull), 0x7FF8000000000001ull);
  for (std::int64_t i : {std::int64_t{0}, std::int64_t{-7}, std::int64_t{1} << 53,
                         (std::int64_t{1} << 53) + 1, std::numeric_limits<std::int64_t>::min()})
    EXPECT_EQ(unary_inline(Predefined1sTo1s::IntegerToFloating, w(i)),
              unary(Predefined1sTo1s::IntegerToFloating, w(i)))
        << i;
}

}  // namespace
}  // namespace runtime::interpreter::built_in
