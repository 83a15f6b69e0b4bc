// Port sources of composite parts resolved as a whole.
#include "elaboration/whole_port_sources.h"

#include <algorithm>

#include <boost/unordered/unordered_flat_map.hpp>

namespace elaboration {

std::optional<std::uint32_t> WholePortCheck::port_map(const design::Design& design,
                                                      design::SignalId element) {
  if (ranges_.empty()) {
    for (std::size_t k = 0; k < design.signals.size(); ++k)
      if (design.signals[k].count > 0)
        ranges_.push_back({design::index_of(design.signals[k].first), design.signals[k].count,
                           design.signal_origins[k].scope});
    std::sort(ranges_.begin(), ranges_.end(),
              [](const Range& a, const Range& b) { return a.start < b.start; });
  }
  std::uint32_t index = design::index_of(element);
  auto after = std::upper_bound(ranges_.begin(), ranges_.end(), index,
                                [](std::uint32_t i, const Range& r) { return i < r.start; });
  if (after == ranges_.begin() || index - (after - 1)->start >= (after - 1)->count) return std::nullopt;
  return (after - 1)->scope;
}

std::optional<std::string_view> WholePortCheck::fault(const design::Design& design,
                                                      std::span<const design::SignalId> leaves) {
  // Per port map, the leaves it drives.
  boost::unordered_flat_map<std::uint32_t, std::vector<bool>> filled;
  for (std::size_t position = 0; position < leaves.size(); ++position)
    for (const design::ResolutionSource& source : design.element(leaves[position]).sources) {
      if (source.kind != design::ResolutionSource::Kind::Port) continue;
      std::optional<std::uint32_t> scope = port_map(design, source.id);
      if (!scope) continue;
      std::vector<bool>& table = filled[*scope];
      table.resize(leaves.size());
      if (table[position])
        return "a port map associates a subelement of a signal that is resolved as a whole more than once";
      table[position] = true;
    }
  for (const auto& [scope, table] : filled)
    if (std::find(table.begin(), table.end(), false) != table.end())
      return "a port map associates only part of a signal that is resolved as a whole";
  return std::nullopt;
}

}  // namespace elaboration
