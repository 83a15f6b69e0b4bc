// Access to the memory that layout references point into.
#pragma once

#include <cstddef>
#include <cstdint>

#include "mir/layouts/records.h"

namespace mir::layouts {

// Resolves 64-bit segmented addresses to memory; the run time's memory model implements it.
class Memory {
 public:
  virtual ~Memory() = default;
  virtual std::byte* resolve(std::uint64_t address) const = 0;
};

// The record of a layout reference; a native-pointer reference with a zero offset is fatal.
const std::byte* layout_bytes(const Memory& memory, std::uint64_t layout);
LayoutHeader read_layout(const Memory& memory, std::uint64_t layout);
// As read_layout, for the layouts that lowering reads: fatal unless on the read-only heap.
LayoutHeader read_only_layout(const Memory& memory, std::uint64_t layout);

}  // namespace mir::layouts
