// Queries over run-time layouts: lengths, attributes, views, comparisons, index and slice checks.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "mir/enums.h"
#include "mir/layouts/memory.h"

namespace mir::layouts {

// Elements of an array layout: 0 for a null range; a length of 2^32 is fatal.
std::uint32_t array_length(const ArrayLayout& array);
bool is_scalar(const LayoutHeader& layout);

// 'LEFT, 'RIGHT, 'HIGH, 'LOW, 'ASCENDING of scalar and array layouts and 'LENGTH of arrays, as 64-bit words
// (floating bounds as their bits); none for a record or for 'LENGTH of a scalar.
std::optional<std::uint64_t> attribute_value(const LayoutHeader& layout, ArrayAttributeKind attribute);
// The same for an array layout already read, where every attribute applies: a plain word, returned in a
// register (an optional's word and flag, stored apart and loaded as one, stall the hot interpreted reads).
std::uint64_t array_attribute_word(const ArrayLayout& array, ArrayAttributeKind attribute);

struct ArrayShape {
  std::uint32_t length = 0;
  std::uint64_t stride = 0;  // magnitude
  friend bool operator==(ArrayShape, ArrayShape) = default;
};
// Present only for an array layout on the read-only heap.
std::optional<ArrayShape> static_array_shape(const Memory& memory, std::uint64_t layout);

struct ScalarArrayView {
  std::uint32_t length = 0;
  std::uint64_t stride = 0;
  AccessType width = AccessType::U64;  // the element's access type; U64 for a floating element
  friend bool operator==(ScalarArrayView, ScalarArrayView) = default;
};
// Present for an array whose element layout is scalar.
std::optional<ScalarArrayView> scalar_array_view(const Memory& memory, std::uint64_t layout);

// The bytes of an array of U8 elements with a stride of magnitude 1; a null range gives an empty view.
std::optional<std::span<const std::uint8_t>> byte_string_view(const Memory& memory, const ArrayLayout& array,
                                                              std::uint64_t data);

// The field table of a record layout on the read-only heap.
class RecordFields {
 public:
  RecordFields(const std::byte* record, std::uint32_t count) : record_(record), count_(count) {}
  std::uint32_t size() const { return count_; }
  RecordField operator[](std::uint32_t i) const { return read_field(record_, i); }

 private:
  const std::byte* record_;
  std::uint32_t count_;
};
RecordFields record_fields(const Memory& memory, std::uint64_t layout);

bool differ_in_bounds(const Memory& memory, std::uint64_t a, std::uint64_t b);
bool differ_in_lengths(const Memory& memory, std::uint64_t a, std::uint64_t b);
bool storage_equal(const Memory& memory, std::uint64_t a, std::uint64_t b);
// Whether layout b is contained in layout a.
bool contains(const Memory& memory, std::uint64_t a, std::uint64_t b);

struct IndexRange {
  std::int64_t left = 0;
  std::int64_t right = 0;
  bool ascending = true;
  friend bool operator==(IndexRange, IndexRange) = default;
};

struct IndexCheck {
  enum class Kind : std::uint8_t { Ok, OutOfRange };
  Kind kind = Kind::Ok;
  IndexRange range;
  std::int64_t index = 0;
  friend bool operator==(IndexCheck, IndexCheck) = default;
};
IndexCheck check_index(IndexRange range, std::int64_t index);

struct SliceCheck {
  enum class Kind : std::uint8_t { Ok, DirectionMismatch, OutOfRange };
  Kind kind = Kind::Ok;
  IndexRange range;        // OutOfRange: the array's range
  std::int64_t bound = 0;  // OutOfRange: the offending slice bound
  friend bool operator==(SliceCheck, SliceCheck) = default;
};
SliceCheck check_slice(IndexRange range, IndexRange slice);

}  // namespace mir::layouts
