// A list that holds its first `N` items in place and moves to the heap past them: for the many small lists
// of the design tables (a net's activity sources, an element's sources and watchers), which then allocate
// nothing in the common case. Items are trivially copyable. The heap address is kept as bytes, so that a list
// of 4-byte items is 4-byte aligned and packs into its record without padding.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <type_traits>

#include "util/fatal.h"

namespace runtime::module {

template <class T, std::uint32_t N>
class InlineList {
  static_assert(std::is_trivially_copyable_v<T>, "an inline list copies its items as bytes");
  static_assert(N >= 1, "an inline list holds at least one item in place");

 public:
  InlineList() noexcept {}
  InlineList(std::initializer_list<T> items) {
    for (const T& item : items) push_back(item);
  }
  InlineList(const InlineList& other) {
    reserve(other.size_);
    std::copy(other.begin(), other.end(), data());
    size_ = other.size_;
  }
  InlineList(InlineList&& other) noexcept { take(other); }
  InlineList& operator=(const InlineList& other) {
    if (this != &other) *this = InlineList(other);
    return *this;
  }
  InlineList& operator=(InlineList&& other) noexcept {
    if (this != &other) {
      release();
      take(other);
    }
    return *this;
  }
  ~InlineList() { release(); }

  T* data() { return on_heap() ? heap() : in_place_; }
  const T* data() const { return on_heap() ? heap() : in_place_; }
  T* begin() { return data(); }
  T* end() { return data() + size_; }
  const T* begin() const { return data(); }
  const T* end() const { return data() + size_; }
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  T& operator[](std::size_t k) { return data()[k]; }
  const T& operator[](std::size_t k) const { return data()[k]; }
  const T& front() const { return data()[0]; }
  const T& back() const { return data()[size_ - 1]; }

  void push_back(const T& item) {
    if (size_ == capacity_) reserve(2 * capacity_);
    data()[size_++] = item;
  }
  // Keeps the first `count` items; a list only shrinks this way.
  void resize(std::size_t count) {
    TAVIK_ASSERT(count <= size_, "an inline list shrinks only");
    size_ = static_cast<std::uint32_t>(count);
  }
  void clear() { size_ = 0; }

  friend bool operator==(const InlineList& a, const InlineList& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
  }

 private:
  bool on_heap() const { return capacity_ > N; }

  void reserve(std::uint32_t capacity) {
    if (capacity <= capacity_) return;
    T* grown = new T[capacity];
    std::copy(begin(), end(), grown);
    release();
    set_heap(grown);
    capacity_ = capacity;
  }
  void release() {
    if (on_heap()) delete[] heap();
    capacity_ = N;
  }
  T* heap() const {
    T* address;
    std::memcpy(&address, heap_, sizeof address);
    return address;
  }
  void set_heap(T* address) { std::memcpy(heap_, &address, sizeof address); }
  // Takes the items of `other`, which is left empty.
  void take(InlineList& other) {
    size_ = other.size_;
    capacity_ = other.capacity_;
    if (other.on_heap())
      std::memcpy(heap_, other.heap_, sizeof heap_);
    else
      std::copy(other.in_place_, other.in_place_ + other.size_, in_place_);
    other.size_ = 0;
    other.capacity_ = N;
  }

  std::uint32_t size_ = 0;
  std::uint32_t capacity_ = N;
  union {
    unsigned char heap_[sizeof(T*)] = {};
    T in_place_[N];
  };
};

}  // namespace runtime::module
