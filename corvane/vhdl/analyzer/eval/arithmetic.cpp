// Arithmetic folding on static scalars.
#include "vhdl/analyzer/eval/arithmetic.h"

#include <cmath>
#include <limits>

#include "vhdl/analyzer/eval/operation_codes.h"

namespace vhdl_analyzer {
namespace {

constexpr std::int64_t MIN = std::numeric_limits<std::int64_t>::min();
constexpr double TWO_63 = 9223372036854775808.0;
constexpr double TOLERANCE = 4 * 2.220446049250313e-16;

util::Err<StaticError> fail(StaticError e) { return util::Err{e}; }

IntegerResult power(std::int64_t base, std::int64_t exponent) {
  if (exponent < 0) return fail(StaticError::CheckFailed);
  if (exponent > 0xFFFFFFFFll) return fail(StaticError::Overflow);
  std::int64_t result = 1;
  std::int64_t square = base;
  for (std::uint64_t e = static_cast<std::uint64_t>(exponent); e != 0;) {
    if ((e & 1) != 0 && __builtin_mul_overflow(result, square, &result)) return fail(StaticError::Overflow);
    e >>= 1;
    if (e != 0 && __builtin_mul_overflow(square, square, &square)) {
      // Squares of 0, 1 and -1 never overflow; a larger square that overflows makes the result overflow.
      return fail(StaticError::Overflow);
    }
  }
  return result;
}

IntegerResult rounded_physical(double x) { return round_to_integer(x); }

ScalarResult physical(IntegerResult r) {
  if (!r.ok()) return fail(r.error());
  return ScalarValue::physical(*r);
}

}  // namespace

IntegerResult integer_arithmetic(std::uint8_t code, std::int64_t l, std::int64_t r) {
  std::int64_t out = 0;
  switch (code) {
    case op::ADD:
      if (__builtin_add_overflow(l, r, &out)) return fail(StaticError::Overflow);
      return out;
    case op::SUBTRACT:
      if (__builtin_sub_overflow(l, r, &out)) return fail(StaticError::Overflow);
      return out;
    case op::MULTIPLY:
      if (__builtin_mul_overflow(l, r, &out)) return fail(StaticError::Overflow);
      return out;
    case op::DIVIDE:
    case op::MOD:
    case op::REM: {
      if (r == 0) return fail(StaticError::DivisionByZero);
      if (l == MIN && r == -1) return fail(StaticError::Overflow);
      if (code == op::DIVIDE) return l / r;
      std::int64_t remainder = l % r;
      if (code == op::MOD && remainder != 0 && ((remainder < 0) != (r < 0))) remainder += r;
      return remainder;
    }
    case op::POWER:
      return power(l, r);
    default:
      return fail(StaticError::NotStatic);
  }
}

IntegerResult round_to_integer(double x) {
  double rounded = std::round(x);
  if (!std::isfinite(rounded) || rounded < -TWO_63 || rounded >= TWO_63) return fail(StaticError::Overflow);
  return static_cast<std::int64_t>(rounded);
}

ScalarResult scalar_arithmetic(std::uint8_t code, const ScalarValue& l, const ScalarValue& r) {
  using K = ScalarKind;
  auto integers = [&](K kind) -> ScalarResult {
    IntegerResult v = integer_arithmetic(code, l.number(), r.number());
    if (!v.ok()) return fail(v.error());
    return ScalarValue{kind, 0, static_cast<std::uint64_t>(*v)};
  };
  const double lr = l.kind == K::Real ? l.real_value() : 0;
  const double rr = r.kind == K::Real ? r.real_value() : 0;
  if (l.kind == K::Integer && r.kind == K::Integer) return integers(K::Integer);
  if (l.kind == K::Integer && r.kind == K::Real && code == op::MULTIPLY) {
    return ScalarValue::real(static_cast<double>(l.number()) * rr);
  }
  if (l.kind == K::Integer && r.kind == K::Physical && code == op::MULTIPLY) return integers(K::Physical);
  if (l.kind == K::Real && r.kind == K::Integer) {
    const double ri = static_cast<double>(r.number());
    if (code == op::MULTIPLY) return ScalarValue::real(lr * ri);
    if (code == op::DIVIDE) {
      if (r.number() == 0) return fail(StaticError::DivisionByZero);
      return ScalarValue::real(lr / ri);
    }
    if (code == op::POWER) {
      if (r.number() < std::numeric_limits<std::int32_t>::min() ||
          r.number() > std::numeric_limits<std::int32_t>::max()) {
        return fail(StaticError::Overflow);
      }
      return ScalarValue::real(std::pow(lr, static_cast<double>(r.number())));
    }
    return fail(StaticError::NotStatic);
  }
  if (l.kind == K::Real && r.kind == K::Real) {
    switch (code) {
      case op::ADD:
        return ScalarValue::real(lr + rr);
      case op::SUBTRACT:
        return ScalarValue::real(lr - rr);
      case op::MULTIPLY:
        return ScalarValue::real(lr * rr);
      case op::DIVIDE:
        if (rr == 0.0) return fail(StaticError::DivisionByZero);
        return ScalarValue::real(lr / rr);
      default:
        return fail(StaticError::NotStatic);
    }
  }
  if (l.kind == K::Real && r.kind == K::Physical && code == op::MULTIPLY) {
    return physical(rounded_physical(static_cast<double>(r.number()) * lr));
  }
  if (l.kind == K::Physical && r.kind == K::Integer) {
    if (code == op::MULTIPLY) return integers(K::Physical);
    if (code == op::DIVIDE) return integers(K::Physical);
    return fail(StaticError::NotStatic);
  }
  if (l.kind == K::Physical && r.kind == K::Real) {
    const double lp = static_cast<double>(l.number());
    if (code == op::MULTIPLY) return physical(rounded_physical(lp * rr));
    if (code == op::DIVIDE) {
      if (rr == 0.0) return fail(StaticError::DivisionByZero);
      return physical(rounded_physical(lp / rr));
    }
    return fail(StaticError::NotStatic);
  }
  if (l.kind == K::Physical && r.kind == K::Physical) {
    if (code == op::DIVIDE) return integers(K::Integer);
    return integers(K::Physical);
  }
  return fail(StaticError::NotStatic);
}

ScalarResult integer_literal_value(std::uint64_t magnitude) {
  if (magnitude >= (std::uint64_t{1} << 63)) return fail(StaticError::Overflow);
  return ScalarValue::integer(static_cast<std::int64_t>(magnitude));
}

ScalarResult negated_integer_literal_value(std::uint64_t magnitude) {
  if (magnitude > (std::uint64_t{1} << 63)) return fail(StaticError::Overflow);
  return ScalarValue::integer(static_cast<std::int64_t>(~magnitude + 1));
}

IntegerResult scale_real_to_physical(double count, std::int64_t unit_value) {
  const double product = static_cast<double>(unit_value) * count;
  double chosen = std::round(product);
  if (std::fabs(product - chosen) > std::fabs(product) * TOLERANCE) chosen = std::floor(product);
  if (!std::isfinite(chosen) || chosen < -TWO_63 || chosen >= TWO_63) return fail(StaticError::Overflow);
  return static_cast<std::int64_t>(chosen);
}

ScalarResult physical_literal_value(const vhdl_ast::AbstractValue& literal, std::int64_t unit_value) {
  switch (literal.kind) {
    case vhdl_ast::AbstractValue::Kind::Absent:
      return ScalarValue::physical(unit_value);
    case vhdl_ast::AbstractValue::Kind::Integer: {
      __extension__ using Wide = __int128;
      Wide product = static_cast<Wide>(literal.integer) * unit_value;
      if (product < MIN || product > std::numeric_limits<std::int64_t>::max())
        return fail(StaticError::Overflow);
      return ScalarValue::physical(static_cast<std::int64_t>(product));
    }
    case vhdl_ast::AbstractValue::Kind::Real:
      return physical(scale_real_to_physical(literal.real, unit_value));
  }
  return fail(StaticError::NotStatic);
}

ScalarResult negated_physical_literal_value(std::uint64_t magnitude, std::int64_t unit_value) {
  __extension__ using Wide = __int128;
  Wide product = static_cast<Wide>(magnitude) * unit_value;
  Wide limit = static_cast<Wide>(std::uint64_t{1} << 63);
  if (product > limit || product < -limit) return fail(StaticError::Overflow);
  Wide negated = -product;
  if (negated > std::numeric_limits<std::int64_t>::max()) return fail(StaticError::Overflow);
  return ScalarValue::physical(static_cast<std::int64_t>(negated));
}

}  // namespace vhdl_analyzer
