// The three-way comparison of static values that relational operators, MINIMUM and MAXIMUM fold with.
#pragma once

#include <cstdint>

#include "vhdl/analyzer/static_value.h"

namespace vhdl_analyzer {

enum class StaticOrdering : std::uint8_t { Less, Equal, Greater, Unordered };

// Scalars of one kind by value (a NaN is unordered); arrays lexicographically; records Equal when all
// elements are, else Less; different variants or kinds Unordered. Iterative over nesting depth.
StaticOrdering compare_static(const StaticValue& a, const StaticValue& b);

// The BOOLEAN result of relational operator `code` (31 to 36) for an ordering that is not Unordered.
bool relation_holds(std::uint8_t code, StaticOrdering ordering);

}  // namespace vhdl_analyzer
