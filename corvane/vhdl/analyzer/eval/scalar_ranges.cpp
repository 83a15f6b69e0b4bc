// Arithmetic of static ranges with exact 64-bit overflow detection.
#include "vhdl/analyzer/eval/scalar_ranges.h"

#include <limits>

namespace vhdl_analyzer {
namespace {

// Compares two values of one kind: negative, zero or positive; none for reals that are unordered.
std::optional<int> order(const ScalarValue& a, const ScalarValue& b) {
  if (a.kind == ScalarKind::Real) {
    double x = a.real_value(), y = b.real_value();
    if (x < y) return -1;
    if (x > y) return 1;
    if (x == y) return 0;
    return std::nullopt;
  }
  std::int64_t x = ordinal(a), y = ordinal(b);
  return x < y ? -1 : (x > y ? 1 : 0);
}

bool discrete_pair(const ScalarValue& a, const ScalarValue& b) {
  return a.kind == b.kind && a.kind != ScalarKind::Real;
}

}  // namespace

std::int64_t ordinal(const ScalarValue& value) {
  return value.kind == ScalarKind::Enumeration ? static_cast<std::int64_t>(value.position) : value.number();
}

OffsetResult length_between(const ScalarValue& low, const ScalarValue& high) {
  if (!discrete_pair(low, high)) return util::Err{StaticError::NotStatic};
  std::int64_t l = ordinal(low), h = ordinal(high);
  if (h < l) return std::uint64_t{0};
  std::int64_t difference = 0;
  if (__builtin_sub_overflow(h, l, &difference) || difference == std::numeric_limits<std::int64_t>::max()) {
    return util::Err{StaticError::Overflow};
  }
  return static_cast<std::uint64_t>(difference) + 1;
}

std::optional<ScalarValue> offset_scalar(const ScalarValue& base, std::int64_t offset, bool negate) {
  if (negate) {
    if (offset == std::numeric_limits<std::int64_t>::min()) return std::nullopt;
    offset = -offset;
  }
  std::int64_t moved = 0;
  switch (base.kind) {
    case ScalarKind::Integer:
    case ScalarKind::Physical:
      if (__builtin_add_overflow(base.number(), offset, &moved)) return std::nullopt;
      return ScalarValue{base.kind, 0, static_cast<std::uint64_t>(moved)};
    case ScalarKind::Enumeration:
      if (offset > 0xFFFFFFFFll || offset < -0xFFFFFFFFll) return std::nullopt;
      moved = static_cast<std::int64_t>(base.position) + offset;
      if (moved < 0 || moved > 0xFFFFFFFFll) return std::nullopt;
      return ScalarValue::enumeration(static_cast<std::uint32_t>(moved));
    case ScalarKind::Real:
      return std::nullopt;
  }
  return std::nullopt;
}

RangeResult index_range_from_left(const RangeBounds& range, std::uint64_t count) {
  std::int64_t k = static_cast<std::int64_t>(count - 1);
  if (count - 1 > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
    return util::Err{StaticError::CheckFailed};
  }
  std::optional<ScalarValue> right = offset_scalar(range.left, k, !range.ascending());
  if (!right) return util::Err{StaticError::CheckFailed};
  if (!discrete_pair(range.low(), range.high())) return util::Err{StaticError::NotStatic};
  OffsetResult available = range_length(range);
  if (!available.ok()) return util::Err{available.error()};
  if (*available == 0) return util::Err{StaticError::CheckFailed};
  if (count > *available) return util::Err{StaticError::CheckFailed};
  return RangeBounds{range.left, *right, range.direction};
}

OffsetResult index_offset(const RangeBounds& range, const ScalarValue& index) {
  if (index.kind == ScalarKind::Real || range.left.kind == ScalarKind::Real) {
    return util::Err{StaticError::NotStatic};
  }
  std::int64_t offset = 0;
  bool overflow = range.ascending() ? __builtin_sub_overflow(ordinal(index), ordinal(range.left), &offset)
                                    : __builtin_sub_overflow(ordinal(range.left), ordinal(index), &offset);
  if (overflow) return util::Err{StaticError::NotStatic};
  if (offset < 0) return util::Err{StaticError::CheckFailed};
  if (!discrete_pair(range.left, range.right)) return util::Err{StaticError::NotStatic};
  std::int64_t low = ordinal(range.low()), high = ordinal(range.high());
  if (high < low) return util::Err{StaticError::CheckFailed};
  OffsetResult length = range_length(range);
  if (!length.ok()) return length;
  if (static_cast<std::uint64_t>(offset) >= *length) return util::Err{StaticError::CheckFailed};
  return static_cast<std::uint64_t>(offset);
}

std::optional<StaticError> null_array_index_check(const std::optional<RangeBounds>& bounds) {
  if (!bounds) return std::nullopt;
  if (!discrete_pair(bounds->low(), bounds->high())) return StaticError::NotStatic;
  if (ordinal(bounds->high()) < ordinal(bounds->low())) return StaticError::CheckFailed;
  OffsetResult length = range_length(*bounds);
  if (!length.ok()) return length.error();
  if (*length == 1) return StaticError::CheckFailed;
  return std::nullopt;
}

bool below_low(const RangeBounds& range, const ScalarValue& value) {
  const ScalarValue& low = range.low();
  if (value.kind != low.kind) return false;
  std::optional<int> o = order(value, low);
  return o && *o < 0;
}

bool above_high(const RangeBounds& range, const ScalarValue& value) {
  const ScalarValue& high = range.high();
  if (value.kind != high.kind) return false;
  std::optional<int> o = order(value, high);
  return o && *o > 0;
}

std::optional<StaticError> scalar_in_bounds(const std::optional<RangeBounds>& bounds,
                                            const StaticValue& value) {
  if (!bounds || !value.is_scalar()) return std::nullopt;
  ScalarValue v = value.scalar();
  if (below_low(*bounds, v) || above_high(*bounds, v)) return StaticError::CheckFailed;
  return std::nullopt;
}

}  // namespace vhdl_analyzer
