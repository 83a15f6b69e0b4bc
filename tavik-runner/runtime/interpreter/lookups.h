// Element lookups, slices and fills of arrays and records.
#pragma once

#include <cstdint>
#include <string_view>

#include "mir/layouts/records.h"
#include "runtime/interpreter/context.h"

namespace runtime::interpreter {

struct ElementPlace {
  bool found = false;         // false when the index does not belong to the array
  std::uint64_t address = 0;  // may be 0: the first element of an array at base 0, looked up for its layout
  std::uint64_t layout = 0;
};
ElementPlace element_lookup(const InterpreterContext& context, std::uint64_t base, std::uint64_t layout,
                            std::uint64_t index);

// A slice's address and layout body, or the error of the slice bounds.
struct Slice {
  std::uint64_t address = 0;
  mir::layouts::ArrayLayout layout;
  std::string_view error;  // empty when the slice is valid
};
Slice slice_lookup(const InterpreterContext& context, std::uint64_t base, std::uint64_t layout,
                   std::uint64_t left, std::uint64_t right, bool ascending);

// Sets the elements from index `left` to `right` of the target to the fill value; a fill value address
// of 0 selects the scalar form with the word in `value_layout`. False, with nothing written, when a bound
// does not belong to the target.
bool fill_array(InterpreterContext& context, std::uint64_t value, std::uint64_t value_layout,
                std::uint64_t target, std::uint64_t target_layout, std::uint64_t left, std::uint64_t right);

inline constexpr std::string_view INDEX_ERROR = "index does not belong to the index range";
inline constexpr std::string_view SLICE_DIRECTION_ERROR =
    "slice direction differs from the prefix's direction";
inline constexpr std::string_view SLICE_BOUND_ERROR = "slice bound does not belong to the index range";

}  // namespace runtime::interpreter
