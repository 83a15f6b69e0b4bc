// 64-bit segmented addresses: a region tag in the top byte and an offset below 2^56.
#include "memory/segmented_address.h"

#include <cstdio>

namespace memory {

std::string address_text(SegmentedAddress address) {
  static constexpr const char* NAMES[] = {"?", "a", "r/o", "r/w", "t/s", "c/s", "n"};
  std::uint8_t tag = segment_tag(address);
  const char* name = tag < 7 ? NAMES[tag] : "?";
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "[%s]:%llx", name,
                static_cast<unsigned long long>(segment_offset(address)));
  return buffer;
}

std::byte* resolve(const SegmentBases& bases, SegmentedAddress address) {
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
