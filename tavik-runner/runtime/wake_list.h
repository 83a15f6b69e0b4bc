// Driver and process IDs scheduled for future cycles: a delta list for the current time and a time list
// sorted lazily, latest first, so that its last entry is the earliest. Once the time list grows long, its
// latest entries move to a heap, from which the list is refilled when it runs empty.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "runtime/id_list.h"
#include "runtime/time.h"

namespace runtime {

struct TimedId {
  Time time = NO_TIME;
  std::uint32_t id = 0;
};

// Native code appends to both lists in place (at the offsets asserted below) while they have room.
// While `heap` holds entries, each is later than `horizon` and every sorted entry of `time` is not, and
// `time` is not empty: once sorted, its last entry is the earliest of all.
struct WakeList {
  IdList<std::uint32_t> delta;
  IdList<TimedId> time;
  bool dirty = false;
  std::size_t sorted = 0;     // length of the prefix of `time` known to be in order
  std::vector<TimedId> heap;  // the earliest entry on top
  Time horizon = NO_TIME;

  void pop_time() {
    time.pop_back();
    if (sorted > time.size()) sorted = time.size();
    if (time.empty() && !heap.empty()) refill();
  }

  // pop_time on a sorted time list (not dirty, so `sorted` is its length), which stays sorted.
  void pop_sorted() {
    time.pop_back();
    sorted = time.size();
    if (time.empty() && !heap.empty()) refill();
  }

  void push_delta(std::uint32_t id) { delta.push_back(id); }
  // Lists `count` drivers with consecutive indexes, the first one with ID `first_id`, as if each was pushed
  // in index order: two words, the first ID and the count, for more than one. IDs have their top bit set
  // (fewer than 2^31 drivers), so a word without it is a count.
  void push_delta_run(std::uint32_t first_id, std::uint32_t count) {
    delta.push_back(first_id);
    if (count > 1) delta.push_back(count);
  }
  static constexpr bool is_run_count(std::uint32_t word) { return (word & 0x80000000u) == 0; }
  void push_time(Time at, std::uint32_t id) {
    time.push_back({at, id});
    dirty = true;
  }
  // Sorts a dirty time list latest first (no time counts as latest); in line, as most calls find it clean
  // or with one entry.
  void sort() {
    if (!dirty) return;
    if (time.size() > 1) {
      sort_dirty();
      return;
    }
    dirty = false;
    sorted = time.size();
  }
  void sort_dirty();
  // Moves the entries of the earliest time on the heap into the empty time list.
  void refill();
  // The earliest candidate: now when the delta list holds anything, else the last time entry's time.
  bool candidate(Time now, Time& out) const {
    if (!delta.empty()) {
      out = now;
      return true;
    }
    if (!time.empty()) {
      out = time.back().time;
      return true;
    }
    return false;
  }
};

static_assert(sizeof(TimedId) == 16 && offsetof(TimedId, id) == 8);
static_assert(offsetof(WakeList, delta) == 0 && offsetof(WakeList, time) == 24 &&
              offsetof(WakeList, dirty) == 48);

}  // namespace runtime
