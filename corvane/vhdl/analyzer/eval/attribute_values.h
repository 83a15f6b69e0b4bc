// Folding of the value attributes of scalar types on static values: stepping, 'POS, 'VAL, 'IMAGE, 'VALUE.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "vhdl/analyzer/eval/element_budget.h"
#include "vhdl/analyzer/eval/text_values.h"
#include "vhdl/analyzer/static_value.h"
#include "vhdl/analyzer/strings/value_image.h"

namespace vhdl_analyzer {

// The prefix type T of an attribute as the value folds need it.
struct ScalarTypeFacts {
  strings::TypeClass type_class = strings::TypeClass::NotAType;  // of T's base type
  std::optional<RangeBounds> bounds;                             // T's bounds, when determined
  std::span<const TextDesignator> literals;                      // enumeration literals of the base type
  std::span<const UnitEntry> units;                              // units of a physical base type
};

enum class BoundsAttribute : std::uint8_t { Left, Right, High, Low, Ascending, Length };

// 'LEFT, 'RIGHT, 'HIGH, 'LOW, 'ASCENDING and 'LENGTH of a static range (of a scalar subtype or of one index
// dimension).
StaticResult bounds_attribute(BoundsAttribute attribute, const RangeBounds& range);
// The dimension an array attribute's argument selects: N - 1 for an Integer N of at least 1, else NotStatic.
util::Result<std::uint32_t, StaticError> attribute_dimension(const StaticValue& argument);

enum class StepAttribute : std::uint8_t { Succ, Pred, Leftof, Rightof };

// 'SUCC, 'PRED, 'LEFTOF, 'RIGHTOF: CheckFailed for a value outside T or at the bound it may not step over;
// a real value cannot be stepped and is not static.
StaticResult step_attribute(StepAttribute attribute, const StaticValue& value,
                            const std::optional<RangeBounds>& bounds);
// 'POS: the position or integer of a value of T.
StaticResult pos_attribute(const StaticValue& value, const std::optional<RangeBounds>& bounds);
// 'VAL: the value of T at an integer position.
StaticResult val_attribute(const StaticValue& value, const ScalarTypeFacts& type);
// 'IMAGE: the image of a value of T as a string value.
StaticResult image_attribute(const StaticValue& value, const ScalarTypeFacts& type, ElementBudget& budget);
// 'VALUE: the value of T that a string value spells; CheckFailed for a text that names no value.
StaticResult value_attribute(const StaticValue& text, const ScalarTypeFacts& type);

}  // namespace vhdl_analyzer
