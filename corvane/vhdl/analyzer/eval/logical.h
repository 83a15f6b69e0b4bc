// Folding of the predefined logical operators, their short-circuit rule and element-wise application.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "vhdl/analyzer/eval/element_budget.h"
#include "vhdl/analyzer/static_value.h"

namespace vhdl_analyzer {

// Codes 43 to 52 on two enumeration scalars (position 0 false, others true), or pairwise on two arrays of
// equal length (CheckFailed otherwise); any other shape NotStatic.
StaticResult fold_logical(std::uint8_t code, const StaticValue& left, const StaticValue& right,
                          ElementBudget& budget);
// "not" of an enumeration scalar, or of every element of an array.
StaticResult fold_not(const StaticValue& value, ElementBudget& budget);
// The result of a short-circuit operator (codes 49 to 52) that its left operand alone decides; none when the
// right operand must be evaluated.
std::optional<ScalarValue> short_circuit_value(std::uint8_t code, const StaticValue& left);

using ScalarFold =
    std::function<util::Result<ScalarValue, StaticError>(const ScalarValue&, const ScalarValue*)>;
// Applies `fold` to every scalar of `left` (paired with the scalar at the same place in `right` when given),
// keeping the array structure: arrays of different lengths give CheckFailed, records and mixed shapes
// NotStatic. Iterative over nesting depth; new elements are taken from the budget.
StaticResult map_scalars(const StaticValue& left, const StaticValue* right, const ScalarFold& fold,
                         ElementBudget& budget);

}  // namespace vhdl_analyzer
