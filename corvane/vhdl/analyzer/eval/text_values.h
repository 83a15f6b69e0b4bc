// Conversions between static values and text, and the folding of the TO_STRING family.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "vhdl/analyzer/eval/element_budget.h"
#include "vhdl/analyzer/static_value.h"
#include "vhdl/analyzer/strings/value_image.h"

namespace vhdl_analyzer {

using TextResult = util::Result<std::string, StaticError>;

// A unit of a physical type with its value in primary units (none when it is not known or erroneous).
struct UnitEntry {
  TextDesignator name;
  std::optional<std::int64_t> value;
};

// The CHARACTER values of a UTF-8 text; NotStatic for a code point of 256 or more.
StaticResult text_to_character_array(std::string_view text, ElementBudget& budget);
// The text of elements whose positions are code points; NotStatic for any other element.
TextResult code_point_text(std::span<const StaticValue> elements);
// The text of a string value whose element type has these literals; none unless every element is the
// position of a character literal.
std::optional<std::string> string_value_text(std::span<const TextDesignator> element_literals,
                                             std::span<const StaticValue> elements);
// The position of the first character literal of each character code among a type's literals, found once
// for the string literals of that element type.
class CharacterPositions {
 public:
  explicit CharacterPositions(std::span<const TextDesignator> literals);
  // The position of the first literal of the character; none when the type has none.
  std::optional<std::size_t> find(std::uint32_t code) const;

 private:
  static constexpr std::size_t NONE = static_cast<std::size_t>(-1);
  std::array<std::size_t, 256> latin1_;  // codes up to 255, VHDL's character set
  std::vector<std::pair<std::uint32_t, std::size_t>> others_;
};

// The value of a string literal of an array type whose element base type has literals at these positions:
// each character is the position of the first character literal with it; NotStatic when there is none.
StaticResult string_literal_value(std::string_view text, const CharacterPositions& element_positions,
                                  ElementBudget& budget);

// The 0-based position of the first entry matching the designator.
std::optional<std::size_t> position_of_designator(std::span<const TextDesignator> entries,
                                                  const TextDesignator& designator);
// The first unit whose known value equals `value`.
const UnitEntry* unit_with_value(std::span<const UnitEntry> units, std::int64_t value);

// Type facts that the TO_STRING family needs.
struct ToStringTypes {
  // Code 82: the argument type's class and the literals (or units) of its base type; for an array argument,
  // class Array and the literals of its element base type. NotAType when the type is unknown.
  strings::TypeClass type_class = strings::TypeClass::NotAType;
  std::span<const TextDesignator> literals;
  // Code 85: the units of TIME; none when the context knows no TIME.
  std::optional<std::span<const UnitEntry>> time_units;
};

// Folds TO_STRING (codes 82 to 85), TO_OSTRING (86) and TO_HSTRING (87) into a text; none when the code or
// the argument shape is not one of theirs.
std::optional<TextResult> fold_to_string(std::uint8_t code, std::span<const StaticValue> arguments,
                                         const ToStringTypes& types);

}  // namespace vhdl_analyzer
