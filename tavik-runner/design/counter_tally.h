// Counts under a fixed list of counter names by position, for loops that count once per element: the
// totals go to the pass's counters at the end, each name in the order it was first counted, as counting
// each time by name would put them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "design/pipeline.h"
#include "util/fatal.h"

namespace design {

template <std::size_t N>
class CounterTally {
 public:
  explicit constexpr CounterTally(const std::array<std::string_view, N>& names) : names_(names) {}

  void add(std::size_t name, std::uint64_t amount) {
    TAVIK_ASSERT(name < N, "a tallied counter is one of the tally's names");
    if (!counted_[name]) {
      counted_[name] = true;
      order_[seen_++] = name;
    }
    totals_[name] += amount;
  }
  // Adds the totals to `counters`; nothing else may have counted a new name there since the first `add`.
  void flush(Counters* counters) const {
    for (std::size_t k = 0; k < seen_; ++k) count(counters, names_[order_[k]], totals_[order_[k]]);
  }

 private:
  const std::array<std::string_view, N>& names_;
  std::array<std::uint64_t, N> totals_{};
  std::array<bool, N> counted_{};
  std::array<std::size_t, N> order_{};
  std::size_t seen_ = 0;
};

}  // namespace design
