// The live allocations by ID: a dense window of the newest IDs and a hash map of older survivors.
#include "memory/allocation_table.h"

#include "util/fatal.h"

namespace memory::allocator {
namespace {

// The window moves on by this many IDs once it holds twice as many.
constexpr std::size_t WINDOW_STEP = 4096;

}  // namespace

void AllocationTable::add(std::uint64_t id, Allocated object) {
  TAVIK_ASSERT(id == window_first_ + window_.size(), "allocation IDs are entered in order");
  TAVIK_ASSERT(object.value_offset != 0, "a live object has a value offset");
  if (window_.size() == 2 * WINDOW_STEP) {
    for (std::size_t at = 0; at < WINDOW_STEP; ++at)
      if (window_[at].value_offset != 0) survivors_.emplace(window_first_ + at, window_[at]);
    window_.erase(window_.begin(), window_.begin() + WINDOW_STEP);
    window_first_ += WINDOW_STEP;
  }
  window_.push_back(object);
}

bool AllocationTable::remove(std::uint64_t id) {
  if (id >= window_first_) {
    std::uint64_t at = id - window_first_;
    if (at >= window_.size() || window_[at].value_offset == 0) return false;
    window_[at] = Allocated{};
    return true;
  }
  return survivors_.erase(id) != 0;
}

}  // namespace memory::allocator
