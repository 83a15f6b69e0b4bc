// Predefined scalar operations: integer, enumeration, floating, physical, access and std_ulogic.
#include "runtime/interpreter/scalar_built_ins.h"

#include <bit>
#include <cmath>
#include <limits>
#include <string>

#include "runtime/interpreter/match_logic.h"
#include "runtime/interpreter/ulogic_tables.h"
#include "util/fatal.h"

namespace runtime::interpreter::built_in {

using mir::Predefined1sTo1s;
using mir::Predefined2sTo1s;

namespace {

constexpr std::int64_t MIN = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t MAX = std::numeric_limits<std::int64_t>::max();

using namespace ulogic;

std::uint64_t ulogic(std::uint64_t x) {
  TAVIK_ASSERT(x <= 8, "a std_ulogic operand is a position from 0 to 8");
  return x;
}

double as_double(std::uint64_t word) { return std::bit_cast<double>(word); }
std::uint64_t as_word(double value) { return std::bit_cast<std::uint64_t>(value); }
std::int64_t as_int(std::uint64_t word) { return static_cast<std::int64_t>(word); }
std::uint64_t as_word(std::int64_t value) { return static_cast<std::uint64_t>(value); }
std::uint64_t truth(bool value) { return value ? 1 : 0; }

// Rounds half away from zero into the 64-bit range; nothing when not finite or out of range.
std::optional<std::uint64_t> round_to_integer(double value) {
  if (!std::isfinite(value)) return std::nullopt;
  double rounded = std::round(value);
  if (rounded < -9223372036854775808.0 || rounded >= 9223372036854775808.0) return std::nullopt;
  return as_word(static_cast<std::int64_t>(rounded));
}

std::optional<std::int64_t> checked_power(std::int64_t base, std::uint64_t exponent) {
  std::int64_t result = 1;
  while (exponent != 0) {
    if ((exponent & 1) != 0 && __builtin_mul_overflow(result, base, &result)) return std::nullopt;
    exponent >>= 1;
    if (exponent != 0 && __builtin_mul_overflow(base, base, &base)) return std::nullopt;
  }
  return result;
}

double power_of_magnitude(double base, std::uint64_t exponent) {
  double result = 1.0;
  while (exponent != 0) {
    if ((exponent & 1) != 0) result *= base;
    exponent >>= 1;
    base *= base;
  }
  return result;
}

std::optional<std::int64_t> integer_div(std::int64_t l, std::int64_t r) {
  if (r == 0 || (l == MIN && r == -1)) return std::nullopt;
  return l / r;
}

}  // namespace

bool unary_folds(Predefined1sTo1s operation, std::uint64_t x) {
  switch (operation) {
    case Predefined1sTo1s::IntegerAbsolute:
    case Predefined1sTo1s::IntegerNegation:
    case Predefined1sTo1s::PhysicalAbsolute:
    case Predefined1sTo1s::PhysicalNegation:
      return x != (std::uint64_t{1} << 63);
    case Predefined1sTo1s::StdUlogicNot:
    case Predefined1sTo1s::StdUlogicToX01:
    case Predefined1sTo1s::StdUlogicToX01Z:
    case Predefined1sTo1s::StdUlogicToUX01:
    case Predefined1sTo1s::StdUlogicIsX:
    case Predefined1sTo1s::StdUlogicCondition:
      return x <= 8;
    case Predefined1sTo1s::BooleanNot:
    case Predefined1sTo1s::BitNot:
    case Predefined1sTo1s::FloatingAbsolute:
    case Predefined1sTo1s::FloatingNegation:
    case Predefined1sTo1s::IntegerToFloating:
    case Predefined1sTo1s::FloatingToInteger:
    case Predefined1sTo1s::BitToStdUlogic:
    case Predefined1sTo1s::BitToX01:
    case Predefined1sTo1s::BitToX01Z:
    case Predefined1sTo1s::BitToUX01:
      return true;
  }
  return false;
}

std::uint64_t unary(Predefined1sTo1s operation, std::uint64_t x) {
  std::int64_t i = as_int(x);
  switch (operation) {
    case Predefined1sTo1s::IntegerAbsolute:
    case Predefined1sTo1s::PhysicalAbsolute:
      return i < 0 ? 0 - x : x;
    case Predefined1sTo1s::IntegerNegation:
    case Predefined1sTo1s::PhysicalNegation:
      return 0 - x;
    case Predefined1sTo1s::BooleanNot:
    case Predefined1sTo1s::BitNot:
      return truth(x == 0);
    case Predefined1sTo1s::FloatingAbsolute:
      return x & ~(std::uint64_t{1} << 63);
    case Predefined1sTo1s::FloatingNegation:
      return x ^ (std::uint64_t{1} << 63);
    case Predefined1sTo1s::IntegerToFloating:
      return as_word(static_cast<double>(i));
    case Predefined1sTo1s::FloatingToInteger: {
      double value = as_double(x);
      if (std::isnan(value)) return 0;
      double rounded = std::round(value);
      if (rounded >= 9223372036854775808.0) return as_word(MAX);
      if (rounded < -9223372036854775808.0) return as_word(MIN);
      return as_word(static_cast<std::int64_t>(rounded));
    }
    case Predefined1sTo1s::StdUlogicNot:
      return NOT_TABLE[ulogic(x)];
    case Predefined1sTo1s::StdUlogicToX01:
      return TO_X01[ulogic(x)];
    case Predefined1sTo1s::StdUlogicToX01Z:
      return TO_X01Z[ulogic(x)];
    case Predefined1sTo1s::StdUlogicToUX01:
      return TO_UX01[ulogic(x)];
    case Predefined1sTo1s::StdUlogicIsX: {
      std::uint64_t v = ulogic(x);
      return truth(v == U || v == X || v == Z || v == W || v == DC);
    }
    case Predefined1sTo1s::StdUlogicCondition: {
      std::uint64_t v = ulogic(x);
      return truth(v == ONE || v == H);
    }
    case Predefined1sTo1s::BitToStdUlogic:
    case Predefined1sTo1s::BitToX01:
    case Predefined1sTo1s::BitToX01Z:
    case Predefined1sTo1s::BitToUX01:
      return x == 0 ? ZERO : ONE;
  }
  util::fatal("a unary operation is one of the predefined operations");
}

namespace {

// The value of an operation that can be evaluated without an error, else nothing.
std::optional<std::uint64_t> folded(Predefined2sTo1s operation, std::uint64_t l, std::uint64_t r) {
  std::int64_t a = as_int(l);
  std::int64_t b = as_int(r);
  double x = as_double(l);
  double y = as_double(r);
  std::int64_t out = 0;
  auto is_ulogic = [](std::uint64_t v) { return v <= 8; };
  switch (operation) {
    case Predefined2sTo1s::IntegerPlus:
    case Predefined2sTo1s::PhysicalPlus:
      if (__builtin_add_overflow(a, b, &out)) return std::nullopt;
      return as_word(out);
    case Predefined2sTo1s::IntegerMinus:
    case Predefined2sTo1s::PhysicalMinus:
      if (__builtin_sub_overflow(a, b, &out)) return std::nullopt;
      return as_word(out);
    case Predefined2sTo1s::IntegerMul:
    case Predefined2sTo1s::PhysicalIntegerMul:
    case Predefined2sTo1s::IntegerPhysicalMul:
      if (__builtin_mul_overflow(a, b, &out)) return std::nullopt;
      return as_word(out);
    case Predefined2sTo1s::IntegerDiv:
    case Predefined2sTo1s::PhysicalIntegerDiv:
    case Predefined2sTo1s::PhysicalPhysicalDiv: {
      auto q = integer_div(a, b);
      if (!q) return std::nullopt;
      return as_word(*q);
    }
    case Predefined2sTo1s::IntegerMod:
    case Predefined2sTo1s::PhysicalMod:
      if (b == 0) return std::nullopt;
      return as_word(integer_mod(a, b));
    case Predefined2sTo1s::IntegerRem:
    case Predefined2sTo1s::PhysicalRem:
      if (b == 0) return std::nullopt;
      return as_word(integer_rem(a, b));
    case Predefined2sTo1s::IntegerExp: {
      std::uint64_t exponent = b < 0 || b >= 4294967295ll ? 4294967295ull : static_cast<std::uint64_t>(b);
      auto p = checked_power(a, exponent);
      if (!p) return std::nullopt;
      return as_word(*p);
    }
    case Predefined2sTo1s::IntegerMinimum:
    case Predefined2sTo1s::PhysicalMinimum:
      return as_word(std::min(a, b));
    case Predefined2sTo1s::IntegerMaximum:
    case Predefined2sTo1s::PhysicalMaximum:
      return as_word(std::max(a, b));
    case Predefined2sTo1s::IntegerEquality:
    case Predefined2sTo1s::EnumEquality:
    case Predefined2sTo1s::PhysicalEquality:
    case Predefined2sTo1s::AccessEquality:
      return truth(l == r);
    case Predefined2sTo1s::IntegerInequality:
    case Predefined2sTo1s::EnumInequality:
    case Predefined2sTo1s::PhysicalInequality:
    case Predefined2sTo1s::AccessInequality:
      return truth(l != r);
    case Predefined2sTo1s::IntegerLess:
    case Predefined2sTo1s::PhysicalLess:
      return truth(a < b);
    case Predefined2sTo1s::EnumLess:
      return truth(l < r);
    case Predefined2sTo1s::IntegerLessEqual:
    case Predefined2sTo1s::PhysicalLessEqual:
      return truth(a <= b);
    case Predefined2sTo1s::EnumLessEqual:
      return truth(l <= r);
    case Predefined2sTo1s::IntegerGreater:
    case Predefined2sTo1s::PhysicalGreater:
      return truth(a > b);
    case Predefined2sTo1s::EnumGreater:
      return truth(l > r);
    case Predefined2sTo1s::IntegerGreaterEqual:
    case Predefined2sTo1s::PhysicalGreaterEqual:
      return truth(a >= b);
    case Predefined2sTo1s::EnumGreaterEqual:
      return truth(l >= r);
    case Predefined2sTo1s::EnumMinimum:
      return std::min(l, r);
    case Predefined2sTo1s::EnumMaximum:
      return std::max(l, r);
    case Predefined2sTo1s::BooleanXor:
    case Predefined2sTo1s::BitXor:
      return truth((l != 0) != (r != 0));
    case Predefined2sTo1s::BooleanXnor:
    case Predefined2sTo1s::BitXnor:
      return truth((l != 0) == (r != 0));
    case Predefined2sTo1s::BitMatchEquality:
      return truth((l != 0) == (r != 0));
    case Predefined2sTo1s::BitMatchInequality:
      return truth((l != 0) != (r != 0));
    case Predefined2sTo1s::BitMatchLess:
      return truth((l != 0) < (r != 0));
    case Predefined2sTo1s::BitMatchLessEqual:
      return truth((l != 0) <= (r != 0));
    case Predefined2sTo1s::BitMatchGreater:
      return truth((l != 0) > (r != 0));
    case Predefined2sTo1s::BitMatchGreaterEqual:
      return truth((l != 0) >= (r != 0));
    case Predefined2sTo1s::FloatingPlus:
      return floating_word(x + y, l, r);
    case Predefined2sTo1s::FloatingMinus:
      return floating_word(x - y, l, r);
    case Predefined2sTo1s::FloatingMul:
      return floating_word(x * y, l, r);
    case Predefined2sTo1s::FloatingDiv:
      if (y == 0.0) return std::nullopt;
      return floating_word(x / y, l, r);
    case Predefined2sTo1s::FloatingExp: {
      if (b >= 0) return as_word(power_of_magnitude(x, static_cast<std::uint64_t>(b)));
      double p = power_of_magnitude(x, 0 - static_cast<std::uint64_t>(b));
      if (p == 0.0) return std::nullopt;
      return as_word(1.0 / p);
    }
    case Predefined2sTo1s::FloatingEquality:
      return truth(x == y);
    case Predefined2sTo1s::FloatingInequality:
      return truth(x != y);
    case Predefined2sTo1s::FloatingLess:
      return truth(x < y);
    case Predefined2sTo1s::FloatingLessEqual:
      return truth(x <= y);
    case Predefined2sTo1s::FloatingGreater:
      return truth(x > y);
    case Predefined2sTo1s::FloatingGreaterEqual:
      return truth(x >= y);
    case Predefined2sTo1s::FloatingMinimum:
      return as_word(y > x ? x : y);
    case Predefined2sTo1s::FloatingMaximum:
      return as_word(y > x ? y : x);
    case Predefined2sTo1s::UniversalIRMul:
      return as_word(static_cast<double>(a) * y);
    case Predefined2sTo1s::UniversalRIMul:
      return as_word(x * static_cast<double>(b));
    case Predefined2sTo1s::UniversalRIDiv:
      if (b == 0) return std::nullopt;
      return as_word(x / static_cast<double>(b));
    case Predefined2sTo1s::PhysicalRealMul:
      return round_to_integer(static_cast<double>(a) * y);
    case Predefined2sTo1s::RealPhysicalMul:
      return round_to_integer(x * static_cast<double>(b));
    case Predefined2sTo1s::PhysicalRealDiv:
      return round_to_integer(static_cast<double>(a) / y);
    case Predefined2sTo1s::StdUlogicMatchEquality:
      if (!is_ulogic(l) || !is_ulogic(r)) return std::nullopt;
      return array_ops::match_logic(array_ops::MatchOperation::Equal, static_cast<std::uint8_t>(l),
                                    static_cast<std::uint8_t>(r));
    case Predefined2sTo1s::StdUlogicMatchInequality:
      if (!is_ulogic(l) || !is_ulogic(r)) return std::nullopt;
      return array_ops::match_logic(array_ops::MatchOperation::Inequal, static_cast<std::uint8_t>(l),
                                    static_cast<std::uint8_t>(r));
    case Predefined2sTo1s::StdUlogicMatchLess:
      if (!is_ulogic(l) || !is_ulogic(r)) return std::nullopt;
      return array_ops::match_logic(array_ops::MatchOperation::Less, static_cast<std::uint8_t>(l),
                                    static_cast<std::uint8_t>(r));
    case Predefined2sTo1s::StdUlogicMatchLessEqual:
      if (!is_ulogic(l) || !is_ulogic(r)) return std::nullopt;
      return array_ops::match_logic(array_ops::MatchOperation::LessEqual, static_cast<std::uint8_t>(l),
                                    static_cast<std::uint8_t>(r));
    case Predefined2sTo1s::StdUlogicMatchGreater:
      if (!is_ulogic(l) || !is_ulogic(r)) return std::nullopt;
      return array_ops::match_logic(array_ops::MatchOperation::Greater, static_cast<std::uint8_t>(l),
                                    static_cast<std::uint8_t>(r));
    case Predefined2sTo1s::StdUlogicMatchGreaterEqual:
      if (!is_ulogic(l) || !is_ulogic(r)) return std::nullopt;
      return array_ops::match_logic(array_ops::MatchOperation::GreaterEqual, static_cast<std::uint8_t>(l),
                                    static_cast<std::uint8_t>(r));
    case Predefined2sTo1s::StdUlogicAnd:
      if (!is_ulogic(l) || !is_ulogic(r)) return std::nullopt;
      return AND_TABLE[l][r];
    case Predefined2sTo1s::StdUlogicNand:
      if (!is_ulogic(l) || !is_ulogic(r)) return std::nullopt;
      return NOT_TABLE[AND_TABLE[l][r]];
    case Predefined2sTo1s::StdUlogicOr:
      if (!is_ulogic(l) || !is_ulogic(r)) return std::nullopt;
      return OR_TABLE[l][r];
    case Predefined2sTo1s::StdUlogicNor:
      if (!is_ulogic(l) || !is_ulogic(r)) return std::nullopt;
      return NOT_TABLE[OR_TABLE[l][r]];
    case Predefined2sTo1s::StdUlogicXor:
      if (!is_ulogic(l) || !is_ulogic(r)) return std::nullopt;
      return XOR_TABLE[l][r];
    case Predefined2sTo1s::StdUlogicXnor:
      if (!is_ulogic(l) || !is_ulogic(r)) return std::nullopt;
      return NOT_TABLE[XOR_TABLE[l][r]];
    case Predefined2sTo1s::StdUlogicToBit: {
      if (!is_ulogic(l)) return std::nullopt;
      std::uint8_t v = TO_X01[l];
      return v == ONE ? 1 : v == ZERO ? 0 : r;
    }
    case Predefined2sTo1s::StdUlogicTo01: {
      if (!is_ulogic(l)) return std::nullopt;
      std::uint8_t v = TO_X01[l];
      return v == ONE || v == ZERO ? v : r;
    }
    case Predefined2sTo1s::StdUlogicRisingEdge:
      if (!is_ulogic(l) || !is_ulogic(r)) return std::nullopt;
      return truth(TO_X01[l] == ONE && TO_X01[r] == ZERO);
    case Predefined2sTo1s::StdUlogicFallingEdge:
      if (!is_ulogic(l) || !is_ulogic(r)) return std::nullopt;
      return truth(TO_X01[l] == ZERO && TO_X01[r] == ONE);
    case Predefined2sTo1s::StdUlogicStdMatch: {
      if (!is_ulogic(l) || !is_ulogic(r)) return std::nullopt;
      if (l == DC || r == DC) return 1;
      std::uint8_t p = TO_X01[l];
      std::uint8_t q = TO_X01[r];
      return truth(p != X && p == q);
    }
  }
  util::fatal("a binary operation is one of the predefined operations");
}

}  // namespace

std::optional<std::uint64_t> checked_unary(Predefined1sTo1s operation, std::uint64_t x) {
  bool wraps =
      operation == Predefined1sTo1s::IntegerAbsolute || operation == Predefined1sTo1s::IntegerNegation ||
      operation == Predefined1sTo1s::PhysicalAbsolute || operation == Predefined1sTo1s::PhysicalNegation;
  if (wraps && x == (std::uint64_t{1} << 63)) return std::nullopt;
  return unary(operation, x);
}

std::optional<std::uint64_t> binary(Predefined2sTo1s operation, std::uint64_t l, std::uint64_t r) {
  return folded(operation, l, r);
}

double real_power(double base, std::int64_t exponent) {
  if (exponent >= 0) return power_of_magnitude(base, static_cast<std::uint64_t>(exponent));
  return 1.0 / power_of_magnitude(base, 0 - static_cast<std::uint64_t>(exponent));
}

std::uint64_t scale_physical(std::uint64_t physical, double real, bool divide) {
  double value = static_cast<double>(as_int(physical));
  return round_to_integer(divide ? value / real : real * value).value_or(0);
}

std::uint64_t evaluate_binary(Predefined2sTo1s operation, std::uint64_t l, std::uint64_t r) {
  std::int64_t a = as_int(l);
  std::int64_t b = as_int(r);
  switch (operation) {
    case Predefined2sTo1s::IntegerPlus:
    case Predefined2sTo1s::PhysicalPlus:
      return l + r;
    case Predefined2sTo1s::IntegerMinus:
    case Predefined2sTo1s::PhysicalMinus:
      return l - r;
    case Predefined2sTo1s::IntegerMul:
    case Predefined2sTo1s::PhysicalIntegerMul:
    case Predefined2sTo1s::IntegerPhysicalMul:
      return l * r;
    case Predefined2sTo1s::IntegerDiv:
    case Predefined2sTo1s::PhysicalIntegerDiv:
    case Predefined2sTo1s::PhysicalPhysicalDiv:
      // Zero divisors and -2^63 / -1 reach only the checked form; nothing undefined happens here either.
      if (b == 0) return 0;
      return b == -1 ? 0 - l : as_word(a / b);
    case Predefined2sTo1s::IntegerMod:
    case Predefined2sTo1s::PhysicalMod:
      return as_word(integer_mod(a, b));
    case Predefined2sTo1s::IntegerRem:
    case Predefined2sTo1s::PhysicalRem:
      return b == 0 ? 0 : as_word(integer_rem(a, b));
    case Predefined2sTo1s::IntegerExp: {
      std::uint64_t exponent = r >= 4294967295ull ? 4294967295ull : r;
      std::uint64_t result = 1;
      std::uint64_t base = l;
      while (exponent != 0) {
        if ((exponent & 1) != 0) result *= base;
        exponent >>= 1;
        if (exponent != 0) base *= base;
      }
      return result;
    }
    case Predefined2sTo1s::FloatingDiv:
      return floating_word(as_double(l) / as_double(r), l, r);
    case Predefined2sTo1s::FloatingExp:
      return as_word(real_power(as_double(l), b));
    case Predefined2sTo1s::UniversalRIDiv:
      return as_word(as_double(l) / static_cast<double>(b));
    case Predefined2sTo1s::PhysicalRealMul:
      return scale_physical(l, as_double(r), false);
    case Predefined2sTo1s::RealPhysicalMul:
      return scale_physical(r, as_double(l), false);
    case Predefined2sTo1s::PhysicalRealDiv:
      return scale_physical(l, as_double(r), true);
    default:
      break;
  }
  auto value = folded(operation, l, r);
  if (!value) {
    std::uint64_t bad = l <= 8 ? r : l;
    util::fatal("STD_ULOGIC position " + std::to_string(bad) + " is out of range");
  }
  return *value;
}

CheckedResult binary_checked(Predefined2sTo1s operation, std::uint64_t l, std::uint64_t r) {
  std::int64_t a = as_int(l);
  std::int64_t b = as_int(r);
  auto overflow_or = [](std::optional<std::uint64_t> value) {
    return value ? CheckedResult{*value, {}} : CheckedResult{0, "arithmetic overflow"};
  };
  switch (operation) {
    case Predefined2sTo1s::IntegerDiv:
    case Predefined2sTo1s::PhysicalIntegerDiv:
    case Predefined2sTo1s::PhysicalPhysicalDiv:
      if (b == 0) return {0, "division by zero"};
      return overflow_or(binary(operation, l, r));
    case Predefined2sTo1s::IntegerMod:
    case Predefined2sTo1s::IntegerRem:
    case Predefined2sTo1s::PhysicalMod:
    case Predefined2sTo1s::PhysicalRem:
      if (b == 0) return {0, "division by zero"};
      return {*binary(operation, l, r), {}};
    case Predefined2sTo1s::PhysicalRealDiv:
      if (as_double(r) == 0.0) return {0, "division by zero"};
      return overflow_or(binary(operation, l, r));
    case Predefined2sTo1s::IntegerPlus:
    case Predefined2sTo1s::PhysicalPlus:
    case Predefined2sTo1s::IntegerMinus:
    case Predefined2sTo1s::PhysicalMinus:
    case Predefined2sTo1s::IntegerMul:
    case Predefined2sTo1s::PhysicalIntegerMul:
    case Predefined2sTo1s::IntegerPhysicalMul:
    case Predefined2sTo1s::PhysicalRealMul:
    case Predefined2sTo1s::RealPhysicalMul:
      return overflow_or(binary(operation, l, r));
    case Predefined2sTo1s::IntegerExp:
      if (b < 0) return {0, "negative exponent of an integer"};
      if (b >= 4294967296ll && (a == 0 || a == 1)) return {l, {}};
      if (b >= 4294967296ll && a == -1) return {(b & 1) != 0 ? l : 1, {}};
      if (b >= 4294967296ll) return {0, "arithmetic overflow"};
      return overflow_or(binary(operation, l, r));
    default:
      break;
  }
  return {evaluate_binary(operation, l, r), {}};
}

}  // namespace runtime::interpreter::built_in
