// The growable, lockable buffer behind the module's read-only and read-write heaps.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>

#include "memory/exhausted.h"
#include "util/result.h"

namespace memory::heap {

struct Allocation {
  std::uint64_t offset = 0;
  std::byte* pointer = nullptr;
};

// A bump heap in one 2 MiB-aligned buffer that grows by at least doubling, in 2 MiB steps. Small
// scalars share 8-byte chunks through three spare slots. Offsets stay valid when the buffer moves.
class Heap {
 public:
  static constexpr std::uint64_t MAX_SIZE = std::uint64_t{1} << 48;
  static constexpr std::uint64_t GRANULE = std::uint64_t{1} << 21;

  Heap() = default;
  Heap(Heap&& other) noexcept;
  Heap& operator=(Heap&& other) noexcept;
  Heap(const Heap&) = delete;
  Heap& operator=(const Heap&) = delete;
  // Owners free the heap first; a heap dropped with a buffer keeps it and counts it as leaked.
  ~Heap();
  // Bytes of the buffers of heaps dropped without `free` ("memory leak in memory::Heap").
  static std::uint64_t leaked_bytes();

  // len bytes aligned to 2^align_log2 (0 to 3); "out of memory" when the buffer cannot grow.
  util::Result<Allocation, Exhausted> allocate(std::uint64_t len, std::uint8_t align_log2);
  template <class T>
  util::Result<std::uint64_t, Exhausted> push_value(const T& value) {
    static_assert(alignof(T) <= 8);
    auto place = allocate(sizeof(T), alignment_log2(alignof(T)));
    if (!place) return util::Err(std::move(place).error());
    std::memcpy(place->pointer, &value, sizeof(T));
    return place->offset;
  }
  template <class T>
  util::Result<std::uint64_t, Exhausted> push_slice(std::span<const T> items) {
    static_assert(sizeof(T) == 1 || sizeof(T) == 4);
    auto place = allocate(items.size_bytes(), alignment_log2(alignof(T)));
    if (!place) return util::Err(std::move(place).error());
    if (!items.empty()) std::memcpy(place->pointer, items.data(), items.size_bytes());
    return place->offset;
  }

  // Freezes the heap and shrinks its buffer to the length rounded up to 2 MiB.
  void lock();
  // Releases the buffer and empties the heap.
  void free();

  std::uint64_t length() const { return length_; }
  std::uint64_t capacity() const { return capacity_; }
  bool is_locked() const { return locked_; }
  std::byte* base() const { return buffer_; }

 private:
  static constexpr std::uint8_t alignment_log2(std::size_t alignment) {
    return alignment >= 8 ? 3 : alignment >= 4 ? 2 : alignment >= 2 ? 1 : 0;
  }
  util::Result<std::uint64_t, Exhausted> bump(std::uint64_t n);

  std::optional<std::uint64_t> free_slot_1_;
  std::optional<std::uint64_t> free_slot_2_;
  std::optional<std::uint64_t> free_slot_4_;
  std::byte* buffer_ = nullptr;
  std::uint64_t capacity_ = 0;
  std::uint64_t length_ = 0;
  bool locked_ = false;
  static std::atomic<std::uint64_t> leaked_bytes_;
};

}  // namespace memory::heap
