// A list of trivially copyable values with room for N of them inline before it moves to the heap.
#pragma once

#include <algorithm>
#include <cstddef>
#include <span>
#include <type_traits>
#include <vector>

namespace vhdl_analyzer {

template <class T, std::size_t N>
class SmallList {
  static_assert(std::is_trivially_copyable_v<T> || std::is_copy_constructible_v<T>, "values are copied");

 public:
  SmallList() = default;
  SmallList(const SmallList&) = default;
  SmallList& operator=(const SmallList&) = default;
  // A moved-from list is empty: its size must not outlive the heap values moved away.
  SmallList(SmallList&& other) noexcept { take(other); }
  SmallList& operator=(SmallList&& other) noexcept {
    if (this != &other) take(other);
    return *this;
  }
  ~SmallList() = default;

  void push_back(const T& value) {
    if (heap_.empty() && size_ < N) {
      inline_[size_++] = value;
      return;
    }
    if (heap_.empty()) heap_.assign(inline_, inline_ + size_);
    heap_.push_back(value);
    ++size_;
  }
  // Replaces the values with those of a span held elsewhere, moving to the heap at once when they do not
  // fit inline.
  void assign(std::span<const T> values) {
    clear();
    if (values.size() > N) {
      heap_.assign(values.begin(), values.end());
    } else {
      std::copy(values.begin(), values.end(), inline_);
    }
    size_ = values.size();
  }
  void pop_back() {
    if (!heap_.empty()) heap_.pop_back();
    --size_;
  }
  void erase_at(std::size_t index) {
    T* items = data();
    for (std::size_t i = index + 1; i < size_; ++i) items[i - 1] = items[i];
    pop_back();
  }
  void clear() {
    heap_.clear();
    size_ = 0;
  }
  T* data() { return heap_.empty() ? inline_ : heap_.data(); }
  const T* data() const { return heap_.empty() ? inline_ : heap_.data(); }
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
  void take(SmallList& other) {
    std::copy(other.inline_, other.inline_ + N, inline_);
    size_ = other.size_;
    heap_ = std::move(other.heap_);
    other.heap_.clear();
    other.size_ = 0;
  }

  T inline_[N]{};
  std::size_t size_ = 0;
  std::vector<T> heap_;
};

}  // namespace vhdl_analyzer
