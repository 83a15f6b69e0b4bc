// Element lookups, slices and fills of arrays and records.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

#include "mir/layouts/records.h"
#include "runtime/interpreter/addresses.h"
#include "runtime/interpreter/context.h"
#include "runtime/interpreter/layouts.h"

namespace runtime::interpreter {

struct ElementPlace {
  bool found = false;         // false when the index does not belong to the array
  std::uint64_t address = 0;  // may be 0: the first element of an array at base 0, looked up for its layout
  std::uint64_t layout = 0;
};
ElementPlace element_lookup(const InterpreterContext& context, std::uint64_t base, std::uint64_t layout,
                            std::uint64_t index);
// element_lookup with the layout's record read in place, for the dispatch loops' index lookups.
inline ElementPlace indexed_element(const InterpreterContext& context, std::uint64_t base,
                                    std::uint64_t layout, std::uint64_t index) {
  const std::byte* record = layout == 0 ? nullptr : resolved_pointer(context, layout);
  const std::uint32_t kind = record == nullptr ? 0 : mir::layouts::layout_kind_word(record);
  if (kind == static_cast<std::uint32_t>(mir::layouts::LayoutKind::Array)) {
    std::int32_t left = 0;
    std::int32_t right = 0;
    std::int64_t stride = 0;
    std::uint64_t inner = 0;
    std::memcpy(&left, record + 8, 4);
    std::memcpy(&right, record + 12, 4);
    std::memcpy(&stride, record + 16, 8);
    std::memcpy(&inner, record + 32, 8);
    bool ascending = (std::to_integer<std::uint8_t>(record[24]) & 1) != 0;
    std::optional<std::uint64_t> offset =
        array_offset(left, right, ascending, static_cast<std::int64_t>(index));
    if (!offset) return {false, 0, inner};
    std::uint64_t step = stride < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(stride)
                                    : static_cast<std::uint64_t>(stride);
    return {true, base + *offset * step, inner};
  }
  std::uint32_t fields = 0;
  if (record != nullptr) std::memcpy(&fields, record + 8, 4);
  if (kind != static_cast<std::uint32_t>(mir::layouts::LayoutKind::Record) || index >= fields)
    return element_lookup(context, base, layout, index);
  const mir::layouts::RecordField field = mir::layouts::read_field(record, static_cast<std::uint32_t>(index));
  return {true, base + field.offset, field.layout};
}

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
