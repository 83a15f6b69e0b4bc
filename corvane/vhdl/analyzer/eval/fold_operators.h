// Folding of the predefined unary and binary operators on static values.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "vhdl/analyzer/eval/element_budget.h"
#include "vhdl/analyzer/static_value.h"

namespace vhdl_analyzer {

// What a concatenation needs to know of its operation and result type.
struct ConcatFacts {
  // The operand's parameter has the result's base type (else it contributes one element).
  bool left_is_array = false;
  bool right_is_array = false;
  // Bounds of the result type's first index subtype, when determined.
  std::optional<RangeBounds> index_subtype;
  // Bounds of the element subtype, when it is scalar and they are determined.
  std::optional<RangeBounds> element_bounds;
};

// The array that the last concatenation built and the element bounds its elements were checked against:
// in a chain `a & b & c ...` each step's left operand is the previous step's result, whose elements then
// need no second check.
class ConcatChecks {
 public:
  // Whether every element of the value is known to lie in the bounds.
  bool checked(const StaticValue& value, const RangeBounds& bounds) const;
  void keep(const StaticValue& value, const RangeBounds& bounds);

 private:
  StaticValue value_;  // holds the storage, so that no other array takes its address
  std::optional<RangeBounds> bounds_;
};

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
