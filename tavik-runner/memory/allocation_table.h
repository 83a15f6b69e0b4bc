// The live allocations by ID. An ID names a slot of a dense table and the generation of that slot: a
// released slot is taken again under the next generation, so an ID is never handed out twice and a stale
// one finds nothing, while the table stays as large as the most objects ever live at once.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "memory/segmented_address.h"
#include "util/fatal.h"

namespace memory::allocator {

struct Allocated {
  SegmentedAddress layout = 0;
  std::uint64_t value_offset = 0;  // from the reservation's base; never 0 for a live object
};

class AllocationTable {
 public:
  // One entry of the table: the object while its slot is live, the slot's generation, the next free slot.
  struct Slot {
    Allocated object;
    std::uint32_t generation = 0;
    std::uint32_t next_free = NO_SLOT;
  };
  // What native code reads to find a live object without a call: the first slot and the number of slots,
  // kept current as the table grows.
  struct Slots {
    const Slot* first = nullptr;
    std::uint64_t count = 0;
  };

  AllocationTable() = default;
  // The moved-from table is left empty.
  AllocationTable(AllocationTable&& other) noexcept { *this = std::move(other); }
  AllocationTable& operator=(AllocationTable&& other) noexcept;
  AllocationTable(const AllocationTable&) = delete;
  AllocationTable& operator=(const AllocationTable&) = delete;

  // Enters a live object and answers its ID, never 0; none once every slot is live or spent.
  std::optional<std::uint64_t> add(Allocated object) {
    TAVIK_ASSERT(object.value_offset != 0, "a live object has a value offset");
    std::uint32_t slot = free_head_;
    if (slot == NO_SLOT) {
      std::optional<std::uint32_t> added = add_slot();
      if (!added) return std::nullopt;
      slot = *added;
    } else {
      free_head_ = slots_[slot].next_free;
    }
    Slot& entry = slots_[slot];
    entry.object = object;
    return (std::uint64_t{entry.generation} << 32) | (std::uint64_t{slot} + 1);
  }
  // The live object of the ID, or null.
  const Allocated* find(std::uint64_t id) const {
    std::uint64_t slot = (id & SLOT_MASK) - 1;
    if (slot >= slots_.size()) return nullptr;
    const Slot& entry = slots_[slot];
    return entry.generation == id >> 32 && entry.object.value_offset != 0 ? &entry.object : nullptr;
  }
  // Removes a live ID; answers false when the ID is not live.
  bool remove(std::uint64_t id) { return take(id) != 0; }
  // Removes a live ID and answers its object's value offset; 0 when the ID is not live.
  std::uint64_t take(std::uint64_t id) {
    std::uint64_t slot = (id & SLOT_MASK) - 1;
    if (slot >= slots_.size()) return 0;
    Slot& entry = slots_[slot];
    std::uint64_t value_offset = entry.object.value_offset;
    if (entry.generation != id >> 32 || value_offset == 0) return 0;
    entry.object = Allocated{};
    // A slot whose generations are spent stays out of use, so that no ID comes back; generations keep to 31
    // bits so that an ID stays within the non-negative range of an access value.
    if (entry.generation == LAST_GENERATION) return value_offset;
    ++entry.generation;
    entry.next_free = free_head_;
    free_head_ = static_cast<std::uint32_t>(slot);
    return value_offset;
  }
  // Stays at its address as long as the table does; moving the table keeps the slots where they are.
  const Slots& slots() const { return view_; }

 private:
  static constexpr std::uint64_t SLOT_MASK = 0xFFFFFFFFu;
  static constexpr std::uint32_t NO_SLOT = 0xFFFFFFFFu;
  static constexpr std::uint32_t LAST_GENERATION = 0x7FFFFFFFu;

  // A new slot at the end of the table; none once the slot numbers are spent.
  std::optional<std::uint32_t> add_slot();

  std::vector<Slot> slots_;
  Slots view_;
  std::uint32_t free_head_ = NO_SLOT;  // released slots, the last released first
};

}  // namespace memory::allocator
