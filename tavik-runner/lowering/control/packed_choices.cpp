// Array case selectors read as words.
#include "lowering/control/packed_choices.h"

#include <algorithm>
#include <cstring>
#include <variant>

#include "lowering/composites/layouts.h"
#include "mir/layouts/records.h"

namespace lowering::control {

namespace {

namespace ml = mir::layouts;

constexpr std::uint64_t WORD_BYTES = 8;

std::uint64_t word_count(std::uint64_t bytes) { return (bytes + WORD_BYTES - 1) / WORD_BYTES; }

// Emits the reading of `bytes` (1 to 8) bytes at `offset` from `base` as one word: pieces of 8, 4, 2 and 1
// bytes, each added in at its place (the pieces never carry).
ScalarValue push_word(FunctionLowering& lowering, ScalarValue base, std::uint64_t offset,
                      std::uint64_t bytes) {
  std::optional<ScalarValue> word;
  std::uint64_t done = 0;
  for (mir::AccessType access :
       {mir::AccessType::U64, mir::AccessType::U32, mir::AccessType::U16, mir::AccessType::U8}) {
    std::uint64_t width = mir::access_width(access);
    if (bytes - done < width) continue;
    ScalarValue address = base;
    if (offset + done != 0) {
      mir::LocalIndex moved = lowering.new_local();
      lowering.push(mir::ins::OffsetPointer{base, ScalarValue::immediate(offset + done), moved});
      address = ScalarValue::local(moved);
    }
    mir::LocalIndex piece = lowering.new_local();
    lowering.push(mir::ins::Load{address, access, piece});
    ScalarValue part = ScalarValue::local(piece);
    if (done != 0) {
      mir::LocalIndex scaled = lowering.new_local();
      lowering.push(mir::ins::CallPredefined2sTo1s{mir::Predefined2sTo1s::IntegerMul, part,
                                                   ScalarValue::immediate(std::uint64_t{1} << (8 * done)),
                                                   scaled});
      mir::LocalIndex sum = lowering.new_local();
      lowering.push(mir::ins::CallPredefined2sTo1s{mir::Predefined2sTo1s::IntegerPlus, *word,
                                                   ScalarValue::local(scaled), sum});
      part = ScalarValue::local(sum);
    }
    word = part;
    done += width;
  }
  TAVIK_ASSERT(word.has_value(), "a word of a packed selector has 1 to 8 bytes");
  return *word;
}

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

std::optional<std::uint64_t> packed_bytes(LoweringContext& context, ScalarValue layout) {
  std::optional<ml::LayoutHeader> header = composites::static_layout(context, layout);
  const auto* array = header ? std::get_if<ml::ArrayLayout>(&*header) : nullptr;
  if (array == nullptr) return std::nullopt;
  std::optional<ml::LayoutHeader> inner =
      composites::static_layout(context, ScalarValue::immediate(array->inner_layout));
  const auto* element = inner ? std::get_if<ml::DiscreteLayout>(&*inner) : nullptr;
  if (element == nullptr) return std::nullopt;
  std::uint64_t width = mir::access_width(element->access_type);
  std::uint64_t stride = array->stride < 0 ? 0 - static_cast<std::uint64_t>(array->stride)
                                           : static_cast<std::uint64_t>(array->stride);
  if (stride != width) return std::nullopt;
  std::int64_t low = array->ascending() ? array->left : array->right;
  std::int64_t high = array->ascending() ? array->right : array->left;
  if (high < low || static_cast<std::uint64_t>(high - low) >= PACKED_SELECTOR_BYTES) return std::nullopt;
  std::uint64_t bytes = static_cast<std::uint64_t>(high - low + 1) * width;
  if (bytes > PACKED_SELECTOR_BYTES) return std::nullopt;
  return bytes;
}

std::optional<std::vector<std::uint64_t>> constant_packed_words(LoweringContext& context, ScalarValue base,
                                                                std::uint64_t bytes) {
  if (!base.is_immediate() || bytes == 0 || bytes > PACKED_SELECTOR_BYTES) return std::nullopt;
  std::uint64_t address = base.immediate_word();
  if (address == 0 || ml::region_of(address) != ml::REGION_READ_ONLY) return std::nullopt;
  const memory::heap::Heap& heap = context.module.read_only_heap;
  std::uint64_t offset = ml::offset_of(address);
  if (offset > heap.length() || heap.length() - offset < bytes) return std::nullopt;
  std::vector<std::uint64_t> words(word_count(bytes), 0);
  for (std::uint64_t w = 0; w < words.size(); ++w)
    std::memcpy(&words[w], heap.base() + offset + w * WORD_BYTES,
                std::min(WORD_BYTES, bytes - w * WORD_BYTES));
  return words;
}

SearchJumps lower_packed_tests(FunctionLowering& lowering, ScalarValue base, std::uint64_t bytes,
                               const std::vector<PackedChoice>& choices, std::size_t alternatives) {
  std::size_t words = word_count(bytes);
  std::vector<ScalarValue> selector;
  for (std::uint64_t w = 0; w < words; ++w)
    selector.push_back(ScalarValue::local(lowering.into_local(
        push_word(lowering, base, w * WORD_BYTES, std::min(WORD_BYTES, bytes - w * WORD_BYTES)))));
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
