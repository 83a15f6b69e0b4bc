// Driver and process IDs scheduled for future cycles: a delta list for the current time and a time list
// sorted lazily, latest first, so that its last entry is the earliest; a heap holds the latest entries of a
// long list, so that entries pushed far ahead cost no move of the whole list.
#include "runtime/wake_list.h"

#include <algorithm>

namespace runtime {
namespace {

// Past this length the time list gives its latest entries to the heap, keeping about NEAR_KEEP.
constexpr std::size_t NEAR_LIMIT = 64;
constexpr std::size_t NEAR_KEEP = 32;
// Up to this many ordered entries, an insertion walks them instead of searching them.
constexpr std::size_t SHORT_WALK = 16;
// A list of at most this many entries with at most FEW_NEW new ones has them inserted by walks alone.
constexpr std::size_t FEW_ENTRIES = SHORT_WALK;
constexpr std::size_t FEW_NEW = 2;

void heap_push(std::vector<TimedId>& heap, const TimedId& entry) {
  heap.push_back(entry);
  std::push_heap(heap.begin(), heap.end(), LaterEntry{});
}

// Sorts the entries from first_new on into the ordered prefix before them.
void order(IdList<TimedId>& time, std::size_t first_new) {
  if (time.size() < 2) return;
  // Entries pushed in order after the ordered prefix, such as the transactions of one vector assignment
  // at one time, need no move.
  std::size_t ordered = std::max<std::size_t>(first_new, 1);
  while (ordered < time.size() && !later_entry(time[ordered], time[ordered - 1])) ++ordered;
  if (ordered == time.size()) return;
  if (time.size() <= 20 || time.size() - first_new <= 8) {
    // Insertion of the entries from the first out of order on into the ordered prefix: in a short list by
    // a walk from its earliest end, where most new entries (near timeouts) belong.
    for (std::size_t i = ordered; i < time.size(); ++i) {
      TimedId item = time[i];
      if (i <= SHORT_WALK) {
        std::size_t at = i;
        for (; at > 0 && later_entry(item, time[at - 1]); --at) time[at] = time[at - 1];
        time[at] = item;
        continue;
      }
      auto at =
          std::upper_bound(time.begin(), time.begin() + static_cast<std::ptrdiff_t>(i), item, LaterEntry{});
      std::move_backward(at, time.begin() + static_cast<std::ptrdiff_t>(i),
                         time.begin() + static_cast<std::ptrdiff_t>(i) + 1);
      *at = item;
    }
    return;
  }
  std::sort(time.begin(), time.end(), LaterEntry{});
}

// The general case of sort_dirty, for the entries from first_new on: out of line, as most sorts take the
// short path.
[[gnu::noinline]] void sort_many(WakeList& wakes, std::size_t first_new) {
  IdList<TimedId>& time = wakes.time;
  std::vector<TimedId>& heap = wakes.heap;
  wakes.dirty = false;
  if (!heap.empty()) {
    // New entries later than the horizon go to the heap.
    const TimedId bound{wakes.horizon, 0};
    std::size_t kept = first_new;
    for (std::size_t i = first_new; i < time.size(); ++i) {
      if (later_entry(time[i], bound))
        heap_push(heap, time[i]);
      else
        time[kept++] = time[i];
    }
    time.truncate(kept);
  }
  wakes.sorted = time.size();
  order(time, first_new);
  if (time.size() > NEAR_LIMIT) {
    // The entries later than the one NEAR_KEEP from the end form a prefix; they become the heap's.
    const TimedId bound = time[time.size() - NEAR_KEEP];
    auto* end = std::partition_point(time.begin(), time.end() - NEAR_KEEP,
                                     [&](const TimedId& entry) { return later_entry(entry, bound); });
    auto count = static_cast<std::size_t>(end - time.begin());
    if (count != 0) {
      for (std::size_t k = 0; k < count; ++k) heap_push(heap, time[k]);
      time.drop_front(count);
      wakes.horizon = bound.time;
      wakes.sorted = time.size();
    }
  }
  if (time.empty() && !heap.empty()) wakes.refill();
}

}  // namespace

void WakeList::sort_dirty() {
  const std::size_t first_new = std::min(sorted, time.size());
  if (heap.empty() && time.size() <= FEW_ENTRIES && time.size() - first_new <= FEW_NEW) {
    // Most cycles push one or two entries into a short list: each new entry walks to its place from the
    // earliest end, where it stays when it is the earliest, as the ordered prefix needs no scan.
    dirty = false;
    sorted = time.size();
    for (std::size_t i = std::max<std::size_t>(first_new, 1); i < time.size(); ++i) {
      const TimedId item = time[i];
      std::size_t at = i;
      for (; at > 0 && later_entry(item, time[at - 1]); --at) time[at] = time[at - 1];
      time[at] = item;
    }
    return;
  }
  sort_many(*this, first_new);
}

void WakeList::refill() {
  TAVIK_ASSERT(time.empty() && !heap.empty(),
               "the time list is refilled when empty from a heap with entries");
  const Time earliest = heap.front().time;
  while (!heap.empty() && heap.front().time == earliest) {
    std::pop_heap(heap.begin(), heap.end(), LaterEntry{});
    time.push_back(heap.back());
    heap.pop_back();
  }
  horizon = earliest;
  sorted = time.size();
}

}  // namespace runtime
