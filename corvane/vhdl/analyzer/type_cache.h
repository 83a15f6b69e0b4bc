// Base types of types of other units, which no longer change, and definition views of their base types,
// found once.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "vhdl/analyzer/type_queries.h"

namespace vhdl_analyzer {

// A fixed table addressed by the reference's hash; a newer answer takes the place of an older one. The
// table is allocated at the first answer, and forgetting every answer only moves to a new generation, so
// the many small units that never ask, or load units as they go, pay nothing for it.
class TypeCache {
 public:
  // A type's base type, with the steps the subtype chain took to it.
  struct Base {
    EntityRef base;
    int steps = 0;
  };
  const Base* base(EntityRef type) const {
    const Slot* slot = find(type);
    return slot != nullptr && slot->has_base ? &slot->base : nullptr;
  }
  const TypeDefinitionView* view(EntityRef type) const {
    const Slot* slot = find(type);
    return slot != nullptr && slot->has_view ? &slot->view : nullptr;
  }
  void store_base(EntityRef type, Base base) {
    Slot& slot = claim(type);
    slot.base = base;
    slot.has_base = true;
  }
  void store_view(EntityRef type, const TypeDefinitionView& view) {
    Slot& slot = claim(type);
    slot.view = view;
    slot.has_view = true;
  }
  // Forgets every answer: a unit loaded since may change what a reference leads to.
  void clear() {
    if (++generation_ != 0) return;
    std::fill(slots_.begin(), slots_.end(), Slot{});
    generation_ = 1;
  }

 private:
  static constexpr std::size_t SLOTS = 4096;
  struct Slot {
    std::uint64_t key = 0;
    std::uint32_t generation = 0;  // 0: never written
    Base base;
    TypeDefinitionView view;
    bool has_base = false;
    bool has_view = false;
  };
  static std::uint64_t key(EntityRef ref) { return (std::uint64_t{ref.unit.value} << 32) | ref.node.value; }
  static std::size_t index(EntityRef ref) {
    return static_cast<std::size_t>((key(ref) * 0x9E3779B97F4A7C15ull) >> 52) & (SLOTS - 1);
  }
  const Slot* find(EntityRef ref) const {
    if (slots_.empty()) return nullptr;
    const Slot& slot = slots_[index(ref)];
    return slot.generation == generation_ && slot.key == key(ref) ? &slot : nullptr;
  }
  Slot& claim(EntityRef ref) {
    if (slots_.empty()) slots_.resize(SLOTS);
    Slot& slot = slots_[index(ref)];
    if (slot.generation != generation_ || slot.key != key(ref)) {
      slot = Slot{};
      slot.key = key(ref);
      slot.generation = generation_;
    }
    return slot;
  }
  std::vector<Slot> slots_;
  std::uint32_t generation_ = 1;
};

}  // namespace vhdl_analyzer
