// A growable array of trivially copyable entries laid out as (entries, length, capacity), so that native
// code can append in place while the length is below the capacity.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <type_traits>
#include <utility>

#include "util/fatal.h"

namespace runtime {

template <class T>
class IdList {
  static_assert(std::is_trivially_copyable_v<T>);

 public:
  IdList() = default;
  IdList(IdList&& other) noexcept
      : entries_(std::exchange(other.entries_, nullptr)),
        length_(std::exchange(other.length_, 0)),
        capacity_(std::exchange(other.capacity_, 0)) {}
  IdList& operator=(IdList&& other) noexcept {
    std::swap(entries_, other.entries_);
    std::swap(length_, other.length_);
    std::swap(capacity_, other.capacity_);
    return *this;
  }
  IdList(const IdList&) = delete;
  IdList& operator=(const IdList&) = delete;
  ~IdList() {
    static_assert(offsetof(IdList, entries_) == ENTRIES && offsetof(IdList, length_) == LENGTH &&
                  offsetof(IdList, capacity_) == CAPACITY);
    std::free(entries_);
  }

  // Offsets of the three words, for native code.
  static constexpr std::int32_t ENTRIES = 0;
  static constexpr std::int32_t LENGTH = 8;
  static constexpr std::int32_t CAPACITY = 16;

  std::uint64_t size() const { return length_; }
  bool empty() const { return length_ == 0; }
  std::uint64_t capacity() const { return capacity_; }
  T* data() { return entries_; }
  const T* data() const { return entries_; }
  T* begin() { return entries_; }
  T* end() { return entries_ + length_; }
  const T* begin() const { return entries_; }
  const T* end() const { return entries_ + length_; }
  std::reverse_iterator<const T*> rbegin() const { return std::reverse_iterator<const T*>(end()); }
  std::reverse_iterator<const T*> rend() const { return std::reverse_iterator<const T*>(begin()); }
  T& operator[](std::uint64_t i) { return entries_[i]; }
  const T& operator[](std::uint64_t i) const { return entries_[i]; }
  T& back() { return entries_[length_ - 1]; }
  const T& back() const { return entries_[length_ - 1]; }

  void push_back(const T& entry) {
    if (length_ == capacity_) grow();
    entries_[length_++] = entry;
  }
  void pop_back() { --length_; }
  void clear() { length_ = 0; }
  // Room for `count` more entries, which push_unchecked then appends without a test each: the list grows to
  // that room at once (the room of a list sized by the design's leaves is its largest table).
  void reserve_room(std::uint64_t count) {
    if (capacity_ - length_ < count) grow_to(length_ + count);
  }
  // Only after reserve_room: no test of the capacity.
  void push_unchecked(const T& entry) { entries_[length_++] = entry; }
  // Keeps the first `count` entries.
  // The length after entries written in place at the end, within the room made for them.
  void set_length(std::uint64_t count) {
#ifndef NDEBUG
    TAVIK_ASSERT(count <= capacity_, "entries are written within a list's capacity");
#endif
    length_ = count;
  }
  void truncate(std::uint64_t count) {
    TAVIK_ASSERT(count <= length_, "a list is truncated to no more entries than it lists");
    length_ = count;
  }
  // Drops the first `count` entries, keeping the order of the rest.
  void drop_front(std::uint64_t count) {
    TAVIK_ASSERT(count <= length_, "no more entries are dropped than listed");
    if (count < length_) std::memmove(entries_, entries_ + count, (length_ - count) * sizeof(T));
    length_ -= count;
  }

 private:
  // Out of line, so that the appends stay small enough to be in line.
  [[gnu::noinline]] void grow() { grow_to(capacity_ == 0 ? 16 : 2 * capacity_); }
  void grow_to(std::uint64_t capacity) {
    TAVIK_ASSERT(capacity <= (std::uint64_t{1} << 40) / sizeof(T), "capacity overflow");
    void* grown = std::realloc(entries_, capacity * sizeof(T));
    if (grown == nullptr) util::fatal("out of memory");
    entries_ = static_cast<T*>(grown);
    capacity_ = capacity;
  }

  T* entries_ = nullptr;
  std::uint64_t length_ = 0;
  std::uint64_t capacity_ = 0;
};

}  // namespace runtime
