// The owned bytes of an expanded archive body. The decompressor writes every byte of the buffer right after
// it is sized, so growing it leaves the new bytes unset instead of clearing them first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace archive {

// std::allocator, except that a value made without arguments is default-initialised (left unset for bytes).
template <class T>
struct UnsetAllocator {
  using value_type = T;

  UnsetAllocator() = default;
  template <class U>
  UnsetAllocator(const UnsetAllocator<U>&) noexcept {}

  T* allocate(std::size_t n) { return std::allocator<T>{}.allocate(n); }
  void deallocate(T* p, std::size_t n) noexcept { std::allocator<T>{}.deallocate(p, n); }
  template <class U>
  void construct(U* p) noexcept {
    ::new (static_cast<void*>(p)) U;
  }
  template <class U, class... Args>
  void construct(U* p, Args&&... args) {
    ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
  }
  friend bool operator==(UnsetAllocator, UnsetAllocator) noexcept { return true; }
};

using BodyBytes = std::vector<std::uint8_t, UnsetAllocator<std::uint8_t>>;

}  // namespace archive
