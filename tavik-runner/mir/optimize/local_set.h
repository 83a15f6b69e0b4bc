// A bit set over the locals of a frame.
#pragma once

#include <bit>
#include <cstdint>
#include <vector>

namespace optimize {

class LocalSet {
 public:
  LocalSet() = default;
  explicit LocalSet(std::uint32_t size) : words_((std::uint64_t{size} + 63) / 64, 0), size_(size) {}

  std::uint32_t size() const { return size_; }
  bool contains(std::uint32_t local) const {
    return local < size_ && (words_[local / 64] >> (local % 64) & 1) != 0;
  }
  void insert(std::uint32_t local) {
    if (local < size_) words_[local / 64] |= std::uint64_t{1} << (local % 64);
  }
  void erase(std::uint32_t local) {
    if (local < size_) words_[local / 64] &= ~(std::uint64_t{1} << (local % 64));
  }
  void fill() {
    for (auto& w : words_) w = ~std::uint64_t{0};
    if (size_ % 64 != 0) words_.back() = (std::uint64_t{1} << (size_ % 64)) - 1;
  }
  void clear() {
    for (auto& w : words_) w = 0;
  }
  bool empty() const {
    for (auto w : words_)
      if (w != 0) return false;
    return true;
  }
  // this |= other; true when a bit was added.
  bool unite(const LocalSet& other) {
    bool changed = false;
    for (std::size_t i = 0; i < words_.size(); ++i) {
      std::uint64_t next = words_[i] | other.words_[i];
      changed |= next != words_[i];
      words_[i] = next;
    }
    return changed;
  }
  // this |= (a - b); true when a bit was added.
  bool unite_difference(const LocalSet& a, const LocalSet& b) {
    bool changed = false;
    for (std::size_t i = 0; i < words_.size(); ++i) {
      std::uint64_t next = words_[i] | (a.words_[i] & ~b.words_[i]);
      changed |= next != words_[i];
      words_[i] = next;
    }
    return changed;
  }
  template <class F>
  void for_each(F&& f) const {
    for (std::size_t i = 0; i < words_.size(); ++i) {
      std::uint64_t w = words_[i];
      while (w != 0) {
        f(static_cast<std::uint32_t>(i * 64 + std::countr_zero(w)));
        w &= w - 1;
      }
    }
  }
  // Calls f for each member that `seen` lacks, then adds every member to `seen` (of the same size).
  template <class F>
  void for_each_unseen(LocalSet& seen, F&& f) const {
    for (std::size_t i = 0; i < words_.size(); ++i) {
      std::uint64_t w = words_[i] & ~seen.words_[i];
      seen.words_[i] |= words_[i];
      while (w != 0) {
        f(static_cast<std::uint32_t>(i * 64 + std::countr_zero(w)));
        w &= w - 1;
      }
    }
  }
  friend bool operator==(const LocalSet&, const LocalSet&) = default;

 private:
  std::vector<std::uint64_t> words_;
  std::uint32_t size_ = 0;
};

}  // namespace optimize
