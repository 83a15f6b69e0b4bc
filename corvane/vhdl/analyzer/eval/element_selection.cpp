// Indexed elements, slices and record elements of static values.
#include "vhdl/analyzer/eval/element_selection.h"

#include <vector>

#include "vhdl/analyzer/eval/scalar_ranges.h"

namespace vhdl_analyzer {
namespace {

util::Err<StaticError> fail(StaticError e) { return util::Err{e}; }

}  // namespace

StaticResult indexed_element(const StaticValue& array, const RangeBounds& range, const StaticValue& index) {
  if (!index.is_scalar()) return fail(StaticError::NotStatic);
  OffsetResult offset = index_offset(range, index.scalar());
  if (!offset.ok()) return fail(offset.error());
  if (!array.is_array() || *offset >= array.size()) return fail(StaticError::NotStatic);
  return array.elements()[static_cast<std::size_t>(*offset)];
}

StaticResult slice_value(const StaticValue& array, const RangeBounds& prefix_range, const RangeBounds& slice,
                         ElementBudget& budget) {
  if (!array.is_array()) return fail(StaticError::NotStatic);
  OffsetResult count = range_length(slice);
  if (!count.ok()) return fail(count.error());
  if (*count == 0) return StaticValue::array({});
  if (slice.direction != prefix_range.direction) return fail(StaticError::NotStatic);
  OffsetResult low = index_offset(prefix_range, slice.left);
  if (!low.ok()) return fail(low.error());
  OffsetResult high = index_offset(prefix_range, slice.right);
  if (!high.ok()) return fail(high.error());
  if (*high >= array.size() || *high + 1 < *low) return fail(StaticError::NotStatic);
  // The whole prefix keeps its storage.
  if (*low == 0 && *high + 1 == array.size()) return array;
  if (!budget.take(*high + 1 - *low)) return fail(StaticError::NotStatic);
  std::span<const StaticValue> selected =
      array.elements().subspan(static_cast<std::size_t>(*low), static_cast<std::size_t>(*high + 1 - *low));
  return StaticValue::array(std::vector<StaticValue>(selected.begin(), selected.end()));
}

StaticResult record_element(const StaticValue& record, std::uint32_t index) {
  if (!record.is_record() || index >= record.size()) return fail(StaticError::NotStatic);
  return record.elements()[index];
}

}  // namespace vhdl_analyzer
