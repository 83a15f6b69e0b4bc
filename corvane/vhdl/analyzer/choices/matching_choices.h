// The choices of case? and select? over STD_ULOGIC: matches counted per choice element, duplicates by
// overlap, coverage by counting, and selectors holding the don't-care value.
#pragma once

#include <span>

#include "vhdl/analyzer/choices/choice_entries.h"

namespace vhdl_analyzer::choices {

// Reports `invalid-choice`, `duplicate-choice` and `missing-choices` of a matching statement.
void check_matching_choices(Evaluator& evaluator, NodeId statement, NodeId selector, EntityRef selector_type,
                            std::span<const ChoiceEntry> entries, bool skip_coverage);
// The STD_ULOGIC positions of a range from low to high without the don't-care value.
std::vector<std::uint32_t> element_value_list(const RangeBounds& range);

}  // namespace vhdl_analyzer::choices
