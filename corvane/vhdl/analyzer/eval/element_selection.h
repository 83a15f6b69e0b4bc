// Selecting parts of static composite values: indexed elements, slices and record elements.
#pragma once

#include <cstdint>
#include <span>

#include "vhdl/analyzer/eval/element_budget.h"
#include "vhdl/analyzer/static_value.h"

namespace vhdl_analyzer {

// The element of an array value at `index` within the static range of its dimension.
StaticResult indexed_element(const StaticValue& array, const RangeBounds& range, const StaticValue& index);
// The elements of an array value (whose first dimension has range `prefix_range`) that the slice range
// selects; an empty array for a null slice, whatever the prefix.
StaticResult slice_value(const StaticValue& array, const RangeBounds& prefix_range, const RangeBounds& slice,
                         ElementBudget& budget);
// Element `index` (in declaration order) of a record value; NotStatic when there is none.
StaticResult record_element(const StaticValue& record, std::uint32_t index);

}  // namespace vhdl_analyzer
