// The scalar layout of every signal element, visited signal object by signal object without a table of
// them: a read-only address, 0 for none, and whether the element is a composite's leaf.
#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include <boost/unordered/unordered_flat_map.hpp>

#include "design/design.h"
#include "design/layouts.h"

namespace design {

// Calls `f(index, layout, composite_leaf)` for each element of every signal object, in signal order. A
// composite's leaves take its layout's leaf layouts when their number matches, else 0.
template <class F>
void for_each_element_layout(const Design& design, F&& f) {
  // Each signal's layout by signal index: a walk through the two maps in their order rather than a look-up
  // per signal, which misses the cache on a large design. A composite's comes from the value records, a
  // scalar's from the scalar layouts.
  std::size_t count = design.signals.size();
  std::vector<std::uint64_t> layout_of(count, 0);
  for (const auto& [id, value] : design.signal_values)
    if (std::size_t k = index_of(id); k < count && design.signals[k].composite) layout_of[k] = value.layout;
  const std::vector<std::uint64_t>& scalar_layouts = design.signal_layouts.by_index();
  for (std::size_t k = 0; k < std::min(count, scalar_layouts.size()); ++k)
    if (!design.signals[k].composite && scalar_layouts[k] != 0) layout_of[k] = scalar_layouts[k];
  // The signals of one subtype share a layout: its leaves are listed once, at listed[layout] in `leaves`.
  std::vector<std::uint64_t> leaves;
  boost::unordered_flat_map<std::uint64_t, std::pair<std::size_t, std::size_t>> listed;
  for (std::size_t k = 0; k < count; ++k) {
    const SignalInfo& info = design.signals[k];
    std::size_t first = index_of(info.first);
    std::uint64_t layout = layout_of[k];
    if (info.composite) {
      std::pair<std::size_t, std::size_t> run{0, 0};  // first leaf, count
      if (layout != 0) {
        auto [entry, added] = listed.try_emplace(layout, leaves.size(), 0);
        if (added) {
          layouts::leaf_layouts(*design.module, layout, leaves);
          entry->second.second = leaves.size() - entry->second.first;
        }
        run = entry->second;
      }
      bool fits = run.second == info.count;
      for (std::uint32_t j = 0; j < info.count; ++j) f(first + j, fits ? leaves[run.first + j] : 0, true);
    } else {
      for (std::uint32_t j = 0; j < info.count; ++j) f(first + j, layout, false);
    }
  }
}

}  // namespace design
