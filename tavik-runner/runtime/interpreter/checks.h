// Subtype, bounds and range checks of scalar and composite values, and the structural layout checks.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "mir/layouts/records.h"
#include "runtime/interpreter/addresses.h"
#include "runtime/interpreter/context.h"
#include "runtime/interpreter/layouts.h"

namespace runtime::interpreter {

// Whether `value` lies in the range from `left` to `right` in the direction given; never in a null range.
template <class T>
bool within(T value, T left, T right, bool ascending) {
  T low = ascending ? left : right;
  T high = ascending ? right : left;
  return low <= high && low <= value && value <= high;
}

// scalar_in_subtype for a layout that is neither discrete nor floating: an internal error.
bool scalar_in_other_subtype(std::uint64_t value, const std::byte* subtype_record);
// scalar_in_subtype for a subtype whose layout is not discrete, in line with the bounds read in place: this
// check follows every floating computation.
inline bool scalar_in_floating_subtype(std::uint64_t value, const std::byte* subtype_record) {
  if (mir::layouts::layout_kind_word(subtype_record) !=
      static_cast<std::uint32_t>(mir::layouts::LayoutKind::Fp)) [[unlikely]]
    return scalar_in_other_subtype(value, subtype_record);
  double left = 0;
  double right = 0;
  std::memcpy(&left, subtype_record + 8, 8);
  std::memcpy(&right, subtype_record + 16, 8);
  bool ascending = (std::to_integer<std::uint8_t>(subtype_record[24]) & 1) != 0;
  return within(std::bit_cast<double>(value), left, right, ascending);
}
// In line for the discrete subtypes, the usual ones: the check follows most scalar computations.
inline bool scalar_in_subtype(const InterpreterContext& context, std::uint64_t value, std::uint64_t subtype) {
  const std::byte* record = native_pointer(context, subtype, "layout pointer should be non-null");
  if (mir::layouts::layout_kind_word(record) !=
      static_cast<std::uint32_t>(mir::layouts::LayoutKind::Discrete))
    return scalar_in_floating_subtype(value, record);
  mir::layouts::DiscreteLayout range = read_discrete_layout(record);
  return within(static_cast<std::int64_t>(value), range.left, range.right, range.ascending);
}
bool composite_in_subtype(const InterpreterContext& context, std::uint64_t value, std::uint64_t value_layout,
                          std::uint64_t subtype, bool trusted);
bool bounds_in_subtype(const InterpreterContext& context, std::uint64_t range, std::uint64_t subtype,
                       bool allow_null);
bool same_scalar_range(const InterpreterContext& context, std::uint64_t alias, std::uint64_t object);
// Arrays of different lengths at any level, records of different field counts, or a scalar against a
// composite.
bool element_counts_differ(const InterpreterContext& context, std::uint64_t a, std::uint64_t b);
// As element_counts_differ, with the bounds and directions of non-null arrays compared instead of lengths.
bool index_ranges_differ(const InterpreterContext& context, std::uint64_t a, std::uint64_t b);

inline constexpr std::string_view BOUND_ERROR = "bound does not belong to subtype";
inline constexpr std::string_view ALIAS_RANGE_ERROR =
    "the subtype of an alias does not have the bounds and direction of the object";
inline constexpr std::string_view ELEMENT_COUNT_ERROR = "element count does not match";
inline constexpr std::string_view INDEX_RANGES_ERROR = "index ranges are not identical";

}  // namespace runtime::interpreter
