#include "vhdl/analyzer/eval/aggregates.h"

#include <gtest/gtest.h>

#include "vhdl/analyzer/eval/value_test_support.h"

namespace vhdl_analyzer {
namespace {

using namespace test;

std::string show(const ChoiceResult& r) {
  if (!r.ok()) return "error " + std::to_string(static_cast<int>(r.error()));
  return std::to_string(r->offset) + " " + std::to_string(r->count) + " " +
         std::to_string(static_cast<int>(r->form));
}

TEST(ChoicePosition, ExpressionAndRangeChoices) {
  EXPECT_EQ(show(expression_choice_position(range(1, 4), integer(5))), "error 3");
  EXPECT_EQ(show(expression_choice_position(range(8, 1, false), integer(5))), "3 1 0");
  EXPECT_EQ(show(expression_choice_position(range(1, 4), real(1))), "error 0");
  EXPECT_EQ(show(range_choice_position(range(1, 4), range(2, 1, false))), "0 2 1");
  EXPECT_EQ(show(range_choice_position(range(1, 4), range(3, 2))), "0 0 0");
  EXPECT_EQ(show(range_choice_position(range(1, 4), range(3, 6))), "error 3");
  EXPECT_EQ(show(range_choice_position(range(1, 4), range(2, 3))), "1 2 0");
  EXPECT_EQ(show(range_choice_position(range(8, 1, false), range(2, 3))), "5 2 1");
}

// One association of a test aggregate: its choices and its value.
struct Association {
  std::vector<ChoicePosition> choices;
  StaticValue value;
  bool spliced = false;
};

StaticResult aggregate(const std::optional<RangeBounds>& index_range,
                       const std::vector<Association>& associations, int* evaluations = nullptr,
                       std::uint64_t budget_limit = ElementBudget::LIMIT) {
  bool named = false;
  for (const Association& a : associations) named |= !a.choices.empty();
  ArrayAggregateSource source;
  source.count = associations.size();
  source.choices = [&](std::size_t i) -> util::Result<std::vector<ChoicePosition>, StaticError> {
    return associations[i].choices;
  };
  source.evaluated_when_uncovered = [](std::size_t) { return false; };
  source.values = [&](std::size_t i) -> ElementValuesResult {
    if (evaluations != nullptr) ++*evaluations;
    return element_values(associations[i].value, associations[i].spliced);
  };
  ElementBudget budget(budget_limit);
  return array_aggregate_value(index_range, named, source, budget);
}

ChoicePosition at(std::int64_t offset, std::uint64_t count = 1, bool range_choice = false,
                  ChoicePosition::Form form = ChoicePosition::Form::Plain) {
  return {offset, count, form, range_choice};
}

TEST(ArrayAggregate, NamedAndPositionalForms) {
  // (1 to 3 => 'a', others => 'b') over 1 to 5.
  StaticResult tail = aggregate(
      range(1, 5), {{{at(0, 3, true)}, position('a')}, {{ChoicePosition::others()}, position('b')}});
  EXPECT_TRUE(*tail == string("aaabb"));
  // (others => 'b') over 1 to 0, and a range of 2000000 positions.
  EXPECT_EQ(aggregate(range(1, 0), {{{ChoicePosition::others()}, position('b')}})->size(), 0u);
  EXPECT_EQ(aggregate(range(1, 2000000), {{{ChoicePosition::others()}, position('b')}}).error(),
            StaticError::NotStatic);
  EXPECT_EQ(aggregate(std::nullopt, {{{ChoicePosition::others()}, position('b')}}).error(),
            StaticError::NotStatic);
  // (1 to 2 => S) splices S; a three-element S fails; a reversed choice stores S backwards.
  EXPECT_TRUE(*aggregate(range(1, 2), {{{at(0, 2, true)}, string("xy"), true}}) == string("xy"));
  EXPECT_EQ(aggregate(range(1, 2), {{{at(0, 2, true)}, string("xyz"), true}}).error(),
            StaticError::CheckFailed);
  ChoicePosition reversed = at(0, 2, true, ChoicePosition::Form::Reversed);
  EXPECT_TRUE(*aggregate(range(1, 2), {{{reversed}, string("xy"), true}}) == string("yx"));
  EXPECT_EQ(aggregate(range(1, 2), {{{at(0)}, string("x"), true}}).error(), StaticError::NotStatic);
  // (1 => 'a', 1 => 'b'): the later value stays.
  EXPECT_TRUE(*aggregate(range(1, 1), {{{at(0)}, position('a')}, {{at(0)}, position('b')}}) == string("b"));
  // A slot left empty; a positional association among named ones beyond the last slot.
  EXPECT_EQ(aggregate(range(1, 2), {{{at(0)}, position('a')}}).error(), StaticError::NotStatic);
  EXPECT_EQ(
      aggregate(range(1, 1), {{{at(0)}, position('a')}, {{}, position('b')}, {{}, position('c')}}).error(),
      StaticError::NotStatic);
  // Splicing applies to array values only.
  EXPECT_TRUE(*aggregate(range(1, 1), {{{at(0)}, position('q'), true}}) == string("q"));
  // Positional form: values in order, the range unused.
  EXPECT_TRUE(*aggregate(std::nullopt, {{{}, position('a')}, {{}, string("bc"), true}}) == string("abc"));
}

TEST(ArrayAggregate, UncoveredAssociationsAreNotEvaluated) {
  int evaluations = 0;
  StaticResult r =
      aggregate(range(1, 2), {{{at(0, 2, true)}, position('a')}, {{ChoicePosition::others()}, position('b')}},
                &evaluations);
  EXPECT_TRUE(*r == string("aa"));
  EXPECT_EQ(evaluations, 1);
}

TEST(ArrayAggregate, NestedAggregatesShareOneBudget) {
  EXPECT_EQ(aggregate(range(1, 100), {{{ChoicePosition::others()}, integer(0)}}, nullptr, 99).error(),
            StaticError::NotStatic);
  EXPECT_EQ(aggregate(range(1, 100), {{{ChoicePosition::others()}, integer(0)}}, nullptr, 100)->size(), 100u);
}

TEST(RecordAggregate, SlotsByPositionNameAndOthers) {
  auto record = [](std::size_t elements,
                   std::vector<std::pair<std::vector<RecordChoice>, StaticValue>> associations,
                   bool shared_allowed = true) {
    RecordAggregateSource source;
    source.element_count = elements;
    source.count = associations.size();
    source.value = [&](std::size_t i) -> StaticResult { return associations[i].second; };
    source.choices = [&](std::size_t i) { return associations[i].first; };
    source.shared_value_allowed = [&](std::size_t, std::span<const std::uint32_t>) { return shared_allowed; };
    ElementBudget budget;
    return record_aggregate_value(source, budget);
  };
  using K = RecordChoice::Kind;
  EXPECT_TRUE(*record(2, {{{}, integer(1)}, {{{K::Element, 1}}, integer(2)}}) ==
              StaticValue::record({integer(1), integer(2)}));
  EXPECT_EQ(record(2, {{{}, integer(1)}}).error(), StaticError::NotStatic);
  EXPECT_TRUE(*record(3, {{{{K::Others, 0}}, integer(0)}}) ==
              StaticValue::record({integer(0), integer(0), integer(0)}));
  EXPECT_TRUE(*record(2, {{{{K::Element, 1}}, integer(5)}, {{{K::Others, 0}}, integer(0)}}) ==
              StaticValue::record({integer(0), integer(5)}));
  EXPECT_EQ(record(2, {{{{K::Unsupported, 0}}, integer(0)}}).error(), StaticError::NotStatic);
  EXPECT_EQ(record(2, {{{{K::Element, 0}, {K::Element, 1}}, bits("0")}}, false).error(),
            StaticError::NotStatic);
  EXPECT_EQ(record(1, {{{}, integer(1)}, {{}, integer(2)}}).error(), StaticError::NotStatic);
}

}  // namespace
}  // namespace vhdl_analyzer
