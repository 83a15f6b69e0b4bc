// The scalar layout of every signal element, visited signal object by signal object without a table of
// them: a read-only address, 0 for none, and whether the element is a composite's leaf.
#pragma once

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
  // The signals of one subtype share a layout: its leaves are listed once, at listed[layout] in `leaves`.
  std::vector<std::uint64_t> leaves;
  boost::unordered_flat_map<std::uint64_t, std::pair<std::size_t, std::size_t>> listed;
  for (std::size_t k = 0; k < design.signals.size(); ++k) {
    const SignalInfo& info = design.signals[k];
    SignalObjectId id = id_of(k);
    std::size_t first = index_of(info.first);
    if (info.composite) {
      auto value = design.signal_values.find(id);
      std::uint64_t layout = value != design.signal_values.end() ? value->second.layout : 0;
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
      auto scalar = design.signal_layouts.find(id);
      std::uint64_t layout = scalar == design.signal_layouts.end() ? 0 : scalar->second;
      for (std::uint32_t j = 0; j < info.count; ++j) f(first + j, layout, false);
    }
  }
}

}  // namespace design
