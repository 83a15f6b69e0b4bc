// Base types of types of other units, which no longer change, with the definition views of those base
// types, found once.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

#include "vhdl/analyzer/type_queries.h"

namespace vhdl_analyzer {

// A table addressed by the reference's hash; a newer answer takes the place of an older one. The table is
// allocated small at the first answer and grows while it fills, up to a fixed size, and forgetting every
// answer only moves to a new generation, so the many small units that ask little, or load units as they
// go, pay little for it.
class TypeCache {
 public:
  // What a type's subtype chain leads to: its base type, the steps taken to it and, once asked for, the
  // definition view of that base type.
  struct Answer {
    EntityRef base;
    int steps = 0;
    TypeDefinitionView view;
    bool has_view = false;
  };
  const Answer* answer(EntityRef type) const {
    const Slot* slot = find(type);
    return slot != nullptr ? &slot->answer : nullptr;
  }
  std::size_t capacity() const { return slots_.size(); }
  void store(EntityRef type, const Answer& answer) { claim(type).answer = answer; }
  // Forgets every answer: a unit loaded since may change what a reference leads to.
  void clear() {
    claimed_ = 0;
    if (++generation_ != 0) return;
    std::fill(slots_.begin(), slots_.end(), Slot{});
    generation_ = 1;
  }

 private:
  static constexpr std::size_t FIRST_SLOTS = 256;
  static constexpr std::size_t MAX_SLOTS = 4096;
  struct Slot {
    std::uint64_t key = 0;
    std::uint32_t generation = 0;  // 0: never written
    Answer answer;
  };
  static std::uint64_t key(EntityRef ref) { return (std::uint64_t{ref.unit.value} << 32) | ref.node.value; }
  // The top bits of the key's product with the golden ratio, as many as the size (a power of two) takes.
  static std::size_t index(std::uint64_t key, std::size_t size) {
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> (64 - std::countr_zero(size)));
  }
  const Slot* find(EntityRef ref) const {
    if (slots_.empty()) return nullptr;
    const Slot& slot = slots_[index(key(ref), slots_.size())];
    return slot.generation == generation_ && slot.key == key(ref) ? &slot : nullptr;
  }
  Slot& claim(EntityRef ref) {
    if (slots_.empty()) slots_.resize(FIRST_SLOTS);
    if (claimed_ * 2 >= slots_.size() && slots_.size() < MAX_SLOTS) grow();
    Slot& slot = slots_[index(key(ref), slots_.size())];
    if (slot.generation != generation_ || slot.key != key(ref)) {
      slot = Slot{};
      slot.key = key(ref);
      slot.generation = generation_;
      ++claimed_;
    }
    return slot;
  }
  // Four times the slots, keeping the answers of this generation (those that collide, newest last).
  void grow() {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(old.size() * 4, Slot{});
    claimed_ = 0;
    for (const Slot& slot : old) {
      if (slot.generation != generation_) continue;
      Slot& moved = slots_[index(slot.key, slots_.size())];
      if (moved.generation != generation_) ++claimed_;
      moved = slot;
    }
  }
  std::vector<Slot> slots_;
  std::uint32_t generation_ = 1;
  std::size_t claimed_ = 0;  // slots written in this generation
};

}  // namespace vhdl_analyzer
