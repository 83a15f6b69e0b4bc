// The live allocations by ID: a dense table of slots, each taken again under a new generation once released.
#include "memory/allocation_table.h"

#include "util/fatal.h"

namespace memory::allocator {

AllocationTable& AllocationTable::operator=(AllocationTable&& other) noexcept {
  if (this != &other) {
    slots_ = std::exchange(other.slots_, {});
    view_ = std::exchange(other.view_, {});
    free_head_ = std::exchange(other.free_head_, NO_SLOT);
  }
  return *this;
}

std::optional<std::uint64_t> AllocationTable::add(Allocated object) {
  TAVIK_ASSERT(object.value_offset != 0, "a live object has a value offset");
  std::uint32_t slot = free_head_;
  if (slot != NO_SLOT) {
    free_head_ = slots_[slot].next_free;
  } else {
    // The low word of an ID is its slot plus one, which must fit and differ from 0.
    if (slots_.size() >= SLOT_MASK - 1) return std::nullopt;
    slot = static_cast<std::uint32_t>(slots_.size());
    slots_.emplace_back();
    view_ = {slots_.data(), slots_.size()};
  }
  Slot& entry = slots_[slot];
  entry.object = object;
  return (std::uint64_t{entry.generation} << 32) | (std::uint64_t{slot} + 1);
}

bool AllocationTable::remove(std::uint64_t id) {
  if (find(id) == nullptr) return false;
  auto slot = static_cast<std::uint32_t>((id & SLOT_MASK) - 1);
  Slot& entry = slots_[slot];
  entry.object = Allocated{};
  // A slot whose generations are spent stays out of use, so that no ID comes back; generations keep to 31
  // bits so that an ID stays within the non-negative range of an access value.
  if (entry.generation == LAST_GENERATION) return true;
  ++entry.generation;
  entry.next_free = free_head_;
  free_head_ = slot;
  return true;
}

}  // namespace memory::allocator
