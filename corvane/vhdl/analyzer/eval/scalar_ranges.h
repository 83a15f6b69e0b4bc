// Arithmetic of static ranges: lengths, offsets of index values, stepping bounds, ranges from a left bound.
#pragma once

#include <cstdint>
#include <optional>

#include "vhdl/analyzer/static_value.h"

namespace vhdl_analyzer {

using OffsetResult = util::Result<std::uint64_t, StaticError>;
using RangeResult = util::Result<RangeBounds, StaticError>;

// The number of values from low to high (0 when high < low); NotStatic for Real or different kinds,
// Overflow when the count does not fit.
OffsetResult length_between(const ScalarValue& low, const ScalarValue& high);
// The number of values of a range.
inline OffsetResult range_length(const RangeBounds& range) {
  return length_between(range.low(), range.high());
}
// `base` moved by `offset` (negated first when `negate`); none on overflow, for positions outside 32 bits and
// for reals.
std::optional<ScalarValue> offset_scalar(const ScalarValue& base, std::int64_t offset, bool negate);
// The range of `count` (at least 1) values of index subtype `range` counted from its left bound.
RangeResult index_range_from_left(const RangeBounds& range, std::uint64_t count);
// The 0-based position of `index` within the range, counted from its left bound in its direction.
OffsetResult index_offset(const RangeBounds& range, const ScalarValue& index);
// The finding of a null array whose last index base type has these bounds: it needs at least two values.
std::optional<StaticError> null_array_index_check(const std::optional<RangeBounds>& index_base_bounds);

// Below the range's low bound or above its high bound, comparing only values of the bound's kind; a NaN is
// neither.
bool below_low(const RangeBounds& range, const ScalarValue& value);
bool above_high(const RangeBounds& range, const ScalarValue& value);
// CheckFailed for a scalar outside known bounds; nothing for composites and unknown bounds.
std::optional<StaticError> scalar_in_bounds(const std::optional<RangeBounds>& bounds,
                                            const StaticValue& value);

// Enumeration positions, or the 64-bit integer of Integer and Physical values.
std::int64_t ordinal(const ScalarValue& value);

}  // namespace vhdl_analyzer
