// Run-time layouts: index arithmetic, the value cursor of composite walks, and the layout instructions.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>

#include "mir/enums.h"
#include "mir/layouts/records.h"
#include "runtime/interpreter/context.h"

namespace runtime::interpreter {

// The elements of a range: 0 when null, else high - low + 1; a length of 2^32 is fatal.
std::uint32_t range_length(std::int64_t left, std::int64_t right, bool ascending);
// The offset of `index` from `left`, when the index belongs to the (non-null) range.
std::optional<std::uint64_t> range_offset(std::int64_t left, std::int64_t right, bool ascending,
                                          std::int64_t index);

// Bytes of one value of the layout record at `record`.
std::uint64_t layout_size(const std::byte* record);

// A layout's 40 header bytes with the native pointers of the layout record and of the value.
struct ValueCursor {
  std::byte header[mir::layouts::LAYOUT_RECORD_BYTES];
  const std::byte* layout = nullptr;
  std::byte* value = nullptr;

  mir::layouts::LayoutKind kind() const {
    std::uint32_t word;
    std::memcpy(&word, header, 4);
    return static_cast<mir::layouts::LayoutKind>(word);
  }
};
// The cursor of (value, layout); an empty array or record gets the never-read value pointer 1.
ValueCursor make_cursor(const InterpreterContext& context, std::uint64_t value, std::uint64_t layout);
// The cursor of the element at `offset` of an array cursor.
ValueCursor element_cursor(const InterpreterContext& context, const ValueCursor& array, std::uint64_t offset);
// The cursor of field `field` of a record cursor.
ValueCursor field_cursor(const InterpreterContext& context, const ValueCursor& record, std::uint32_t field);

// Where a new layout record goes, as encoded: kind 0 the temp stack (payload: durable), 1 the address in
// the payload, 2 the frame locals from the payload on.
struct LayoutStorage {
  std::uint32_t kind = 0;
  std::uint64_t payload = 0;
};

std::uint64_t create_scalar_layout(InterpreterContext& context, std::uint64_t left, std::uint64_t right,
                                   bool ascending, std::uint32_t kind, LayoutStorage storage);
// None when a bound or the size is outside the supported range; nothing is taken then.
std::optional<std::uint64_t> create_array_layout(InterpreterContext& context, std::uint64_t element_size,
                                                 std::uint64_t left, std::uint64_t right, bool ascending,
                                                 std::uint64_t inner_layout, LayoutStorage storage);

struct FieldDescriptor {
  std::uint64_t size = 0;
  std::uint32_t alignment = 0;  // exponent of a power of two
  std::uint64_t layout = 0;
};
std::uint64_t create_record_layout(InterpreterContext& context, std::span<const FieldDescriptor> fields,
                                   LayoutStorage storage);

std::uint64_t array_attribute(const InterpreterContext& context, std::uint64_t layout,
                              mir::ArrayAttributeKind attribute);
std::uint64_t layout_size(const InterpreterContext& context, std::uint64_t layout);
std::uint64_t inner_layout(const InterpreterContext& context, std::uint64_t layout, std::uint32_t index);

inline constexpr const char* ARRAY_BOUND_ERROR =
    "index bound is outside the supported range of -2**31 to 2**31-1";

}  // namespace runtime::interpreter
