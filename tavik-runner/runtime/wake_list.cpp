// Driver and process IDs scheduled for future cycles: a delta list for the current time and a time list
// sorted lazily, latest first, so that its last entry is the earliest.
#include "runtime/wake_list.h"

#include <algorithm>

namespace runtime {
namespace {

// Latest first: a before b when a is later than b.
bool later(const TimedId& a, const TimedId& b) { return time_earlier(b.time, a.time); }

}  // namespace

void WakeList::sort_dirty() {
  dirty = false;
  std::size_t first_new = std::min(sorted, time.size());
  sorted = time.size();
  if (time.size() < 2) return;
  // Entries pushed in order after the ordered prefix, such as the transactions of one vector assignment
  // at one time, need no move.
  std::size_t ordered = std::max<std::size_t>(first_new, 1);
  while (ordered < time.size() && !later(time[ordered], time[ordered - 1])) ++ordered;
  if (ordered == time.size()) return;
  if (time.size() <= 20 || time.size() - first_new <= 8) {
    // Insertion of the entries pushed since the last sort into the ordered prefix.
    for (std::size_t i = std::max<std::size_t>(first_new, 1); i < time.size(); ++i) {
      TimedId item = time[i];
      auto at = std::upper_bound(time.begin(), time.begin() + static_cast<std::ptrdiff_t>(i), item, later);
      std::move_backward(at, time.begin() + static_cast<std::ptrdiff_t>(i),
                         time.begin() + static_cast<std::ptrdiff_t>(i) + 1);
      *at = item;
    }
    return;
  }
  std::sort(time.begin(), time.end(), later);
}

}  // namespace runtime
