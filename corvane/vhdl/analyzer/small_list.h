// A list of trivially copyable values with room for N of them inline before it moves to the heap.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <type_traits>
#include <utility>

#include "util/fatal.h"

namespace vhdl_analyzer {

template <class T, std::size_t N>
class SmallList {
  static_assert(std::is_trivially_copyable_v<T> || std::is_copy_constructible_v<T>, "values are copied");
  static_assert(N > 0 && N < UINT32_MAX, "room for at least one value inline");

 public:
  SmallList() = default;
  SmallList(const SmallList& other) { copy(other); }
  SmallList& operator=(const SmallList& other) {
    if (this != &other) copy(other);
    return *this;
  }
  // A moved-from list is empty: its size must not outlive the heap values moved away.
  SmallList(SmallList&& other) noexcept { take(other); }
  SmallList& operator=(SmallList&& other) noexcept {
    if (this != &other) take(other);
    return *this;
  }
  ~SmallList() = default;

  void push_back(const T& value) {
    if (!heap_ && size_ < N) {
      inline_[size_++] = value;
      return;
    }
    if (!heap_ || size_ == capacity_) grow(2 * std::max<std::size_t>(size_, N));
    heap_[size_++] = value;
  }
  // Replaces the values with those of a span held elsewhere, moving to the heap at once when they do not
  // fit inline.
  void assign(std::span<const T> values) {
    size_ = 0;
    if (heap_ ? values.size() > capacity_ : values.size() > N) {
      heap_.reset();
      capacity_ = 0;
      grow(values.size());
    }
    std::copy(values.begin(), values.end(), data());
    size_ = static_cast<std::uint32_t>(values.size());
  }
  void pop_back() { --size_; }
  void erase_at(std::size_t index) {
    T* items = data();
    for (std::size_t i = index + 1; i < size_; ++i) items[i - 1] = items[i];
    pop_back();
  }
  void clear() { size_ = 0; }
  T* data() { return heap_ ? heap_.get() : inline_; }
  const T* data() const { return heap_ ? heap_.get() : inline_; }
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  T& back() { return data()[size_ - 1]; }
  const T& back() const { return data()[size_ - 1]; }
  T& operator[](std::size_t i) { return data()[i]; }
  const T& operator[](std::size_t i) const { return data()[i]; }
  T* begin() { return data(); }
  T* end() { return data() + size_; }
  const T* begin() const { return data(); }
  const T* end() const { return data() + size_; }
  std::span<const T> items() const { return {data(), size_}; }

 private:
  // Moves the values to a heap block of that many: once there, they stay there.
  void grow(std::size_t capacity) {
    TAVIK_ASSERT(capacity < UINT32_MAX && capacity > size_, "a small list grows to fewer than 2^32 values");
    std::unique_ptr<T[]> block(new T[capacity]);
    std::copy(data(), data() + size_, block.get());
    heap_ = std::move(block);
    capacity_ = static_cast<std::uint32_t>(capacity);
  }
  void copy(const SmallList& other) {
    size_ = 0;
    if (other.size_ > (heap_ ? capacity_ : N)) {
      heap_.reset();
      capacity_ = 0;
      grow(other.size_);
    }
    std::copy(other.begin(), other.end(), data());
    size_ = other.size_;
  }
  void take(SmallList& other) {
    std::copy(other.inline_, other.inline_ + N, inline_);
    size_ = other.size_;
    capacity_ = other.capacity_;
    heap_ = std::move(other.heap_);
    other.size_ = 0;
    other.capacity_ = 0;
  }

  T inline_[N]{};
  std::uint32_t size_ = 0;
  std::uint32_t capacity_ = 0;  // of the heap block; none while the values are inline
  std::unique_ptr<T[]> heap_;
};

}  // namespace vhdl_analyzer
