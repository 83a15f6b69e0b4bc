// Freed small blocks kept by size for the thread that freed them, so that the next allocations of those
// sizes on that thread take one back without a call into the heap. Each size keeps at most a fixed number
// of bytes; the rest go back to the heap. The cache holds no lock: one thread uses one cache.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace platform {

class BlockCache {
 public:
  // The sizes served are SMALLEST, SMALLEST + GRAIN, ... up to LARGEST: the usable sizes of the C heap's
  // small chunks, so that a block made at its served size takes no more memory than one made at the size
  // asked for.
  static constexpr std::size_t SMALLEST = 24;
  static constexpr std::size_t GRAIN = 16;
  static constexpr std::size_t CLASSES = 32;
  static constexpr std::size_t LARGEST = SMALLEST + (CLASSES - 1) * GRAIN;
  static constexpr std::size_t BYTES_PER_CLASS = std::size_t{64} << 10;

  // The size that a request of `size` bytes (1 to LARGEST) is served with.
  static constexpr std::size_t served_size(std::size_t size) { return SMALLEST + class_of(size) * GRAIN; }

  // A kept block of at least `size` bytes (1 to LARGEST), or null when none is kept.
  void* take(std::size_t size) {
    const std::size_t c = class_of(size);
    Free* block = heads_[c];
    if (block == nullptr) return nullptr;
    heads_[c] = block->next;
    bytes_[c] -= static_cast<std::uint32_t>(SMALLEST + c * GRAIN);
    return block;
  }
  // Keeps a block that holds `usable` bytes, served again for requests up to the largest served size in
  // it; false when it is smaller than SMALLEST, not smaller than LARGEST + GRAIN, or its size already keeps
  // its share: the block is not kept.
  bool keep(void* block, std::size_t usable) {
    if (usable < SMALLEST || usable >= LARGEST + GRAIN) return false;
    const std::size_t c = (usable - SMALLEST) / GRAIN;
    const std::uint32_t served = static_cast<std::uint32_t>(SMALLEST + c * GRAIN);
    if (bytes_[c] + served > BYTES_PER_CLASS) return false;
    Free* freed = static_cast<Free*>(block);
    freed->next = heads_[c];
    heads_[c] = freed;
    bytes_[c] += served;
    return true;
  }
  // Hands every kept block to `release`, emptying the cache.
  template <typename Release>
  void drain(Release release) {
    for (std::size_t c = 0; c < CLASSES; ++c) {
      while (Free* block = heads_[c]) {
        heads_[c] = block->next;
        release(block);
      }
      bytes_[c] = 0;
    }
  }
  // The blocks kept for requests of `size` bytes.
  std::size_t kept(std::size_t size) const { return bytes_[class_of(size)] / served_size(size); }

 private:
  struct Free {
    Free* next;
  };
  static constexpr std::size_t class_of(std::size_t size) {
    return size <= SMALLEST ? 0 : (size - SMALLEST + GRAIN - 1) / GRAIN;
  }
  std::array<Free*, CLASSES> heads_{};
  std::array<std::uint32_t, CLASSES> bytes_{};  // of the blocks kept in each class, as served
};

}  // namespace platform
