#include "lowering/layouts/choice_gaps.h"

#include <algorithm>

#include "vhdl/ast/design_unit.h"

namespace lowering::layouts {

namespace {

mir::ScalarSource word(std::int64_t value) {
  return mir::ScalarSource::immediate(static_cast<std::uint64_t>(value));
}

}  // namespace

std::vector<ChoiceGap> choice_gaps(std::span<const CoveredRange> covered, mir::ScalarSource start,
                                   mir::ScalarSource end) {
  std::vector<CoveredRange> sorted(covered.begin(), covered.end());
  std::sort(sorted.begin(), sorted.end(), [](CoveredRange a, CoveredRange b) { return a.low < b.low; });
  std::vector<ChoiceGap> gaps;
  if (sorted.empty()) return gaps;
  // No bound steps past the extreme 64-bit values: the first and last gaps are left out there, and between
  // two disjoint ranges the higher's low bound lies above the lower's high bound.
  if (sorted.front().low != INT64_MIN) gaps.push_back({start, word(sorted.front().low - 1)});
  for (std::size_t i = 0; i + 1 < sorted.size(); ++i) {
    if (sorted[i + 1].low <= sorted[i].high) continue;
    std::int64_t after = sorted[i].high + 1;
    std::int64_t before = sorted[i + 1].low - 1;
    if (before >= after) gaps.push_back({word(after), word(before)});
  }
  if (sorted.back().high != INT64_MAX) gaps.push_back({word(sorted.back().high + 1), end});
  return gaps;
}

Internal<std::uint32_t> record_element(environment::NodeStore& store, ast_core::EntityRef element) {
  const vhdl_ast::DesignUnit* unit = store.unit(element.unit);
  if (unit == nullptr || !element.node.is_some() || element.node.index() >= unit->size())
    return util::Err{InternalError{"an element has no record"}};
  vhdl_ast::NodeId parent = unit->parent(element.node);
  if (!parent.is_some() || parent.index() >= unit->size())
    return util::Err{InternalError{"an element has no record"}};
  const auto* record = unit->node(parent).get_if<vhdl_ast::RecordTypeDefinition>();
  if (record == nullptr)
    return util::Err{
        InternalError{environment::node_reference_text(element) + " is no record element declaration"}};
  auto found = std::find(record->elements.begin(), record->elements.end(), element.node);
  if (found == record->elements.end())
    return util::Err{InternalError{"a record element is not in its record"}};
  return static_cast<std::uint32_t>(found - record->elements.begin());
}

}  // namespace lowering::layouts
