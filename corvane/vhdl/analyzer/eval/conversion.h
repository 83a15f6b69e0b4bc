// Static conversion of values to a type, and the checks of freshly evaluated values.
#pragma once

#include <cstdint>
#include <optional>

#include "vhdl/analyzer/eval/element_budget.h"
#include "vhdl/analyzer/static_value.h"
#include "vhdl/analyzer/strings/value_image.h"
#include "vhdl/ast/diagnostic.h"

namespace vhdl_analyzer {

// The range an integer value of a type must lie in: unchecked (no integer type known), the 32-bit range,
// or all of 64 bits for a type whose range leaves the 32-bit range.
enum class IntegerRange : std::uint8_t { Unchecked, Bits32, Bits64 };

// What a scalar conversion needs of its target subtype.
struct ConversionTarget {
  strings::TypeClass type_class = strings::TypeClass::NotAType;  // of the target's base type
  IntegerRange integer_range = IntegerRange::Bits32;             // for integer (not universal) targets
  std::optional<RangeBounds> bounds;                             // the target's bounds, when determined
};

// Converts a scalar to the target: reals to integers rounding half away from zero, integers to reals; then
// range checks. Composite values pass unchanged.
StaticResult convert_scalar(const StaticValue& value, const ConversionTarget& target);
// The element count of an array value against the determined range of the target's first dimension.
std::optional<StaticError> check_converted_length(const StaticValue& value, const RangeBounds& target_range);
// Converts the elements of a `dimensions`-dimensional array value (nested Arrays per further dimension)
// to the element target.
StaticResult convert_array_elements(const StaticValue& value, std::uint32_t dimensions,
                                    const ConversionTarget& element_target, ElementBudget& budget);

// The check of a freshly evaluated value: non-finite reals overflow, integers must lie in `range`.
std::optional<StaticError> check_fresh_value(const StaticValue& value, IntegerRange range);
// The diagnostic that a failure of a locally static expression becomes: literal-overflow at a literal,
// arithmetic-overflow elsewhere, division-by-zero, static-check-failed; none for NotStatic.
std::optional<vhdl_diagnostic::VhdlDiagnosticKind> failure_diagnostic(StaticError error, bool at_literal);

}  // namespace vhdl_analyzer
