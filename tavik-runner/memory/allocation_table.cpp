// The live allocations by ID: a dense table of slots, each taken again under a new generation once released.
#include "memory/allocation_table.h"

namespace memory::allocator {

AllocationTable& AllocationTable::operator=(AllocationTable&& other) noexcept {
  if (this != &other) {
    slots_ = std::exchange(other.slots_, {});
    view_ = std::exchange(other.view_, {});
    free_head_ = std::exchange(other.free_head_, NO_SLOT);
  }
  return *this;
}

std::optional<std::uint32_t> AllocationTable::add_slot() {
  // The low word of an ID is its slot plus one, which must fit and differ from 0.
  if (slots_.size() >= SLOT_MASK - 1) return std::nullopt;
  auto slot = static_cast<std::uint32_t>(slots_.size());
  slots_.emplace_back();
  view_ = {slots_.data(), slots_.size()};
  return slot;
}

}  // namespace memory::allocator
