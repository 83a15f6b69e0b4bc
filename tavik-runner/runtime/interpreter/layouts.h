// Run-time layouts: index arithmetic, the value cursor of composite walks, and the layout instructions.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>

#include "mir/enums.h"
#include "mir/layouts/records.h"
#include "runtime/interpreter/context.h"
#include "util/fatal.h"

namespace runtime::interpreter {

// high - low of a range that is not null, as an unsigned distance.
inline std::uint64_t span_of(std::int64_t left, std::int64_t right, bool ascending) {
  std::int64_t low = ascending ? left : right;
  std::int64_t high = ascending ? right : left;
  return static_cast<std::uint64_t>(high) - static_cast<std::uint64_t>(low);
}

inline bool is_null(std::int64_t left, std::int64_t right, bool ascending) {
  return ascending ? right < left : left < right;
}

[[noreturn]] void range_too_long();
// The elements of a range: 0 when null, else high - low + 1; a length of 2^32 is fatal. In line: every
// array walk and lookup asks for it.
inline std::uint32_t range_length(std::int64_t left, std::int64_t right, bool ascending) {
  if (is_null(left, right, ascending)) return 0;
  std::uint64_t distance = span_of(left, right, ascending);
  if (distance >= 0xFFFFFFFFu) [[unlikely]]
    range_too_long();
  return static_cast<std::uint32_t>(distance + 1);
}

// An attribute of an array layout record read in place, for ArrayAttribute on the common array prefix.
inline std::uint64_t array_record_attribute(const std::byte* record, mir::ArrayAttributeKind attribute) {
  std::int32_t left = 0;
  std::int32_t right = 0;
  std::memcpy(&left, record + 8, 4);
  std::memcpy(&right, record + 12, 4);
  bool ascending = (std::to_integer<std::uint8_t>(record[24]) & 1) != 0;
  auto word = [](std::int32_t bound) { return static_cast<std::uint64_t>(std::int64_t{bound}); };
  switch (attribute) {
    case mir::ArrayAttributeKind::Left:
      return word(left);
    case mir::ArrayAttributeKind::Right:
      return word(right);
    case mir::ArrayAttributeKind::High:
      return word(ascending ? right : left);
    case mir::ArrayAttributeKind::Low:
      return word(ascending ? left : right);
    case mir::ArrayAttributeKind::Length:
      return range_length(left, right, ascending);
    case mir::ArrayAttributeKind::Ascending:
      return ascending ? 1 : 0;
  }
  util::fatal("an array attribute is one of six");
}

// The offset of `index` from `left`, when the index belongs to the (non-null) range; inline for the element
// lookups of every array access.
inline std::optional<std::uint64_t> range_offset(std::int64_t left, std::int64_t right, bool ascending,
                                                 std::int64_t index) {
  if (is_null(left, right, ascending)) return std::nullopt;
  std::int64_t offset = 0;
  if (ascending ? __builtin_sub_overflow(index, left, &offset) : __builtin_sub_overflow(left, index, &offset))
    return std::nullopt;
  if (offset < 0 || offset > 0xFFFFFFFF) return std::nullopt;
  if (static_cast<std::uint64_t>(offset) > span_of(left, right, ascending)) return std::nullopt;
  return static_cast<std::uint64_t>(offset);
}

// range_offset for the 32-bit bounds of an array record: the index is tested against the low and high bound,
// which also refuses every index of a null range, and its offset cannot overflow once it lies between them.
inline std::optional<std::uint64_t> array_offset(std::int32_t left, std::int32_t right, bool ascending,
                                                 std::int64_t index) {
  std::int64_t low = ascending ? left : right;
  std::int64_t high = ascending ? right : left;
  if (index < low || index > high) return std::nullopt;
  return static_cast<std::uint64_t>(ascending ? index - left : left - index);
}

// A discrete value widened to 64 bits by its access type: I8, I16 and I32 sign-extended, the others not.
inline std::uint64_t read_discrete(const std::byte* at, std::uint32_t access) {
  switch (access) {
    case 0: {
      std::uint8_t v;
      std::memcpy(&v, at, 1);
      return v;
    }
    case 1: {
      std::int8_t v;
      std::memcpy(&v, at, 1);
      return static_cast<std::uint64_t>(std::int64_t{v});
    }
    case 2: {
      std::uint16_t v;
      std::memcpy(&v, at, 2);
      return v;
    }
    case 3: {
      std::int16_t v;
      std::memcpy(&v, at, 2);
      return static_cast<std::uint64_t>(std::int64_t{v});
    }
    case 4: {
      std::uint32_t v;
      std::memcpy(&v, at, 4);
      return v;
    }
    case 5: {
      std::int32_t v;
      std::memcpy(&v, at, 4);
      return static_cast<std::uint64_t>(std::int64_t{v});
    }
    default: {
      std::uint64_t v;
      std::memcpy(&v, at, 8);
      return v;
    }
  }
}
// The fields of a record whose kind word is Discrete, read in place.
inline mir::layouts::DiscreteLayout read_discrete_layout(const std::byte* record) {
  mir::layouts::DiscreteLayout layout;
  std::uint32_t access = 0;
  std::memcpy(&layout.left, record + 8, 8);
  std::memcpy(&layout.right, record + 16, 8);
  layout.ascending = (std::to_integer<std::uint8_t>(record[24]) & 1) != 0;
  std::memcpy(&access, record + 28, 4);
  layout.access_type = static_cast<mir::AccessType>(access);
  return layout;
}
// The access type of a scalar layout record, 6 for a floating one, read without decoding the record.
inline std::uint32_t scalar_access_of(const std::byte* record) {
  std::uint32_t kind = mir::layouts::layout_kind_word(record);
  if (kind == static_cast<std::uint32_t>(mir::layouts::LayoutKind::Fp)) return 6;
  if (kind != static_cast<std::uint32_t>(mir::layouts::LayoutKind::Discrete)) [[unlikely]]
    util::fatal("expected a scalar (discrete or floating-point) layout");
  std::uint32_t access = 0;
  std::memcpy(&access, record + 28, 4);
  return access;
}

// Stores the low 1, 2, 4 or 8 bytes of `value` that the access type takes.
// One store of the width, not a copy of a variable length.
inline void write_discrete(std::byte* at, std::uint32_t access, std::uint64_t value) {
  switch (access) {
    case 0:
    case 1: {
      auto v = static_cast<std::uint8_t>(value);
      std::memcpy(at, &v, 1);
      return;
    }
    case 2:
    case 3: {
      auto v = static_cast<std::uint16_t>(value);
      std::memcpy(at, &v, 2);
      return;
    }
    case 4:
    case 5: {
      auto v = static_cast<std::uint32_t>(value);
      std::memcpy(at, &v, 4);
      return;
    }
    default:
      std::memcpy(at, &value, 8);
  }
}

// Writes `value` as a `T` into `count` elements `stride` bytes apart.
template <typename T>
void fill_words(std::byte* at, std::uint64_t count, std::uint64_t stride, std::uint64_t value) {
  constexpr std::uint64_t BLOCK = 64;
  auto v = static_cast<T>(value);
  std::uint64_t bytes = count * sizeof(T);
  if (stride != sizeof(T) || bytes < BLOCK) {
    for (std::uint64_t k = 0; k < count; ++k) std::memcpy(at + k * stride, &v, sizeof(T));
    return;
  }
  // A value of one repeated byte is a memset; another fills one block and copies what is filled onto the
  // rest, doubling it each time.
  auto low = static_cast<std::uint8_t>(value);
  if (v == static_cast<T>(0x0101010101010101ULL * low)) {
    std::memset(at, low, bytes);
    return;
  }
  for (std::uint64_t k = 0; k < BLOCK; k += sizeof(T)) std::memcpy(at + k, &v, sizeof(T));
  for (std::uint64_t filled = BLOCK; filled < bytes;) {
    std::uint64_t next = std::min(filled, bytes - filled);
    std::memcpy(at + filled, at, next);
    filled += next;
  }
}

// Writes the discrete value of the access type into `count` elements `stride` bytes apart.
inline void fill_discrete(std::byte* at, std::uint64_t count, std::uint64_t stride, std::uint32_t access,
                          std::uint64_t value) {
  switch (access) {
    case 0:
    case 1:
      fill_words<std::uint8_t>(at, count, stride, value);
      return;
    case 2:
    case 3:
      fill_words<std::uint16_t>(at, count, stride, value);
      return;
    case 4:
    case 5:
      fill_words<std::uint32_t>(at, count, stride, value);
      return;
    default:
      fill_words<std::uint64_t>(at, count, stride, value);
  }
}

// layout_size of a discrete record whose access type is no storage width, or of a record of no known kind.
[[noreturn]] void unsized_layout(const std::byte* record);
// Bytes of one value of the layout record at `record`, read in place: copies and temporaries ask for sizes on
// every instruction.
inline std::uint64_t layout_size(const std::byte* record) {
  static constexpr std::uint64_t WIDTH[] = {1, 1, 2, 2, 4, 4, 8};
  std::uint64_t word = 0;
  switch (mir::layouts::layout_kind_word(record)) {
    case static_cast<std::uint32_t>(mir::layouts::LayoutKind::Discrete): {
      std::uint32_t access = 0;
      std::memcpy(&access, record + 28, 4);
      if (access >= std::size(WIDTH)) [[unlikely]]
        unsized_layout(record);
      return WIDTH[access];
    }
    case static_cast<std::uint32_t>(mir::layouts::LayoutKind::Fp):
      return 8;
    case static_cast<std::uint32_t>(mir::layouts::LayoutKind::Array):
      std::memcpy(&word, record + 24, 8);
      return word >> 1;
    case static_cast<std::uint32_t>(mir::layouts::LayoutKind::Record):
      return mir::layouts::read_record_layout(record).size;
    default:
      unsized_layout(record);
  }
}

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
  bool is_scalar() const {
    return kind() == mir::layouts::LayoutKind::Discrete || kind() == mir::layouts::LayoutKind::Fp;
  }
  // The access type of a discrete layout.
  std::uint32_t access() const {
    std::uint32_t word;
    std::memcpy(&word, header + 28, 4);
    return word;
  }
  // The magnitude of an array layout's stride.
  std::uint64_t element_stride() const {
    std::int64_t stride;
    std::memcpy(&stride, header + 16, 8);
    return stride < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(stride)
                      : static_cast<std::uint64_t>(stride);
  }
  // The element count and the element layout of an array layout, read in place.
  std::uint32_t array_length() const {
    std::int32_t left, right;
    std::memcpy(&left, header + 8, 4);
    std::memcpy(&right, header + 12, 4);
    return range_length(left, right, (std::to_integer<std::uint8_t>(header[24]) & 1) != 0);
  }
  std::uint64_t inner_layout() const {
    std::uint64_t inner;
    std::memcpy(&inner, header + 32, 8);
    return inner;
  }
  // The scalar under the cursor: discrete widened, floating as its 8 bytes.
  std::uint64_t scalar() const {
    return read_discrete(value, kind() == mir::layouts::LayoutKind::Fp ? 6 : access());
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

// Writes an array layout record through `storage`; answers its address.
std::uint64_t place_array_layout(InterpreterContext& context, const mir::layouts::ArrayLayout& body,
                                 LayoutStorage storage);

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
inline constexpr const char* TEMP_STACK_ERROR = "object does not fit into the free temp stack space";

// Whether a layout record of `bytes` fits where `storage` places it: the temp stack may be full.
inline bool layout_fits(const InterpreterContext& context, LayoutStorage storage, std::uint64_t bytes) {
  return storage.kind != 0 || (bytes + 7) / 8 * 8 <= temp_stack::TempStack::TOTAL_SIZE - context.temp.top();
}

// Whether `bytes` of elements and an array layout record fit into the free temp stack space.
inline bool fits_temp_stack(const InterpreterContext& context, std::uint64_t bytes) {
  std::uint64_t room = temp_stack::TempStack::TOTAL_SIZE - context.temp.top();
  return bytes <= room && (bytes + 7) / 8 * 8 + mir::layouts::LAYOUT_RECORD_BYTES <= room;
}

}  // namespace runtime::interpreter
