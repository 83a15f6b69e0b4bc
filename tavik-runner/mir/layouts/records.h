// Run-time layout records: their fields, their 40-byte memory format, and the values of static evaluation.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <variant>

#include "mir/enums.h"

namespace mir::layouts {

// Region tags of 64-bit segmented addresses (top byte); the offset is the low 56 bits.
inline constexpr std::uint8_t REGION_ALLOCATOR = 1;
inline constexpr std::uint8_t REGION_READ_ONLY = 2;
inline constexpr std::uint8_t REGION_READ_WRITE = 3;
inline constexpr std::uint8_t REGION_TEMP_STACK = 4;
inline constexpr std::uint8_t REGION_CALL_STACK = 5;
inline constexpr std::uint8_t REGION_NATIVE = 6;

constexpr std::uint8_t region_of(std::uint64_t address) { return static_cast<std::uint8_t>(address >> 56); }
constexpr std::uint64_t offset_of(std::uint64_t address) { return address & 0x00FFFFFFFFFFFFFFull; }
constexpr std::uint64_t make_address(std::uint8_t region, std::uint64_t offset) {
  return std::uint64_t{region} << 56 | offset_of(offset);
}
// "[" region name "]:" and the offset in lower-case hexadecimal.
std::string address_text(std::uint64_t address);

struct DiscreteLayout {
  std::int64_t left = 0;
  std::int64_t right = 0;
  bool ascending = true;
  AccessType access_type = AccessType::U64;
  friend bool operator==(const DiscreteLayout&, const DiscreteLayout&) = default;
};
struct FpLayout {
  double left = 0;
  double right = 0;
  bool ascending = true;
  friend bool operator==(const FpLayout&, const FpLayout&) = default;
};
struct ArrayLayout {
  std::int32_t left = 0;
  std::int32_t right = 0;
  std::int64_t stride = 0;           // bytes between consecutive elements
  std::uint64_t size_direction = 0;  // bit 0 set: ascending
  std::uint64_t inner_layout = 0;    // layout reference of the element
  bool ascending() const { return (size_direction & 1) != 0; }
  friend bool operator==(const ArrayLayout&, const ArrayLayout&) = default;
};
struct RecordLayoutHeader {
  std::uint32_t num_fields = 0;
  std::uint64_t size = 0;  // bytes of one record value
  friend bool operator==(const RecordLayoutHeader&, const RecordLayoutHeader&) = default;
};
// One entry of a record layout's field table.
struct RecordField {
  std::uint64_t offset = 0;
  std::uint64_t layout = 0;
  friend bool operator==(const RecordField&, const RecordField&) = default;
};

enum class LayoutKind : std::uint32_t { Discrete = 0, Fp = 1, Array = 2, Record = 3 };

// One run-time layout as a whole: Discrete, Fp, Array or Record, in kind order.
using LayoutHeader = std::variant<DiscreteLayout, FpLayout, ArrayLayout, RecordLayoutHeader>;

inline constexpr std::size_t LAYOUT_RECORD_BYTES = 40;
inline constexpr std::size_t RECORD_FIELD_BYTES = 16;

// Reads the record at `bytes`; fatal for a kind word outside 0 to 3.
LayoutHeader read_layout(const std::byte* bytes);
// Writes the record in its 40-byte format (record layouts without their field table); reserved bytes are 0.
void write_layout(std::byte* bytes, const LayoutHeader& layout);
// An array layout record written field by field, every one of its 40 bytes, with no copy of a whole record:
// the same bytes as write_layout, for the hot paths that place vector results.
inline void write_array_layout(std::byte* bytes, const ArrayLayout& layout) {
  const std::uint64_t kind = 2;  // the kind word of an array layout, then 4 reserved bytes
  std::memcpy(bytes, &kind, 8);
  std::memcpy(bytes + 8, &layout.left, 4);
  std::memcpy(bytes + 12, &layout.right, 4);
  std::memcpy(bytes + 16, &layout.stride, 8);
  std::memcpy(bytes + 24, &layout.size_direction, 8);
  std::memcpy(bytes + 32, &layout.inner_layout, 8);
}
// The kind word of the record at `bytes`, and the fields of an array record, read alone for the hot paths
// that need no decoding of the whole record.
inline std::uint32_t layout_kind_word(const std::byte* bytes) {
  std::uint32_t kind = 0;
  std::memcpy(&kind, bytes, 4);
  return kind;
}
inline ArrayLayout read_array_layout(const std::byte* bytes) {
  ArrayLayout layout;
  std::memcpy(&layout.left, bytes + 8, 4);
  std::memcpy(&layout.right, bytes + 12, 4);
  std::memcpy(&layout.stride, bytes + 16, 8);
  std::memcpy(&layout.size_direction, bytes + 24, 8);
  std::memcpy(&layout.inner_layout, bytes + 32, 8);
  return layout;
}
// A record layout's 40-byte record (kind 3, the field count, the size, reserved bytes 0) and its header,
// written and read alone for the copies and checks that walk records.
inline void write_record_layout(std::byte* bytes, const RecordLayoutHeader& layout) {
  const std::uint64_t kind = 3;
  const std::uint64_t count = layout.num_fields;
  const std::uint64_t reserved[2] = {0, 0};
  std::memcpy(bytes, &kind, 8);
  std::memcpy(bytes + 8, &count, 8);
  std::memcpy(bytes + 16, &layout.size, 8);
  std::memcpy(bytes + 24, reserved, 16);
}
inline RecordLayoutHeader read_record_layout(const std::byte* bytes) {
  RecordLayoutHeader layout;
  std::memcpy(&layout.num_fields, bytes + 8, 4);
  std::memcpy(&layout.size, bytes + 16, 8);
  return layout;
}
// Byte 24 of a record layout's record, reserved otherwise, is 1 on a record made with the knowledge that
// every scalar range in it (in its fields, through records and below non-empty arrays) is not null: the
// checks that ask it of a layout stop there. Records made at run time leave it 0, which says nothing.
inline constexpr std::size_t RECORD_ADMITS_VALUES_BYTE = 24;
inline void mark_record_admits_values(std::byte* record) { record[RECORD_ADMITS_VALUES_BYTE] = std::byte{1}; }
inline bool record_admits_values(const std::byte* record) {
  return record[RECORD_ADMITS_VALUES_BYTE] == std::byte{1};
}
// Entry `index` of a record layout's field table, read and written in place: copies of records walk them.
inline RecordField read_field(const std::byte* record, std::uint32_t index) {
  const std::byte* at = record + LAYOUT_RECORD_BYTES + RECORD_FIELD_BYTES * std::size_t{index};
  RecordField field;
  std::memcpy(&field.offset, at, 8);
  std::memcpy(&field.layout, at + 8, 8);
  return field;
}
inline void write_field(std::byte* record, std::uint32_t index, RecordField field) {
  std::byte* at = record + LAYOUT_RECORD_BYTES + RECORD_FIELD_BYTES * std::size_t{index};
  std::memcpy(at, &field.offset, 8);
  std::memcpy(at + 8, &field.layout, 8);
}

std::string to_text(const LayoutHeader& layout);

// The result of a static evaluation: a word with its layout, or a composite.
struct EvaluatedValue {
  enum class Kind : std::uint8_t { Word, Composite };
  Kind kind = Kind::Word;
  std::uint64_t word = 0;    // Word
  std::uint64_t base = 0;    // Composite
  std::uint64_t layout = 0;  // both
  friend bool operator==(const EvaluatedValue&, const EvaluatedValue&) = default;
};
std::string to_text(const EvaluatedValue& value);
// The internal error text for a word where a composite is required.
std::string not_composite_message(const EvaluatedValue& value);

}  // namespace mir::layouts
