// Folding of the predefined unary and binary operators on static values.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "vhdl/analyzer/eval/concatenation.h"
#include "vhdl/analyzer/eval/element_budget.h"
#include "vhdl/analyzer/static_value.h"

namespace vhdl_analyzer {

// Type facts of a binary operation that the values alone do not show.
struct BinaryFacts {
  // Matching operators (37 to 42): the (element) type of the first parameter is STD_ULOGIC.
  bool std_ulogic = false;
  ConcatFacts concat;
};

// Folds binary operation `code` (relational, matching, logical, shifts, arithmetic, "&", MINIMUM, MAXIMUM).
StaticResult fold_binary(std::uint8_t code, const StaticValue& left, const StaticValue& right,
                         const BinaryFacts& facts, ElementBudget& budget, ConcatChecks* checks = nullptr);
// Folds unary operation `code` ("not", reductions, signs, "abs", "??", MINIMUM and MAXIMUM of an array).
StaticResult fold_unary(std::uint8_t code, const StaticValue& value, ElementBudget& budget);

// The smallest (code 80) or largest (code 81) of the elements, the earliest on ties; NotStatic for an
// empty list or an unordered comparison.
StaticResult array_extreme(std::uint8_t code, std::span<const StaticValue> elements);

// The matching equality of two STD_ULOGIC positions ('-' matches anything).
std::uint32_t match_equal(std::uint32_t a, std::uint32_t b);

}  // namespace vhdl_analyzer
