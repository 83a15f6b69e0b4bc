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
  static constexpr std::size_t GRAIN = 16;
  static constexpr std::size_t LARGEST = 512;
  static constexpr std::size_t CLASSES = LARGEST / GRAIN;
  static constexpr std::size_t BYTES_PER_CLASS = std::size_t{64} << 10;

  // The size that a request of `size` bytes (1 to LARGEST) is served with.
  static constexpr std::size_t served_size(std::size_t size) { return (size + GRAIN - 1) & ~(GRAIN - 1); }

  // A kept block of at least `size` bytes (1 to LARGEST), or null when none is kept.
  void* take(std::size_t size) {
    Free*& head = heads_[class_of(size)];
    Free* block = head;
    if (block == nullptr) return nullptr;
    head = block->next;
    bytes_[class_of(size)] -= static_cast<std::uint32_t>(served_size(size));
    return block;
  }
  // Keeps a block that holds `usable` bytes, served again for requests up to the largest multiple of GRAIN
  // in it; false when it is smaller than GRAIN, not smaller than LARGEST + GRAIN, or its size already keeps
  // its share: the block is not kept.
  bool keep(void* block, std::size_t usable) {
    if (usable < GRAIN || usable >= LARGEST + GRAIN) return false;
    const std::size_t kept_class = usable / GRAIN - 1;
    const std::uint32_t served = static_cast<std::uint32_t>((kept_class + 1) * GRAIN);
    if (bytes_[kept_class] + served > BYTES_PER_CLASS) return false;
    Free* freed = static_cast<Free*>(block);
    freed->next = heads_[kept_class];
    heads_[kept_class] = freed;
    bytes_[kept_class] += served;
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
  static constexpr std::size_t class_of(std::size_t size) { return (size + GRAIN - 1) / GRAIN - 1; }
  std::array<Free*, CLASSES> heads_{};
  std::array<std::uint32_t, CLASSES> bytes_{};  // of the blocks kept in each class, as served
};

}  // namespace platform
