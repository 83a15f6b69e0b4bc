// Subtype, bounds and range checks of scalar and composite values, and the structural layout checks.
#pragma once

#include <cstdint>
#include <string_view>

#include "runtime/interpreter/context.h"

namespace runtime::interpreter {

bool scalar_in_subtype(const InterpreterContext& context, std::uint64_t value, std::uint64_t subtype);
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
