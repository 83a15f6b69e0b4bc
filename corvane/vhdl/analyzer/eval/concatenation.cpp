#include "vhdl/analyzer/eval/concatenation.h"

#include <span>

#include "vhdl/analyzer/eval/scalar_ranges.h"

namespace vhdl_analyzer {
namespace {

bool same_bounds(const RangeBounds& a, const RangeBounds& b) {
  return a.direction == b.direction && same_scalar(a.left, b.left) && same_scalar(a.right, b.right);
}

std::optional<StaticError> elements_in_bounds(std::span<const StaticValue> elements, bool known,
                                              const std::optional<RangeBounds>& bounds) {
  if (known) return std::nullopt;
  for (const StaticValue& e : elements)
    if (std::optional<StaticError> error = scalar_in_bounds(bounds, e)) return error;
  return std::nullopt;
}

}  // namespace

bool ConcatChecks::checked(const StaticValue& value, const RangeBounds& bounds) const {
  return bounds_ && value.shares_storage_with(value_) && same_bounds(*bounds_, bounds);
}

void ConcatChecks::keep(const StaticValue& value, const RangeBounds& bounds) {
  value_ = value;
  bounds_ = bounds;
}

std::optional<StaticError> ConcatChain::append(const StaticValue& right, const ConcatFacts& facts,
                                               ElementBudget& budget, ConcatChecks* checks) {
  const bool left_spliced = facts.left_is_array && (growing_ || value_.is_array());
  const bool right_spliced = facts.right_is_array && right.is_array();
  if (growing_ && !left_spliced) {
    // The result so far is one element of the next: it becomes an operand as given.
    value_ = std::move(*this).result(nullptr);
    grown_ = {};
    growing_ = false;
  }
  std::span<const StaticValue> left_elements = !left_spliced ? std::span<const StaticValue>(&value_, 1)
                                               : growing_    ? std::span<const StaticValue>(grown_)
                                                             : value_.elements();
  std::span<const StaticValue> right_elements =
      right_spliced ? right.elements() : std::span<const StaticValue>(&right, 1);
  const std::size_t count = left_elements.size() + right_elements.size();
  if (count > 0 && facts.index_subtype) {
    RangeResult range = index_range_from_left(*facts.index_subtype, count);
    if (!range.ok()) return range.error();
  }
  if (const std::optional<RangeBounds>& bounds = facts.element_bounds) {
    const bool left_known =
        left_spliced && (growing_ ? checked_ && same_bounds(*checked_, *bounds)
                                  : checks != nullptr && checks->checked(value_, *bounds));
    const bool right_known = right_spliced && checks != nullptr && checks->checked(right, *bounds);
    if (auto error = elements_in_bounds(left_elements, left_known, bounds)) return error;
    if (auto error = elements_in_bounds(right_elements, right_known, bounds)) return error;
  }
  // An empty operand leaves the other array as it is: its storage is shared.
  if (left_spliced && right_spliced && right.size() == 0) {
    if (growing_) checked_ = facts.element_bounds;
    return std::nullopt;
  }
  if (!growing_ && left_spliced && right_spliced && value_.size() == 0) {
    value_ = right;
    return std::nullopt;
  }
  if (!budget.take(growing_ ? right_elements.size() : count)) return StaticError::NotStatic;
  if (!growing_) {
    grown_.reserve(count);
    grown_.assign(left_elements.begin(), left_elements.end());
    value_ = StaticValue();
    growing_ = true;
  }
  grown_.insert(grown_.end(), right_elements.begin(), right_elements.end());
  checked_ = facts.element_bounds;
  return std::nullopt;
}

StaticValue ConcatChain::result(ConcatChecks* checks) && {
  if (!growing_) return std::move(value_);
  StaticValue built = StaticValue::array(std::move(grown_));
  if (checks != nullptr && checked_) checks->keep(built, *checked_);
  return built;
}

StaticResult fold_concat(const StaticValue& l, const StaticValue& r, const ConcatFacts& facts,
                         ElementBudget& budget, ConcatChecks* checks) {
  ConcatChain chain(l);
  if (std::optional<StaticError> error = chain.append(r, facts, budget, checks)) return util::Err{*error};
  return std::move(chain).result(checks);
}

}  // namespace vhdl_analyzer
