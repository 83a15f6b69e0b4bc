// The parts of an array aggregate's index range that no choice covers, and the position of a record element.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "lowering/layouts/internal_error.h"
#include "mir/operands.h"

namespace lowering::layouts {

struct CoveredRange {
  std::int64_t low = 0;
  std::int64_t high = 0;
};

struct ChoiceGap {
  mir::ScalarSource low;
  mir::ScalarSource high;
  friend bool operator==(const ChoiceGap&, const ChoiceGap&) = default;
};

// The gaps between the covered ranges (disjoint, at least one) within start to end, in ascending order;
// a gap may be a null range. Gaps that would begin beyond the highest or end below the lowest 64-bit value
// are empty and left out.
std::vector<ChoiceGap> choice_gaps(std::span<const CoveredRange> covered, mir::ScalarSource start,
                                   mir::ScalarSource end);

// The position (from 0) of an element declaration in its record type definition.
Internal<std::uint32_t> record_element(environment::NodeStore& store, ast_core::EntityRef element);

}  // namespace lowering::layouts
