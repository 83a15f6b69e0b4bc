// 64-bit segmented addresses: a region tag in the top byte and an offset below 2^56.
#pragma once

#include <cstdint>
#include <string>

#include "util/fatal.h"

namespace memory {

enum class Segment : std::uint8_t {
  Allocator = 1,
  ReadOnlyHeap = 2,
  ReadWriteHeap = 3,
  TempStack = 4,
  CallStack = 5,
  Native = 6,
};

inline constexpr unsigned SEGMENT_SHIFT = 56;
inline constexpr std::uint64_t OFFSET_MASK = (std::uint64_t{1} << SEGMENT_SHIFT) - 1;

// The word 0 stands for no address.
using SegmentedAddress = std::uint64_t;

inline SegmentedAddress make_address(Segment segment, std::uint64_t offset) {
  TAVIK_ASSERT(offset < (std::uint64_t{1} << SEGMENT_SHIFT),
               "assertion failed: offset < (1 << SEGMENT_SHIFT)");
  return std::uint64_t{static_cast<std::uint8_t>(segment)} << SEGMENT_SHIFT | offset;
}
inline constexpr std::uint8_t segment_tag(SegmentedAddress address) {
  return static_cast<std::uint8_t>(address >> SEGMENT_SHIFT);
}
inline constexpr std::uint64_t segment_offset(SegmentedAddress address) { return address & OFFSET_MASK; }

// "[" short region name "]:" and the offset in lower-case hexadecimal ("[r/o]:28").
std::string address_text(SegmentedAddress address);

// The bases that resolve addresses: tags 1 to 3 from the module, 4 and 5 from the evaluation context.
struct SegmentBases {
  std::byte* allocator = nullptr;
  std::byte* read_only = nullptr;
  std::byte* read_write = nullptr;
  // Before the temp stack's first use its base is the placeholder 1: only empty values resolve then.
  std::byte* temp_stack = reinterpret_cast<std::byte*>(std::uintptr_t{1});
  std::byte* call_stack = nullptr;
};

// The native pointer of an address; tag 4 uses only the low 32 bits of the offset, tag 6 refuses 0. In line:
// short operations resolve several addresses each.
inline std::byte* resolve(const SegmentBases& bases, SegmentedAddress address) {
  std::uint64_t offset = segment_offset(address);
  switch (segment_tag(address)) {
    case 2:
      return bases.read_only + offset;
    case 3:
      return bases.read_write + offset;
    case 4:
      return bases.temp_stack + static_cast<std::uint32_t>(offset);
    case 5:
      return bases.call_stack + offset;
    case 6:
      TAVIK_ASSERT(offset != 0, "a native pointer is not null");
      return reinterpret_cast<std::byte*>(static_cast<std::uintptr_t>(offset));
    default:
      return bases.allocator + offset;
  }
}

}  // namespace memory
