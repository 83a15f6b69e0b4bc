// A list that keeps up to N elements inside its owner and moves to the heap only when longer.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <span>
#include <type_traits>

#include "util/fatal.h"

namespace mir {

template <class T, std::size_t N>
class SmallList {
  static_assert(std::is_trivially_copyable_v<T>, "elements are copied bytewise");
  static_assert(N > 0, "a small list keeps at least one element inline");

 public:
  SmallList() = default;
  SmallList(std::initializer_list<T> values) { assign(values.begin(), values.size()); }
  explicit SmallList(std::span<const T> values) { assign(values.data(), values.size()); }
  SmallList(const SmallList& other) { assign(other.data(), other.size_); }
  SmallList(SmallList&& other) noexcept { take(other); }
  SmallList& operator=(const SmallList& other) {
    if (this != &other) {
      size_ = 0;
      assign(other.data(), other.size_);
    }
    return *this;
  }
  SmallList& operator=(SmallList&& other) noexcept {
    if (this != &other) {
      release();
      take(other);
    }
    return *this;
  }
  ~SmallList() { release(); }

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  // True while the elements live inside the owner.
  bool is_inline() const { return heap_ == nullptr; }

  T* data() { return heap_ ? heap_ : inline_.items; }
  const T* data() const { return heap_ ? heap_ : inline_.items; }
  T* begin() { return data(); }
  T* end() { return data() + size_; }
  const T* begin() const { return data(); }
  const T* end() const { return data() + size_; }
  T& operator[](std::size_t i) { return data()[i]; }
  const T& operator[](std::size_t i) const { return data()[i]; }
  operator std::span<const T>() const { return {data(), size_}; }
  std::span<T> span() { return {data(), size_}; }
  std::span<const T> span() const { return {data(), size_}; }

  void reserve(std::size_t capacity) {
    if (capacity <= capacity_) return;
    TAVIK_ASSERT(capacity <= UINT32_MAX, "a small list holds fewer than 2^32 elements");
    T* grown = new T[capacity];
    if (size_ != 0) std::memcpy(static_cast<void*>(grown), data(), sizeof(T) * size_);
    delete[] heap_;
    heap_ = grown;
    capacity_ = static_cast<std::uint32_t>(capacity);
  }
  void push_back(const T& value) {
    if (size_ == capacity_) reserve(std::max<std::size_t>(2 * capacity_, N + 1));
    data()[size_++] = value;
  }
  void clear() { size_ = 0; }
  // Shrinks, or grows with copies of `fill`.
  void resize(std::size_t count, const T& fill) {
    reserve(count);
    std::fill(data() + std::min<std::size_t>(size_, count), data() + count, fill);
    size_ = static_cast<std::uint32_t>(count);
  }

  friend bool operator==(const SmallList& a, const SmallList& b) {
    return a.size_ == b.size_ && std::equal(a.begin(), a.end(), b.begin());
  }

 private:
  void assign(const T* values, std::size_t count) {
    reserve(count);
    if (count != 0) std::memcpy(static_cast<void*>(data()), values, sizeof(T) * count);
    size_ = static_cast<std::uint32_t>(count);
  }
  void take(SmallList& other) {
    if (other.heap_) {
      heap_ = other.heap_;
      capacity_ = other.capacity_;
      other.heap_ = nullptr;
      other.capacity_ = N;
    } else if (other.size_ != 0) {
      std::memcpy(static_cast<void*>(inline_.items), other.inline_.items, sizeof(T) * other.size_);
    }
    size_ = other.size_;
    other.size_ = 0;
  }
  void release() {
    delete[] heap_;
    heap_ = nullptr;
    capacity_ = N;
    size_ = 0;
  }

  T* heap_ = nullptr;
  std::uint32_t size_ = 0;
  std::uint32_t capacity_ = N;
  // The inline room stays uninitialised: no element past the size is read, and a list made on every call
  // of a hot function costs no fill.
  union Inline {
    Inline() {}
    T items[N];
  } inline_;
};

}  // namespace mir
