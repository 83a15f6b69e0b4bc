// The driver ids of the processes, kept flat.
#include "design/process_drivers.h"

#include <algorithm>

#include "util/fatal.h"

namespace design {

std::span<DriverId> ProcessDriverTable::add(ProcessId process, SignalObjectId signal, std::uint32_t first,
                                            std::uint32_t count) {
  std::size_t offset = ids_.size();
  TAVIK_ASSERT(offset + count <= 0xFFFFFFFFu, "the drivers of all processes number fewer than 2^32");
  entries_.push_back({process, signal, first, static_cast<std::uint32_t>(offset), count});
  ids_.resize(offset + count, 0);
  return std::span<DriverId>(ids_).subspan(offset, count);
}

DrivenLeaves ProcessDriverTable::leaves(std::size_t entry) const {
  const Entry& at = entries_[entry];
  return {at.first, std::span<const DriverId>(ids_).subspan(at.offset, at.count)};
}

std::vector<std::uint32_t> ProcessDriverTable::in_process_order() const {
  std::vector<std::uint32_t> order(entries_.size());
  for (std::size_t k = 0; k < order.size(); ++k) order[k] = static_cast<std::uint32_t>(k);
  // Later entries of a pair first, so that the one standing for the pair leads its run.
  std::sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
    const Entry& x = entries_[a];
    const Entry& y = entries_[b];
    if (x.process != y.process) return x.process > y.process;
    if (x.signal != y.signal) return x.signal > y.signal;
    return a > b;
  });
  auto same_pair = [&](std::uint32_t a, std::uint32_t b) {
    return entries_[a].process == entries_[b].process && entries_[a].signal == entries_[b].signal;
  };
  order.erase(std::unique(order.begin(), order.end(), same_pair), order.end());
  return order;
}

DrivenLeaves ProcessDriverTable::find(ProcessId process, SignalObjectId signal) const {
  for (std::size_t k = entries_.size(); k-- > 0;)
    if (entries_[k].process == process && entries_[k].signal == signal) return leaves(k);
  return {};
}

}  // namespace design
