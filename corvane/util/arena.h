// Bump allocator for trivially destructible objects; everything is freed at once with the arena.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

#include "util/fatal.h"

namespace util {

class Arena {
 public:
  Arena() = default;
  Arena(const Arena&) = delete;
  Arena& operator=(const Arena&) = delete;
  Arena(Arena&&) noexcept = default;
  Arena& operator=(Arena&&) noexcept = default;

  void* allocate(std::size_t size, std::size_t align) {
    std::size_t offset = (used_ + align - 1) & ~(align - 1);
    if (segments_.empty() || offset + size > capacity_) {
      grow(size + align);
      offset = (used_ + align - 1) & ~(align - 1);
    }
    used_ = offset + size;
    bytes_ += size;
    return segments_.back().get() + offset;
  }

  template <class T, class... Args>
  T* make(Args&&... args) {
    static_assert(std::is_trivially_destructible_v<T>, "arena objects are never destroyed");
    return new (allocate(sizeof(T), alignof(T))) T{std::forward<Args>(args)...};
  }

  template <class T>
  std::span<T> copy(std::span<const T> values) {
    static_assert(std::is_trivially_copyable_v<T>, "arena arrays are copied bytewise");
    if (values.empty()) return {};
    T* data = static_cast<T*>(allocate(sizeof(T) * values.size(), alignof(T)));
    std::memcpy(data, values.data(), sizeof(T) * values.size());
    return {data, values.size()};
  }

  std::string_view copy(std::string_view text) {
    if (text.empty()) return {};
    char* data = static_cast<char*>(allocate(text.size(), 1));
    std::memcpy(data, text.data(), text.size());
    return {data, text.size()};
  }

  // Bytes handed out so far.
  std::size_t bytes_allocated() const { return bytes_; }

 private:
  // The first segment is small and each next one twice the last, up to SEGMENT_SIZE: every design unit has
  // an arena, many hold only a few identifiers, and a large first segment gives each a page of its own.
  static constexpr std::size_t FIRST_SEGMENT_SIZE = 1024;
  static constexpr std::size_t SEGMENT_SIZE = 16 * 1024;

  void grow(std::size_t at_least) {
    const std::size_t step = segments_.empty() ? FIRST_SEGMENT_SIZE : std::min(2 * capacity_, SEGMENT_SIZE);
    std::size_t size = at_least > step ? at_least : step;
    segments_.push_back(std::make_unique_for_overwrite<std::byte[]>(size));
    capacity_ = size;
    used_ = 0;
  }

  std::vector<std::unique_ptr<std::byte[]>> segments_;
  std::size_t capacity_ = 0;
  std::size_t used_ = 0;
  std::size_t bytes_ = 0;
};

}  // namespace util
