// The temp stack: scratch memory of one evaluation context in a private 2 GiB reservation, made on first
// use and committed page by page; addresses carry tag 4 with 32-bit offsets.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "memory/exhausted.h"
#include "memory/segmented_address.h"
#include "mir/layouts/records.h"
#include "util/result.h"

namespace runtime::temp_stack {

struct TempAllocation {
  std::byte* pointer = nullptr;
  memory::SegmentedAddress address = 0;
};

class TempStack {
 public:
  static constexpr std::uint64_t TOTAL_SIZE = std::uint64_t{1} << 31;
  static constexpr std::uint32_t PAGE = 4096;

  TempStack() = default;
  TempStack(TempStack&& other) noexcept;
  TempStack& operator=(TempStack&& other) noexcept;
  TempStack(const TempStack&) = delete;
  TempStack& operator=(const TempStack&) = delete;
  // Releases the reservation.
  ~TempStack();

  // Takes size bytes (rounded up to 8) at the top. The first call reserves the 2 GiB range. Errors:
  // "tried to reserve {} bytes on the temp stack", "temp stack out of memory", and the operating system's
  // refusals "failed to reserve {} bytes of address space: {}" and "failed to commit {} bytes of memory".
  util::Result<TempAllocation, memory::Exhausted> allocate(std::uint32_t size) {
    return allocate(std::uint64_t{size});
  }
  // Inline while the committed pages hold the bytes, as they do for all but the first calls of a context.
  util::Result<TempAllocation, memory::Exhausted> allocate(std::uint64_t size) {
    if (size <= TOTAL_SIZE && base_ != nullptr) [[likely]] {
      std::uint64_t new_top = std::uint64_t{top_} + (size + 7) / 8 * 8;
      if (new_top <= committed_) [[likely]] {
        TempAllocation result{base_ + top_, memory::make_address(memory::Segment::TempStack, top_)};
        top_ = static_cast<std::uint32_t>(new_top);
        return result;
      }
    }
    return allocate_committing(size);
  }

  // Writes an array layout node at `target` (resolved through `bases`), or on 40 bytes of the temp stack
  // when target is 0; answers the node's address.
  util::Result<memory::SegmentedAddress, memory::Exhausted> place_array_layout(
      memory::SegmentedAddress target, const mir::layouts::ArrayLayout& body,
      const memory::SegmentBases& bases);

  std::byte* base() const { return base_; }
  std::uint32_t committed() const { return committed_; }
  std::uint32_t top() const { return top_; }
  // Lowers the top back to a mark (ResetTsp); pages stay committed.
  void reset_to(std::uint32_t mark) { top_ = mark; }
  // The top as native code resets it.
  std::uint32_t* top_word() { return &top_; }
  bool has_reservation() const { return base_ != nullptr; }
  // Exchanges the reservations and tops of two temp stacks.
  void swap(TempStack& other) noexcept {
    std::swap(base_, other.base_);
    std::swap(committed_, other.committed_);
    std::swap(top_, other.top_);
  }

 private:
  // allocate, reserving the range or committing pages first.
  util::Result<TempAllocation, memory::Exhausted> allocate_committing(std::uint64_t size);

  std::byte* base_ = nullptr;
  std::uint32_t committed_ = 0;
  std::uint32_t top_ = 0;
};

// Per-thread pool of temp stacks kept for reuse; stacks come back with top 0.
std::vector<TempStack>& thread_pool();
// The last pooled temp stack, or an empty one (no reservation yet).
TempStack take_pooled();
// Gives a temp stack back to this thread's pool; one without a reservation is dropped.
void give_back(TempStack stack);

}  // namespace runtime::temp_stack
