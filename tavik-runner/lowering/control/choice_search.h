// A balanced search over the sorted static choices of a scalar selector, for case statements of many
// choices.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "lowering/context/function_lowering.h"

namespace lowering::control {

// The selector values `low` to `high` (words compared as signed integers) choose `alternative`.
struct ChoiceInterval {
  std::int64_t low, high;
  std::uint32_t alternative;
};

// One test of a choice: a placeholder that becomes a branch to its alternative's body, taken when the
// comparison holds (a jump when there is none).
struct ChoiceTest {
  mir::InstructionId placeholder;
  std::optional<mir::Predefined2sTo1s> compare;
  ScalarValue lhs, rhs;
};

// The tests the search leaves for each alternative, and the placeholders that become jumps to the code run
// when no choice holds.
struct SearchJumps {
  std::vector<std::vector<ChoiceTest>> to_alternative;
  std::vector<mir::InstructionId> to_default;
  // The one local each branch of the search writes its comparison to; none reads it.
  mir::LocalIndex result;
};

// The fewest choices searched rather than tested one after the other.
inline constexpr std::size_t SEARCHED_CHOICES = 8;

// Sorts the intervals, drops the null ones and joins neighbours of one alternative; none when two overlap
// (then only the tests in order choose right).
std::optional<std::vector<ChoiceInterval>> sorted_intervals(std::vector<ChoiceInterval> intervals);

// Emits the search of `selector` (a local) over sorted, disjoint intervals.
SearchJumps lower_choice_search(FunctionLowering& lowering, ScalarValue selector,
                                const std::vector<ChoiceInterval>& intervals, std::size_t alternatives);

}  // namespace lowering::control
