// Array case selectors read as words, their choices tested or searched as words.
#include "lowering/control/packed_choices.h"

#include <algorithm>

#include "lowering/composites/packed_words.h"

namespace lowering::control {

namespace {

ScalarValue immediate(std::uint64_t word) { return ScalarValue::immediate(word); }

// The word whose values tell the most choices apart (the first of those).
std::size_t telling_word(const std::vector<PackedChoice>& choices, std::size_t words) {
  std::size_t best = 0;
  std::size_t best_count = 0;
  std::vector<std::uint64_t> values;
  for (std::size_t w = 0; w < words; ++w) {
    values.clear();
    for (const PackedChoice& choice : choices) values.push_back(choice.words[w]);
    std::ranges::sort(values);
    auto count = static_cast<std::size_t>(
        std::ranges::distance(values.begin(), std::unique(values.begin(), values.end())));
    if (count > best_count) best = w, best_count = count;
  }
  return best;
}

}  // namespace

SearchJumps lower_packed_tests(FunctionLowering& lowering, ScalarValue base, std::uint64_t bytes,
                               const std::vector<PackedChoice>& choices, std::size_t alternatives) {
  std::vector<ScalarValue> selector = composites::push_packed_words(lowering, base, bytes);
  std::size_t words = selector.size();
  std::size_t first = telling_word(choices, words);
  // The choices grouped by their telling word, in order.
  std::vector<std::vector<std::size_t>> groups;
  std::vector<ChoiceInterval> intervals;
  for (std::size_t c = 0; c < choices.size(); ++c) {
    auto value = static_cast<std::int64_t>(choices[c].words[first]);
    auto same = std::ranges::find_if(intervals, [&](const ChoiceInterval& i) { return i.low == value; });
    if (same != intervals.end()) {
      groups[same->alternative].push_back(c);
      continue;
    }
    intervals.push_back({value, value, static_cast<std::uint32_t>(groups.size())});
    groups.push_back({c});
  }
  SearchJumps to_groups;
  std::optional<std::vector<ChoiceInterval>> sorted;
  if (intervals.size() > SEARCHED_CHOICES) sorted = sorted_intervals(intervals);
  if (sorted && sorted->size() > SEARCHED_CHOICES) {
    to_groups = lower_choice_search(lowering, selector[first], *sorted, groups.size());
  } else {
    to_groups = {std::vector<std::vector<ChoiceTest>>(groups.size()), {}, lowering.new_local()};
    for (const ChoiceInterval& interval : intervals)
      to_groups.to_alternative[interval.alternative].push_back(
          {lowering.push(mir::ins::Invalid{}), mir::Predefined2sTo1s::IntegerEquality, selector[first],
           immediate(static_cast<std::uint64_t>(interval.low))});
    to_groups.to_default.push_back(lowering.push(mir::ins::Invalid{}));
  }
  SearchJumps jumps{std::vector<std::vector<ChoiceTest>>(alternatives), std::move(to_groups.to_default),
                    to_groups.result};
  for (std::size_t g = 0; g < groups.size(); ++g) {
    std::vector<ChoiceTest>& into_group = to_groups.to_alternative[g];
    // One choice of a one-word selector: its tests lead to its alternative.
    if (words == 1) {
      std::vector<ChoiceTest>& to_body = jumps.to_alternative[choices[groups[g][0]].alternative];
      to_body.insert(to_body.end(), into_group.begin(), into_group.end());
      continue;
    }
    mir::InstructionId start = lowering.next_id();
    for (const ChoiceTest& test : into_group) {
      if (test.compare)
        lowering.builder.replace(test.placeholder, mir::ins::BranchOn2s{*test.compare, false, test.lhs,
                                                                        test.rhs, jumps.result, start});
      else
        lowering.builder.replace(test.placeholder, mir::ins::Jump{start});
    }
    // Each choice of the group: its other words compared, a difference going on to the next choice.
    for (std::size_t c : groups[g]) {
      std::vector<mir::InstructionId> differ;
      for (std::size_t w = 0; w < words; ++w)
        if (w != first) differ.push_back(lowering.push(mir::ins::Invalid{}));
      jumps.to_alternative[choices[c].alternative].push_back(
          {lowering.push(mir::ins::Invalid{}), std::nullopt, {}, {}});
      mir::InstructionId next = lowering.next_id();
      std::size_t k = 0;
      for (std::size_t w = 0; w < words; ++w)
        if (w != first)
          lowering.builder.replace(
              differ[k++], mir::ins::BranchOn2s{mir::Predefined2sTo1s::IntegerEquality, true, selector[w],
                                                immediate(choices[c].words[w]), jumps.result, next});
    }
    jumps.to_default.push_back(lowering.push(mir::ins::Invalid{}));
  }
  return jumps;
}

}  // namespace lowering::control
