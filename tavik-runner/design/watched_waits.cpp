// The watched waits of the process instances, grouped by instance and wait.
#include "design/watched_waits.h"

#include <algorithm>
#include <utility>

#include "util/fatal.h"

namespace design::wake_guards {

WatchedWaits::WatchedWaits(const runtime::module::Module& module) : begin_(module.processes.size() + 1, 0) {
  const auto& watchers = module.static_watchers;
  std::size_t processes = module.processes.size();
  auto watched = [&](const runtime::module::WatcherEntry& entry) {
    return entry.process_id != 0 && index_of(entry.process_id) < processes;
  };
  // The watchers of each instance placed together, each as its wait and slot index, in slot order.
  std::vector<std::uint32_t> start(processes + 1, 0);
  for (std::size_t s = 0; s < watchers.size(); ++s)
    for (std::uint32_t k = watchers.begin(s); k < watchers.end(s); ++k)
      if (const runtime::module::WatcherEntry& entry = watchers.items[k]; watched(entry))
        ++start[index_of(entry.process_id) + 1];
  for (std::size_t p = 0; p < processes; ++p) start[p + 1] += start[p];
  TAVIK_ASSERT(start[processes] <= 0xFFFFFFFFu, "fewer static watchers than 2^32");
  std::vector<std::pair<WaitId, std::uint32_t>> placed(start[processes]);
  std::vector<std::uint32_t> next(start.begin(), start.end() - 1);
  for (std::size_t s = 0; s < watchers.size(); ++s)
    for (std::uint32_t k = watchers.begin(s); k < watchers.end(s); ++k)
      if (const runtime::module::WatcherEntry& entry = watchers.items[k]; watched(entry))
        placed[next[index_of(entry.process_id)]++] = {entry.wait_id, static_cast<std::uint32_t>(s)};
  slots_.reserve(placed.size());
  for (std::size_t p = 0; p < processes; ++p) {
    begin_[p] = static_cast<std::uint32_t>(waits_.size());
    auto first = placed.begin() + start[p];
    auto last = placed.begin() + start[p + 1];
    std::sort(first, last);
    for (auto at = first; at != last; ++at) {
      if (at == first || at->first != (at - 1)->first)
        waits_.push_back({at->first, static_cast<std::uint32_t>(slots_.size()), 0});
      Wait& wait = waits_.back();
      // A slot whose list names the wait more than once watches it once.
      if (wait.count == 0 || slots_.back() != id_of(at->second)) {
        slots_.push_back(id_of(at->second));
        ++wait.count;
      }
    }
  }
  begin_[processes] = static_cast<std::uint32_t>(waits_.size());
}

}  // namespace design::wake_guards
