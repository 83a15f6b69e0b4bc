// Case choices searched by halving the sorted intervals of selector values.
#include "lowering/control/choice_search.h"

#include <algorithm>
#include <span>

namespace lowering::control {

namespace {

// Intervals this few are tested in order at a leaf of the search.
constexpr std::size_t LEAF_INTERVALS = 3;

ScalarValue word(std::int64_t value) { return ScalarValue::immediate(static_cast<std::uint64_t>(value)); }

void branch_if(FunctionLowering& lowering, mir::InstructionId at, mir::Predefined2sTo1s compare,
               ScalarValue selector, std::int64_t value, mir::InstructionId target, mir::LocalIndex result) {
  lowering.builder.replace(at, mir::ins::BranchOn2s{compare, false, selector, word(value), result, target});
}

// The values below `lower` and above `upper` are known not to reach this part of the search.
void search(FunctionLowering& lowering, ScalarValue selector, std::span<const ChoiceInterval> intervals,
            std::int64_t lower, std::int64_t upper, SearchJumps& jumps) {
  if (intervals.size() <= LEAF_INTERVALS) {
    for (const ChoiceInterval& interval : intervals) {
      std::vector<ChoiceTest>& to_body = jumps.to_alternative[interval.alternative];
      if (interval.low == interval.high) {
        to_body.push_back({lowering.push(mir::ins::Invalid{}), mir::Predefined2sTo1s::IntegerEquality,
                           selector, word(interval.low)});
        continue;
      }
      // Outside the interval's bounds, unless the search has excluded that side already: the next test.
      std::optional<mir::InstructionId> below, above;
      if (interval.low > lower) below = lowering.push(mir::ins::Invalid{});
      if (interval.high < upper) above = lowering.push(mir::ins::Invalid{});
      to_body.push_back({lowering.push(mir::ins::Invalid{}), std::nullopt, {}, {}});
      mir::InstructionId next = lowering.next_id();
      if (below)
        branch_if(lowering, *below, mir::Predefined2sTo1s::IntegerLess, selector, interval.low, next,
                  jumps.result);
      if (above)
        branch_if(lowering, *above, mir::Predefined2sTo1s::IntegerGreater, selector, interval.high, next,
                  jumps.result);
    }
    jumps.to_default.push_back(lowering.push(mir::ins::Invalid{}));
    return;
  }
  std::size_t middle = intervals.size() / 2;
  std::int64_t split = intervals[middle].low;
  mir::InstructionId to_lower = lowering.push(mir::ins::Invalid{});
  search(lowering, selector, intervals.subspan(middle), split, upper, jumps);
  branch_if(lowering, to_lower, mir::Predefined2sTo1s::IntegerLess, selector, split, lowering.next_id(),
            jumps.result);
  search(lowering, selector, intervals.first(middle), lower, split - 1, jumps);
}

}  // namespace

std::optional<std::vector<ChoiceInterval>> sorted_intervals(std::vector<ChoiceInterval> intervals) {
  std::erase_if(intervals, [](const ChoiceInterval& interval) { return interval.low > interval.high; });
  std::ranges::sort(intervals, {}, &ChoiceInterval::low);
  std::vector<ChoiceInterval> joined;
  joined.reserve(intervals.size());
  for (const ChoiceInterval& interval : intervals) {
    if (!joined.empty() && interval.low <= joined.back().high) return std::nullopt;
    if (!joined.empty() && joined.back().alternative == interval.alternative &&
        joined.back().high + 1 == interval.low)
      joined.back().high = interval.high;
    else
      joined.push_back(interval);
  }
  return joined;
}

SearchJumps lower_choice_search(FunctionLowering& lowering, ScalarValue selector,
                                const std::vector<ChoiceInterval>& intervals, std::size_t alternatives) {
  SearchJumps jumps{std::vector<std::vector<ChoiceTest>>(alternatives), {}, lowering.new_local()};
  search(lowering, selector, intervals, INT64_MIN, INT64_MAX, jumps);
  return jumps;
}

}  // namespace lowering::control
