// Folding of the predefined "&": one concatenation, or a left-nested chain of them in one pass.
#pragma once

#include <optional>
#include <vector>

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

// The result of `first & r1 & r2 ...` built step by step: each step appends its right operand to one growing
// array and makes the checks of that concatenation alone, so that a chain of n operands costs n steps and
// charges the budget for the elements of its result only.
class ConcatChain {
 public:
  explicit ConcatChain(StaticValue first) : value_(std::move(first)) {}

  // Concatenates `right` onto the result so far; the error of that concatenation when it fails.
  std::optional<StaticError> append(const StaticValue& right, const ConcatFacts& facts, ElementBudget& budget,
                                    ConcatChecks* checks);
  // The result; one that was built is kept in `checks`.
  StaticValue result(ConcatChecks* checks) &&;

 private:
  StaticValue value_;               // the result while it is an operand as given (or one element)
  std::vector<StaticValue> grown_;  // the result once a step has built it
  bool growing_ = false;
  std::optional<RangeBounds> checked_;  // bounds that every element of grown_ lies in
};

// Folds `l & r`.
StaticResult fold_concat(const StaticValue& l, const StaticValue& r, const ConcatFacts& facts,
                         ElementBudget& budget, ConcatChecks* checks);

}  // namespace vhdl_analyzer
