// A map from set entity references to values, in one open-addressed array: the analysis caches that are
// read many times per overload candidate.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "ast-core/ids.h"
#include "util/fatal.h"

namespace vhdl_analyzer {

template <class V>
class RefMap {
 public:
  // The value kept for the reference, or null.
  V* find(ast_core::EntityRef ref) {
    if (entries_.empty()) return nullptr;
    Entry& entry = entries_[slot_of(key(ref))];
    return entry.key == 0 ? nullptr : &entry.value;
  }
  // The value kept for the reference, default-constructed when new, and whether it is new. The reference
  // must be set (unit or node non-zero); the value stays where it is until the next insertion.
  std::pair<V*, bool> try_emplace(ast_core::EntityRef ref) {
    std::uint64_t k = key(ref);
    TAVIK_ASSERT(k != 0, "a reference map holds set references only");
    if ((size_ + 1) * 2 > entries_.size()) grow();
    Entry& entry = entries_[slot_of(k)];
    if (entry.key != 0) return {&entry.value, false};
    entry.key = k;
    ++size_;
    return {&entry.value, true};
  }
  void clear() {
    if (size_ == 0) return;
    for (Entry& entry : entries_) entry = Entry{};
    size_ = 0;
  }
  std::size_t size() const { return size_; }

 private:
  struct Entry {
    std::uint64_t key = 0;  // 0: empty
    V value{};
  };
  static std::uint64_t key(ast_core::EntityRef ref) {
    return (std::uint64_t{ref.unit.value} << 32) | ref.node.value;
  }
  // The slot that holds the key, or the empty slot where it belongs.
  std::size_t slot_of(std::uint64_t k) const {
    std::size_t mask = entries_.size() - 1;
    std::size_t at = static_cast<std::size_t>((k * 0x9E3779B97F4A7C15ull) >> 32) & mask;
    while (entries_[at].key != 0 && entries_[at].key != k) at = (at + 1) & mask;
    return at;
  }
  void grow() {
    std::vector<Entry> old = std::move(entries_);
    entries_.clear();
    entries_.resize(old.empty() ? 64 : old.size() * 2);
    for (Entry& entry : old)
      if (entry.key != 0) entries_[slot_of(entry.key)] = std::move(entry);
  }
  std::vector<Entry> entries_;
  std::size_t size_ = 0;
};

}  // namespace vhdl_analyzer
