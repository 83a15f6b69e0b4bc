// Element vectors of the IEEE natives: one STD_ULOGIC position (or BIT value) per byte, leftmost first.
#pragma once

#include <cstdint>
#include <cstring>
#include <span>

#include "util/fatal.h"

namespace runtime::interpreter::ieee {

using Codes = std::span<const std::uint8_t>;
// A result vector of element bytes; up to 64 stay inline, and moving one copies a fixed 64-byte block.
class Elements {
 public:
  static constexpr std::size_t INLINE = 64;

  // User-provided, so that value-initialisation leaves the inline bytes alone.
  Elements() noexcept {}
  explicit Elements(std::size_t count) { grow(count); }
  Elements(const Elements& other) : Elements(other.size_) { copy_from(other); }
  Elements(Elements&& other) noexcept { take(other); }
  Elements& operator=(const Elements& other) {
    if (this != &other) {
      resize_uninitialised(other.size_);
      copy_from(other);
    }
    return *this;
  }
  Elements& operator=(Elements&& other) noexcept {
    if (this != &other) {
      if (heap_ != nullptr) delete[] heap_;
      take(other);
    }
    return *this;
  }
  ~Elements() {
    if (heap_ != nullptr) delete[] heap_;
  }

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  std::uint8_t* data() { return heap_ ? heap_ : inline_; }
  const std::uint8_t* data() const { return heap_ ? heap_ : inline_; }
  std::uint8_t* begin() { return data(); }
  std::uint8_t* end() { return data() + size_; }
  const std::uint8_t* begin() const { return data(); }
  const std::uint8_t* end() const { return data() + size_; }
  std::uint8_t& operator[](std::size_t i) { return data()[i]; }
  const std::uint8_t& operator[](std::size_t i) const { return data()[i]; }
  operator std::span<const std::uint8_t>() const { return {data(), size_}; }

  // Grows or shrinks; new elements are copies of `fill`.
  void resize(std::size_t count, std::uint8_t fill) {
    std::size_t old = size_;
    resize_uninitialised(count);
    if (count > old) std::memset(data() + old, fill, count - old);
  }
  // Grows or shrinks; new elements are left for the caller to write.
  void resize_uninitialised(std::size_t count) {
    if (count > capacity()) {
      TAVIK_ASSERT(count <= UINT32_MAX, "an element vector holds fewer than 2^32 elements");
      auto* grown = new std::uint8_t[count];
      std::memcpy(grown, data(), size_);
      delete[] heap_;
      heap_ = grown;
      heap_capacity_ = static_cast<std::uint32_t>(count);
    }
    size_ = static_cast<std::uint32_t>(count);
  }

 private:
  std::size_t capacity() const { return heap_ ? heap_capacity_ : INLINE; }
  void grow(std::size_t count) { resize_uninitialised(count); }
  void copy_from(const Elements& other) {
    if (other.size_ != 0) std::memcpy(data(), other.data(), other.size_);
  }
  void take(Elements& other) {
    heap_ = other.heap_;
    heap_capacity_ = other.heap_capacity_;
    size_ = other.size_;
    if (heap_ == nullptr) std::memcpy(inline_, other.inline_, INLINE);
    other.heap_ = nullptr;
    other.size_ = 0;
  }

  std::uint8_t* heap_ = nullptr;
  std::uint32_t size_ = 0;
  std::uint32_t heap_capacity_ = 0;
  std::uint8_t inline_[INLINE];
};

inline constexpr std::uint64_t BYTE_LOW_BITS = 0x0101010101010101ull;
inline constexpr std::uint64_t STRONG_MASK = 0xFAFAFAFAFAFAFAFAull;
inline constexpr std::uint64_t STRONG_ZEROS = 0x0202020202020202ull;

// Whether all eight codes of a word are '0', '1', 'L' or 'H'.
inline bool all_strong(std::uint64_t word) { return (word & STRONG_MASK) == STRONG_ZEROS; }

inline std::uint64_t load_word(const std::uint8_t* bytes) {
  std::uint64_t word;
  std::memcpy(&word, bytes, 8);
  return word;
}

inline void store_word(std::uint8_t* bytes, std::uint64_t word) { std::memcpy(bytes, &word, 8); }

// Up to eight codes as a word, the missing bytes filled with `fill`.
inline std::uint64_t load_partial(const std::uint8_t* bytes, std::size_t count, std::uint8_t fill) {
  std::uint64_t word = fill * BYTE_LOW_BITS;
  std::memcpy(&word, bytes, count);
  return word;
}

inline Elements make_elements(std::size_t count, std::uint8_t fill) {
  Elements elements;
  elements.resize(count, fill);
  return elements;
}

}  // namespace runtime::interpreter::ieee
