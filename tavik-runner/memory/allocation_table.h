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
  // A slot's word: the live object's value offset in the low OFFSET_BITS (0 while the slot is free) and the
  // slot's generation above them. The layouts lie in an array of their own, so that the words that a lookup
  // reads first pack eight slots to a cache line.
  static constexpr unsigned OFFSET_BITS = 40;
  static constexpr std::uint64_t OFFSET_MASK = (std::uint64_t{1} << OFFSET_BITS) - 1;
  // What native code reads to find a live object without a call: the words, the layouts and the number of
  // slots, kept current as the table grows.
  struct Slots {
    const std::uint64_t* words = nullptr;
    const SegmentedAddress* layouts = nullptr;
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
    TAVIK_ASSERT(object.value_offset != 0 && object.value_offset <= OFFSET_MASK,
                 "a live object has a value offset that fits a slot's word");
    std::uint32_t slot = free_head_;
    if (slot == NO_SLOT) {
      std::optional<std::uint32_t> added = add_slot();
      if (!added) return std::nullopt;
      slot = *added;
    } else {
      // A free slot keeps the next free one where its layout goes.
      free_head_ = static_cast<std::uint32_t>(layouts_[slot]);
    }
    std::uint64_t generation = words_[slot] >> OFFSET_BITS;
    words_[slot] = generation << OFFSET_BITS | object.value_offset;
    layouts_[slot] = object.layout;
    return (generation << 32) | (std::uint64_t{slot} + 1);
  }
  // The live object of the ID, or none.
  std::optional<Allocated> find(std::uint64_t id) const {
    std::uint64_t slot = (id & SLOT_MASK) - 1;
    if (slot >= words_.size()) return std::nullopt;
    std::uint64_t word = words_[slot];
    std::uint64_t value_offset = word & OFFSET_MASK;
    if (word >> OFFSET_BITS != id >> 32 || value_offset == 0) return std::nullopt;
    return Allocated{layouts_[slot], value_offset};
  }
  // Removes a live ID; answers false when the ID is not live.
  bool remove(std::uint64_t id) { return take(id) != 0; }
  // Removes a live ID and answers its object's value offset; 0 when the ID is not live.
  std::uint64_t take(std::uint64_t id) {
    std::uint64_t slot = (id & SLOT_MASK) - 1;
    if (slot >= words_.size()) return 0;
    std::uint64_t word = words_[slot];
    std::uint64_t value_offset = word & OFFSET_MASK;
    std::uint64_t generation = word >> OFFSET_BITS;
    if (generation != id >> 32 || value_offset == 0) return 0;
    // A slot whose generations are spent stays out of use, so that no ID comes back.
    if (generation == LAST_GENERATION) {
      words_[slot] = generation << OFFSET_BITS;
      layouts_[slot] = 0;
      return value_offset;
    }
    words_[slot] = (generation + 1) << OFFSET_BITS;
    layouts_[slot] = free_head_;
    free_head_ = static_cast<std::uint32_t>(slot);
    return value_offset;
  }
  // Stays at its address as long as the table does; moving the table keeps the slots where they are.
  const Slots& slots() const { return view_; }

 private:
  static constexpr std::uint64_t SLOT_MASK = 0xFFFFFFFFu;
  static constexpr std::uint32_t NO_SLOT = 0xFFFFFFFFu;
  static constexpr std::uint64_t LAST_GENERATION = (std::uint64_t{1} << (64 - OFFSET_BITS)) - 1;

  // A new slot at the end of the table; none once the slot numbers are spent.
  std::optional<std::uint32_t> add_slot();

  std::vector<std::uint64_t> words_;
  std::vector<SegmentedAddress> layouts_;  // of a live slot its object's; of a free one the next free slot
  Slots view_;
  std::uint32_t free_head_ = NO_SLOT;  // released slots, the last released first
};

}  // namespace memory::allocator
