// The live allocations by ID. IDs are handed out in increasing order and never again, and most objects
// die young: the newest IDs sit in a dense window indexed by ID, and the few that outlive the window move
// to a hash map.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "memory/segmented_address.h"

namespace memory::allocator {

struct Allocated {
  SegmentedAddress layout = 0;
  std::uint64_t value_offset = 0;  // from the reservation's base; never 0 for a live object
};

class AllocationTable {
 public:
  // Enters the next ID, which is one more than the last entered (the first is 1).
  void add(std::uint64_t id, Allocated object);
  // The live object of the ID, or null.
  const Allocated* find(std::uint64_t id) const {
    if (id >= window_first_) {
      std::uint64_t at = id - window_first_;
      return at < window_.size() && window_[at].value_offset != 0 ? &window_[at] : nullptr;
    }
    auto found = survivors_.find(id);
    return found != survivors_.end() ? &found->second : nullptr;
  }
  // Removes a live ID; answers false when the ID is not live.
  bool remove(std::uint64_t id);

 private:
  std::uint64_t window_first_ = 1;
  std::vector<Allocated> window_;
  std::unordered_map<std::uint64_t, Allocated> survivors_;
};

}  // namespace memory::allocator
