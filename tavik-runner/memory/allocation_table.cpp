// The live allocations by ID: a dense table of slots, each taken again under a new generation once released.
#include "memory/allocation_table.h"

namespace memory::allocator {

AllocationTable& AllocationTable::operator=(AllocationTable&& other) noexcept {
  if (this != &other) {
    words_ = std::exchange(other.words_, {});
    layouts_ = std::exchange(other.layouts_, {});
    view_ = std::exchange(other.view_, {});
    free_head_ = std::exchange(other.free_head_, NO_SLOT);
  }
  return *this;
}

std::optional<std::uint32_t> AllocationTable::add_slot() {
  // The low word of an ID is its slot plus one, which must fit and differ from 0.
  if (words_.size() >= SLOT_MASK - 1) return std::nullopt;
  auto slot = static_cast<std::uint32_t>(words_.size());
  words_.push_back(0);
  layouts_.push_back(0);
  view_ = {words_.data(), layouts_.data(), words_.size()};
  return slot;
}

}  // namespace memory::allocator
