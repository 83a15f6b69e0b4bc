// The live allocations by ID. An ID names a slot of a dense table and the generation of that slot: a
// released slot is taken again under the next generation, so an ID is never handed out twice and a stale
// one finds nothing, while the table stays as large as the most objects ever live at once.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "memory/segmented_address.h"

namespace memory::allocator {

struct Allocated {
  SegmentedAddress layout = 0;
  std::uint64_t value_offset = 0;  // from the reservation's base; never 0 for a live object
};

class AllocationTable {
 public:
  // Enters a live object and answers its ID, never 0; none once every slot is live or spent.
  std::optional<std::uint64_t> add(Allocated object);
  // The live object of the ID, or null.
  const Allocated* find(std::uint64_t id) const {
    std::uint64_t slot = (id & SLOT_MASK) - 1;
    if (slot >= slots_.size()) return nullptr;
    const Slot& entry = slots_[slot];
    return entry.generation == id >> 32 && entry.object.value_offset != 0 ? &entry.object : nullptr;
  }
  // Removes a live ID; answers false when the ID is not live.
  bool remove(std::uint64_t id);

 private:
  static constexpr std::uint64_t SLOT_MASK = 0xFFFFFFFFu;
  static constexpr std::uint32_t NO_SLOT = 0xFFFFFFFFu;
  static constexpr std::uint32_t LAST_GENERATION = 0x7FFFFFFFu;

  struct Slot {
    Allocated object;
    std::uint32_t generation = 0;
    std::uint32_t next_free = NO_SLOT;
  };

  std::vector<Slot> slots_;
  std::uint32_t free_head_ = NO_SLOT;  // released slots, the last released first
};

}  // namespace memory::allocator
