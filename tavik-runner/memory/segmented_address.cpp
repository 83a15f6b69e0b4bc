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

}  // namespace memory
