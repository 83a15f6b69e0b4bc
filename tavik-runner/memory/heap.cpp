// The growable, lockable buffer behind the module's read-only and read-write heaps.
#include "memory/heap.h"

#include <algorithm>
#include <utility>

#include "memory/platform.h"
#include "util/fatal.h"

namespace memory::heap {

std::atomic<std::uint64_t> Heap::leaked_bytes_{0};

namespace {

std::uint64_t round_up(std::uint64_t n, std::uint64_t step) { return (n + step - 1) / step * step; }

}  // namespace

Heap::Heap(Heap&& other) noexcept { *this = std::move(other); }

Heap& Heap::operator=(Heap&& other) noexcept {
  if (this != &other) {
    free();
    free_slot_1_ = std::exchange(other.free_slot_1_, std::nullopt);
    free_slot_2_ = std::exchange(other.free_slot_2_, std::nullopt);
    free_slot_4_ = std::exchange(other.free_slot_4_, std::nullopt);
    buffer_ = std::exchange(other.buffer_, nullptr);
    capacity_ = std::exchange(other.capacity_, 0);
    length_ = std::exchange(other.length_, 0);
    locked_ = std::exchange(other.locked_, false);
  }
  return *this;
}

Heap::~Heap() {
  // A heap still holding its buffer leaks it on purpose: the owner frees heaps before dropping them.
  if (capacity_ != 0) leaked_bytes_.fetch_add(capacity_, std::memory_order_relaxed);
}

std::uint64_t Heap::leaked_bytes() { return leaked_bytes_.load(std::memory_order_relaxed); }

util::Result<std::uint64_t, Exhausted> Heap::bump(std::uint64_t n) {
  std::uint64_t old = length_;
  std::uint64_t needed = old + n;
  if (needed > capacity_) {
    std::uint64_t size = round_up(needed, GRANULE);
    TAVIK_ASSERT(size <= MAX_SIZE, "assertion failed: new_size <= Self::MAX_SIZE");
    size = std::max(size, 2 * capacity_);
    std::byte* fresh = capacity_ == 0 ? platform::allocate_aligned(size)
                                      : platform::reallocate_aligned(buffer_, length_, size);
    if (fresh == nullptr) return util::Err(Exhausted{"out of memory"});
    buffer_ = fresh;
    capacity_ = size;
  }
  length_ = needed;
  return old;
}

util::Result<Allocation, Exhausted> Heap::allocate(std::uint64_t len, std::uint8_t align_log2) {
  TAVIK_ASSERT(!locked_, "assertion failed: !self.is_locked");
  std::uint64_t size = std::max(len, std::uint64_t{1} << align_log2);
  std::uint64_t offset = 0;
  auto take = [](std::optional<std::uint64_t>& slot) { return std::exchange(slot, std::nullopt).value(); };
  if (size == 1 && free_slot_1_) {
    offset = take(free_slot_1_);
  } else if (size == 1 && free_slot_2_) {
    offset = take(free_slot_2_);
    free_slot_1_ = offset + 1;
  } else if (size == 2 && free_slot_2_) {
    offset = take(free_slot_2_);
  } else if (size <= 2 && free_slot_4_) {
    offset = take(free_slot_4_);
    if (size == 1) free_slot_1_ = offset + 1;
    free_slot_2_ = offset + 2;
  } else if (size <= 4 && free_slot_4_) {
    offset = take(free_slot_4_);
  } else if (size <= 4) {
    auto chunk = bump(8);
    if (!chunk) return util::Err(std::move(chunk).error());
    offset = *chunk;
    free_slot_4_ = offset + 4;
    if (size <= 2) free_slot_2_ = offset + 2;
    if (size == 1) free_slot_1_ = offset + 1;
  } else {
    TAVIK_ASSERT(len <= MAX_SIZE, "assertion failed: size <= Self::MAX_SIZE");
    auto run = bump(round_up(len, 8));
    if (!run) return util::Err(std::move(run).error());
    offset = *run;
  }
  return Allocation{offset, buffer_ == nullptr ? nullptr : buffer_ + offset};
}

void Heap::lock() {
  locked_ = true;
  if (capacity_ == 0) return;
  std::uint64_t size = std::max(round_up(length_, GRANULE), GRANULE);
  if (size >= capacity_) return;
  std::byte* fresh = platform::reallocate_aligned(buffer_, length_, size);
  if (fresh == nullptr) return;
  buffer_ = fresh;
  capacity_ = size;
}

void Heap::free() {
  if (capacity_ != 0) platform::free_aligned(buffer_);
  buffer_ = nullptr;
  capacity_ = 0;
  length_ = 0;
  free_slot_1_.reset();
  free_slot_2_.reset();
  free_slot_4_.reset();
}

}  // namespace memory::heap
