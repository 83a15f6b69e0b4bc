// Folding of predefined operators: relations, matching relations, shifts, arithmetic, "&" and reductions.
#include "vhdl/analyzer/eval/fold_operators.h"

#include <bit>
#include <limits>
#include <vector>

#include "vhdl/analyzer/eval/arithmetic.h"
#include "vhdl/analyzer/eval/compare.h"
#include "vhdl/analyzer/eval/logical.h"
#include "vhdl/analyzer/eval/operation_codes.h"
#include "vhdl/analyzer/eval/scalar_ranges.h"

namespace vhdl_analyzer {
namespace {

// STD_ULOGIC positions.
constexpr std::uint32_t U = 0, X = 1, ZERO = 2, ONE = 3, L = 6, H = 7, DONT_CARE = 8;

util::Err<StaticError> fail(StaticError e) { return util::Err{e}; }

bool is_low(std::uint32_t v) { return v == ZERO || v == L; }
bool is_high(std::uint32_t v) { return v == ONE || v == H; }
bool is_strength_01(std::uint32_t v) { return is_low(v) || is_high(v); }

std::uint32_t invert(std::uint32_t v) { return v == ONE ? ZERO : (v == ZERO ? ONE : v); }

std::uint32_t ulogic_or(std::uint32_t a, std::uint32_t b) {
  if (a == ONE || b == ONE) return ONE;
  if (a == U || b == U) return U;
  if (a == X || b == X) return X;
  return ZERO;
}

std::uint32_t match_less(std::uint32_t a, std::uint32_t b) {
  if (a == U || b == U) return U;
  if (!is_strength_01(a)) return X;
  if (is_low(b)) return ZERO;
  if (is_high(b)) return is_low(a) ? ONE : ZERO;
  return X;
}

StaticResult std_ulogic(std::uint32_t position) { return StaticValue(ScalarValue::enumeration(position)); }

StaticResult fold_ulogic_matching(std::uint8_t code, const StaticValue& l, const StaticValue& r) {
  if (l.is_array() && r.is_array()) {
    if (l.size() != r.size()) return fail(StaticError::CheckFailed);
    bool any_zero = false, any_u = false, any_x = false;
    for (std::size_t i = 0; i < l.size(); ++i) {
      const StaticValue& a = l.elements()[i];
      const StaticValue& b = r.elements()[i];
      if (!a.is_scalar(ScalarKind::Enumeration) || !b.is_scalar(ScalarKind::Enumeration)) {
        return fail(StaticError::NotStatic);
      }
      std::uint32_t e = match_equal(a.scalar().position, b.scalar().position);
      any_zero |= e == ZERO;
      any_u |= e == U;
      any_x |= e == X;
    }
    std::uint32_t all = any_zero ? ZERO : (any_u ? U : (any_x ? X : ONE));
    if (code == op::MATCH_EQUAL) return std_ulogic(all);
    if (code == op::MATCH_NOT_EQUAL) return std_ulogic(invert(all));
    return fail(StaticError::NotStatic);
  }
  if (!l.is_scalar(ScalarKind::Enumeration) || !r.is_scalar(ScalarKind::Enumeration)) {
    return fail(StaticError::NotStatic);
  }
  const std::uint32_t a = l.scalar().position, b = r.scalar().position;
  const std::uint32_t e = match_equal(a, b);
  if (code == op::MATCH_EQUAL) return std_ulogic(e);
  if (code == op::MATCH_NOT_EQUAL) return std_ulogic(invert(e));
  if (a == DONT_CARE || b == DONT_CARE) return fail(StaticError::NotStatic);
  const std::uint32_t lt = match_less(a, b);
  switch (code) {
    case op::MATCH_LESS:
      return std_ulogic(lt);
    case op::MATCH_GREATER_EQUAL:
      return std_ulogic(invert(lt));
    case op::MATCH_LESS_EQUAL:
      return std_ulogic(ulogic_or(lt, e));
    case op::MATCH_GREATER:
      return std_ulogic(invert(ulogic_or(lt, e)));
    default:
      return fail(StaticError::NotStatic);
  }
}

StaticResult fold_other_matching(std::uint8_t code, const StaticValue& l, const StaticValue& r) {
  if (l.is_array() && r.is_array()) {
    if (l.size() != r.size()) return fail(StaticError::CheckFailed);
    if (code != op::MATCH_EQUAL && code != op::MATCH_NOT_EQUAL) return fail(StaticError::NotStatic);
    const bool equal = l == r;
    return StaticValue(ScalarValue::boolean(code == op::MATCH_EQUAL ? equal : !equal));
  }
  StaticOrdering c = compare_static(l, r);
  if (c == StaticOrdering::Unordered) return fail(StaticError::NotStatic);
  return StaticValue(ScalarValue::boolean(relation_holds(code, c)));
}

std::uint8_t opposite_shift(std::uint8_t code) {
  switch (code) {
    case op::SLL:
      return op::SRL;
    case op::SRL:
      return op::SLL;
    case op::SLA:
      return op::SRA;
    case op::SRA:
      return op::SLA;
    case op::ROL:
      return op::ROR;
    default:
      return op::ROL;
  }
}

StaticResult fold_shift(std::uint8_t code, const StaticValue& l, const StaticValue& r,
                        ElementBudget& budget) {
  if (!l.is_array() || !r.is_scalar(ScalarKind::Integer)) return fail(StaticError::NotStatic);
  const std::int64_t count = r.scalar().number();
  if (l.size() == 0 || count == 0) return l;
  std::uint64_t magnitude = static_cast<std::uint64_t>(count);
  if (count < 0) {
    code = opposite_shift(code);
    magnitude = ~magnitude + 1;
  }
  std::span<const StaticValue> in = l.elements();
  const std::size_t n = in.size();
  if (!budget.take(n)) return fail(StaticError::NotStatic);
  const std::size_t k = magnitude < n ? static_cast<std::size_t>(magnitude) : n;
  std::vector<StaticValue> out;
  out.reserve(n);
  const StaticValue zero = ScalarValue::enumeration(0);
  switch (code) {
    case op::SLL:
    case op::SLA: {
      out.assign(in.begin() + static_cast<std::ptrdiff_t>(k), in.end());
      const StaticValue fill = code == op::SLL ? zero : in.back();
      out.insert(out.end(), k, fill);
      break;
    }
    case op::SRL:
    case op::SRA: {
      const StaticValue fill = code == op::SRL ? zero : in.front();
      out.assign(k, fill);
      out.insert(out.end(), in.begin(), in.end() - static_cast<std::ptrdiff_t>(k));
      break;
    }
    default: {
      std::size_t shift = static_cast<std::size_t>(magnitude % n);
      if (code == op::ROR) shift = (n - shift) % n;
      out.insert(out.end(), in.begin() + static_cast<std::ptrdiff_t>(shift), in.end());
      out.insert(out.end(), in.begin(), in.begin() + static_cast<std::ptrdiff_t>(shift));
      break;
    }
  }
  return StaticValue::array(std::move(out));
}

StaticResult fold_reduction(std::uint8_t code, const StaticValue& v) {
  bool acc = code == op::REDUCE_AND || code == op::REDUCE_NAND;
  for (const StaticValue& e : v.elements()) {
    if (!e.is_scalar(ScalarKind::Enumeration)) return fail(StaticError::NotStatic);
    const bool bit = e.scalar().position != 0;
    if (code == op::REDUCE_AND || code == op::REDUCE_NAND) {
      acc = acc && bit;
    } else if (code == op::REDUCE_OR || code == op::REDUCE_NOR) {
      acc = acc || bit;
    } else {
      acc = acc != bit;
    }
  }
  const bool inverted = code == op::REDUCE_NAND || code == op::REDUCE_NOR || code == op::REDUCE_XNOR;
  return StaticValue(ScalarValue::boolean(inverted ? !acc : acc));
}

}  // namespace

std::uint32_t match_equal(std::uint32_t a, std::uint32_t b) {
  if (a == DONT_CARE || b == DONT_CARE) return ONE;
  if (a == U || b == U) return U;
  if (is_strength_01(a) && is_strength_01(b)) return (is_low(a) == is_low(b)) ? ONE : ZERO;
  return X;
}

StaticResult fold_binary(std::uint8_t code, const StaticValue& l, const StaticValue& r,
                         const BinaryFacts& facts, ElementBudget& budget, ConcatChecks* checks) {
  if (code >= op::EQUAL && code <= op::GREATER_EQUAL) {
    StaticOrdering c = compare_static(l, r);
    if (c == StaticOrdering::Unordered) return fail(StaticError::NotStatic);
    return StaticValue(ScalarValue::boolean(relation_holds(code, c)));
  }
  if (code >= op::MATCH_EQUAL && code <= op::MATCH_GREATER_EQUAL) {
    return facts.std_ulogic ? fold_ulogic_matching(code, l, r) : fold_other_matching(code, l, r);
  }
  if (code >= op::AND && code <= op::NOR_ELSE) return fold_logical(code, l, r, budget);
  if (code >= op::SLL && code <= op::ROR) return fold_shift(code, l, r, budget);
  if (code >= op::ADD && code <= op::POWER) {
    if (!l.is_scalar() || !r.is_scalar()) return fail(StaticError::NotStatic);
    auto folded = scalar_arithmetic(code, l.scalar(), r.scalar());
    if (!folded.ok()) return fail(folded.error());
    return StaticValue(*folded);
  }
  if (code == op::CONCAT) return fold_concat(l, r, facts.concat, budget, checks);
  if (code == op::MINIMUM || code == op::MAXIMUM) {
    StaticOrdering c = compare_static(l, r);
    if (c == StaticOrdering::Unordered) return fail(StaticError::NotStatic);
    if (code == op::MINIMUM) return c == StaticOrdering::Greater ? r : l;
    return c == StaticOrdering::Greater ? l : r;
  }
  return fail(StaticError::NotStatic);
}

StaticResult fold_unary(std::uint8_t code, const StaticValue& v, ElementBudget& budget) {
  if (v.is_record()) return fail(StaticError::NotStatic);
  if (code == op::NOT) return fold_not(v, budget);
  if (code >= op::REDUCE_AND && code <= op::REDUCE_XNOR) {
    if (!v.is_array()) return fail(StaticError::NotStatic);
    return fold_reduction(code, v);
  }
  if (code == op::ARRAY_MINIMUM || code == op::ARRAY_MAXIMUM) {
    if (!v.is_array()) return fail(StaticError::NotStatic);
    return array_extreme(code, v.elements());
  }
  if (code == op::IDENTITY) return v;
  if (!v.is_scalar()) return fail(StaticError::NotStatic);
  const ScalarValue s = v.scalar();
  switch (code) {
    case op::NEGATE:
    case op::ABS:
      if (s.kind == ScalarKind::Integer || s.kind == ScalarKind::Physical) {
        if (code == op::ABS && s.number() >= 0) return v;
        if (s.number() == std::numeric_limits<std::int64_t>::min()) return fail(StaticError::Overflow);
        return StaticValue(ScalarValue{s.kind, 0, static_cast<std::uint64_t>(-s.number())});
      }
      if (s.kind == ScalarKind::Real) {
        constexpr std::uint64_t SIGN = std::uint64_t{1} << 63;
        return StaticValue(ScalarValue{s.kind, 0, code == op::NEGATE ? s.payload ^ SIGN : s.payload & ~SIGN});
      }
      return fail(StaticError::NotStatic);
    case op::CONDITION:
      if (s.kind != ScalarKind::Enumeration) return fail(StaticError::NotStatic);
      return v;
    default:
      return fail(StaticError::NotStatic);
  }
}

StaticResult array_extreme(std::uint8_t code, std::span<const StaticValue> elements) {
  if (elements.empty()) return fail(StaticError::NotStatic);
  const StaticValue* best = &elements.front();
  for (const StaticValue& e : elements.subspan(1)) {
    StaticOrdering c = compare_static(e, *best);
    if (c == StaticOrdering::Unordered) return fail(StaticError::NotStatic);
    if ((code == op::ARRAY_MINIMUM && c == StaticOrdering::Less) ||
        (code == op::ARRAY_MAXIMUM && c == StaticOrdering::Greater)) {
      best = &e;
    }
  }
  return *best;
}

}  // namespace vhdl_analyzer
