// Driver and process IDs scheduled for future cycles: a delta list for the current time and a time list
// sorted lazily, latest first, so that its last entry is the earliest. Once the time list grows long, its
// latest entries move to a heap, from which the list is refilled when it runs empty.
#pragma once

#include <algorithm>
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

// Latest first: a before b when a is later than b (no time counts as latest).
inline bool later_entry(const TimedId& a, const TimedId& b) { return time_earlier(b.time, a.time); }
// The same as a function object, which the standard algorithms call in line (not through a pointer).
struct LaterEntry {
  bool operator()(const TimedId& a, const TimedId& b) const { return later_entry(a, b); }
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
  // Once the list and the heap together hold this many entries, the owner prunes those no longer live.
  std::size_t prune_at = PRUNE_FLOOR;
  static constexpr std::size_t PRUNE_FLOOR = 16;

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

  // pop_sorted when another entry stays or the heap is empty, so that no refill is due: with no call.
  void pop_kept() {
    time.pop_back();
    sorted = time.size();
  }

  // Sorts the time list when that takes no sort (it is clean or holds one entry): false when it needs one.
  bool sort_without_call() {
    if (!dirty) return true;
    if (time.size() > 1) return false;
    dirty = false;
    sorted = time.size();
    return true;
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
  bool needs_prune() const { return time.size() + heap.size() >= prune_at; }
  // Keeps only the entries `live` holds for, in their order (the heap stays a heap), and sets the next
  // bound at twice the entries kept, so that each pruned entry costs O(1).
  template <class Live>
  void prune(Live&& live);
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

template <class Live>
void WakeList::prune(Live&& live) {
  const std::size_t ordered = std::min(sorted, time.size());
  std::size_t kept = 0;
  for (std::size_t i = 0; i < time.size(); ++i) {
    if (i == ordered) sorted = kept;
    if (live(time[i])) time[kept++] = time[i];
  }
  if (ordered == time.size()) sorted = kept;
  time.truncate(kept);
  if (!heap.empty()) {
    std::erase_if(heap, [&](const TimedId& entry) { return !live(entry); });
    std::make_heap(heap.begin(), heap.end(), LaterEntry{});
    if (time.empty() && !heap.empty()) refill();
  }
  prune_at = std::max(PRUNE_FLOOR, 2 * (time.size() + heap.size()));
}

static_assert(sizeof(TimedId) == 16 && offsetof(TimedId, id) == 8);
static_assert(offsetof(WakeList, delta) == 0 && offsetof(WakeList, time) == 24 &&
              offsetof(WakeList, dirty) == 48);

}  // namespace runtime
