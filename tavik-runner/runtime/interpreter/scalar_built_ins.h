// Evaluation of the predefined scalar operations on 64-bit words, as the interpreter computes them.
#pragma once

#include <bit>
#include <cstdint>
#include <optional>
#include <string_view>

#include "mir/enums.h"
#include "runtime/interpreter/ulogic_tables.h"

namespace runtime::interpreter::built_in {

// Whether a unary operation on a constant operand may be folded: it has a value (no overflow of the
// most negative integer) and a std_ulogic operand is in range.
bool unary_folds(mir::Predefined1sTo1s operation, std::uint64_t x);

// The value of a unary scalar operation; never fails. A std_ulogic operand above 8 is an internal error.
std::uint64_t unary(mir::Predefined1sTo1s operation, std::uint64_t x);

// NOT_TABLE packed four bits a position, for a lookup without a memory load.
inline constexpr std::uint64_t PACKED_NOT = [] {
  std::uint64_t packed = 0;
  for (std::uint32_t i = 0; i < 9; ++i) packed |= std::uint64_t{ulogic::NOT_TABLE[i]} << (4 * i);
  return packed;
}();

// unary with the negations of clocked processes inline: `clk <= not clk` on every edge; then the sign
// operations and the conversion to real of floating code.
inline std::uint64_t unary_inline(mir::Predefined1sTo1s operation, std::uint64_t x) {
  if (operation == mir::Predefined1sTo1s::StdUlogicNot && x <= 8) [[likely]]
    return (PACKED_NOT >> (4 * x)) & 0xF;
  if (operation == mir::Predefined1sTo1s::BooleanNot || operation == mir::Predefined1sTo1s::BitNot)
    return x == 0 ? 1 : 0;
  constexpr std::uint64_t SIGN = std::uint64_t{1} << 63;
  switch (operation) {
    case mir::Predefined1sTo1s::FloatingAbsolute:
      return x & ~SIGN;
    case mir::Predefined1sTo1s::FloatingNegation:
      return x ^ SIGN;
    case mir::Predefined1sTo1s::IntegerToFloating:
      return std::bit_cast<std::uint64_t>(static_cast<double>(static_cast<std::int64_t>(x)));
    default:
      return unary(operation, x);
  }
}

// The unary operation, or nothing where the absolute value or negation of -2^63 overflows.
std::optional<std::uint64_t> checked_unary(mir::Predefined1sTo1s operation, std::uint64_t x);

// The value of a binary scalar operation for folding, or nothing where its evaluation at run time would
// fail (overflow, division by zero, operands outside their domain).
std::optional<std::uint64_t> binary(mir::Predefined2sTo1s operation, std::uint64_t l, std::uint64_t r);

// The value with wrapping integer arithmetic and IEEE 754 reals; a std_ulogic operand above 8 is fatal.
std::uint64_t evaluate_binary(mir::Predefined2sTo1s operation, std::uint64_t l, std::uint64_t r);

// The word of a floating sum, difference or product: a NaN operand comes through as the processor's
// instructions pass it, the left one first, made quiet, whichever order the compiler gave the operands.
inline std::uint64_t floating_word(double value, std::uint64_t l, std::uint64_t r) {
  if (value == value) [[likely]]
    return std::bit_cast<std::uint64_t>(value);
  constexpr std::uint64_t MAGNITUDE = ~(std::uint64_t{1} << 63);
  constexpr std::uint64_t INFINITY_BITS = 0x7FF0000000000000ull;
  constexpr std::uint64_t QUIET = std::uint64_t{1} << 51;
  if ((l & MAGNITUDE) > INFINITY_BITS) return l | QUIET;
  if ((r & MAGNITUDE) > INFINITY_BITS) return r | QUIET;
  return std::bit_cast<std::uint64_t>(value);
}

// evaluate_binary with the integer arithmetic and comparisons of loops inline.
inline std::uint64_t evaluate_binary_inline(mir::Predefined2sTo1s operation, std::uint64_t l,
                                            std::uint64_t r) {
  auto a = static_cast<std::int64_t>(l);
  auto b = static_cast<std::int64_t>(r);
  // The two most frequent operations of loops are tested before the jump table of the others, and laid out
  // in line: a taken jump per instruction costs the dispatch more than the test.
  if (operation == mir::Predefined2sTo1s::IntegerPlus) [[likely]]
    return l + r;
  if (operation == mir::Predefined2sTo1s::IntegerLess) [[likely]]
    return a < b ? 1 : 0;
  switch (operation) {
    // Physical values (times) and access values (the nodes of lists) compare as integers do.
    case mir::Predefined2sTo1s::PhysicalPlus:
      return l + r;
    case mir::Predefined2sTo1s::IntegerMinus:
    case mir::Predefined2sTo1s::PhysicalMinus:
      return l - r;
    case mir::Predefined2sTo1s::IntegerEquality:
    case mir::Predefined2sTo1s::PhysicalEquality:
    case mir::Predefined2sTo1s::AccessEquality:
      return l == r ? 1 : 0;
    case mir::Predefined2sTo1s::IntegerInequality:
    case mir::Predefined2sTo1s::PhysicalInequality:
    case mir::Predefined2sTo1s::AccessInequality:
      return l != r ? 1 : 0;
    case mir::Predefined2sTo1s::IntegerLess:
    case mir::Predefined2sTo1s::PhysicalLess:
      return a < b ? 1 : 0;
    case mir::Predefined2sTo1s::IntegerLessEqual:
    case mir::Predefined2sTo1s::PhysicalLessEqual:
      return a <= b ? 1 : 0;
    case mir::Predefined2sTo1s::IntegerGreater:
    case mir::Predefined2sTo1s::PhysicalGreater:
      return a > b ? 1 : 0;
    case mir::Predefined2sTo1s::IntegerGreaterEqual:
    case mir::Predefined2sTo1s::PhysicalGreaterEqual:
      return a >= b ? 1 : 0;
    case mir::Predefined2sTo1s::IntegerMinimum:
      return a < b ? l : r;
    case mir::Predefined2sTo1s::IntegerMaximum:
      return a < b ? r : l;
    // The enumeration operations and edges of clocked processes: `if rising_edge(clk) then` is an edge
    // and a minimum of two booleans.
    case mir::Predefined2sTo1s::EnumEquality:
      return l == r ? 1 : 0;
    case mir::Predefined2sTo1s::EnumInequality:
      return l != r ? 1 : 0;
    case mir::Predefined2sTo1s::EnumMinimum:
      return l < r ? l : r;
    case mir::Predefined2sTo1s::EnumMaximum:
      return l < r ? r : l;
    // Floating arithmetic and comparisons cannot fail here: range checks come after.
    case mir::Predefined2sTo1s::FloatingPlus:
      return floating_word(std::bit_cast<double>(l) + std::bit_cast<double>(r), l, r);
    case mir::Predefined2sTo1s::FloatingMinus:
      return floating_word(std::bit_cast<double>(l) - std::bit_cast<double>(r), l, r);
    case mir::Predefined2sTo1s::FloatingMul:
      return floating_word(std::bit_cast<double>(l) * std::bit_cast<double>(r), l, r);
    case mir::Predefined2sTo1s::FloatingDiv:
      return floating_word(std::bit_cast<double>(l) / std::bit_cast<double>(r), l, r);
    case mir::Predefined2sTo1s::FloatingLess:
      return std::bit_cast<double>(l) < std::bit_cast<double>(r) ? 1 : 0;
    case mir::Predefined2sTo1s::FloatingLessEqual:
      return std::bit_cast<double>(l) <= std::bit_cast<double>(r) ? 1 : 0;
    case mir::Predefined2sTo1s::FloatingGreater:
      return std::bit_cast<double>(l) > std::bit_cast<double>(r) ? 1 : 0;
    case mir::Predefined2sTo1s::FloatingGreaterEqual:
      return std::bit_cast<double>(l) >= std::bit_cast<double>(r) ? 1 : 0;
    // '1' or 'H' after '0' or 'L'; positions above 8 take the slow path, which reports them.
    case mir::Predefined2sTo1s::StdUlogicRisingEdge:
      if (l > 8 || r > 8) return evaluate_binary(operation, l, r);
      return (0x88u >> l) & (0x44u >> r) & 1;
    case mir::Predefined2sTo1s::StdUlogicFallingEdge:
      if (l > 8 || r > 8) return evaluate_binary(operation, l, r);
      return (0x44u >> l) & (0x88u >> r) & 1;
    default:
      return evaluate_binary(operation, l, r);
  }
}

// A physical value times or divided by a real, rounded half away from zero.
std::uint64_t scale_physical(std::uint64_t physical, double real, bool divide);

// base ** exponent by repeated squaring; a negative exponent gives the reciprocal.
double real_power(double base, std::int64_t exponent);

struct CheckedResult {
  std::uint64_t value = 0;
  // Empty on success, else the run-time error text.
  std::string_view error;
};

// The checked evaluation of the instructions that carry a site: "division by zero" and
// "arithmetic overflow" for the checked operations, the plain evaluation for the others.
CheckedResult binary_checked(mir::Predefined2sTo1s operation, std::uint64_t l, std::uint64_t r);

// REM and MOD of a non-zero divisor; -1 gives 0, as -2^63 rem -1 would trap.
inline std::int64_t integer_rem(std::int64_t l, std::int64_t r) { return r == -1 ? 0 : l % r; }
inline std::int64_t integer_mod(std::int64_t l, std::int64_t r) {
  if (r == 0) return 0;
  std::int64_t m = integer_rem(l, r);
  return m != 0 && ((m < 0) != (r < 0)) ? m + r : m;
}

// binary_checked of the integer arithmetic of loops, in line: false, with `out` untouched, for an
// overflow, a zero divisor or another operation, which take binary_checked.
inline bool integer_checked_inline(mir::Predefined2sTo1s operation, std::uint64_t l, std::uint64_t r,
                                   std::uint64_t& out) {
  auto a = static_cast<std::int64_t>(l);
  auto b = static_cast<std::int64_t>(r);
  std::int64_t value = 0;
  switch (operation) {
    case mir::Predefined2sTo1s::IntegerPlus:
      if (__builtin_add_overflow(a, b, &value)) return false;
      break;
    case mir::Predefined2sTo1s::IntegerMinus:
      if (__builtin_sub_overflow(a, b, &value)) return false;
      break;
    case mir::Predefined2sTo1s::IntegerMul:
      if (__builtin_mul_overflow(a, b, &value)) return false;
      break;
    case mir::Predefined2sTo1s::IntegerMod:
      if (b == 0) return false;
      value = integer_mod(a, b);
      break;
    case mir::Predefined2sTo1s::IntegerRem:
      if (b == 0) return false;
      value = integer_rem(a, b);
      break;
    default:
      return false;
  }
  out = static_cast<std::uint64_t>(value);
  return true;
}

}  // namespace runtime::interpreter::built_in
