// Text forms of static values: images of scalars and designators, physical values in a unit, bit groups.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "vhdl/analyzer/static_value.h"

namespace strings {

// The class of a type as the view of its base type's definition shows it (the view codes of the type
// queries).
enum class TypeClass : std::uint8_t {
  Enumeration = 0,
  Integer = 1,
  Floating = 2,
  Physical = 3,
  Array = 4,
  Record = 5,
  Access = 6,
  File = 7,
  Protected = 8,
  Incomplete = 9,
  Interface = 10,
  UniversalInteger = 11,
  UniversalReal = 12,
  NotAType = 13,
};

// The image of a scalar of a type of class `type_class`. `literals` are the base type's enumeration
// literals in position order, or its units with the primary unit first. `bare` is set for TO_STRING and
// clear for 'IMAGE. None when the value's kind does not fit the class or the literal or unit is missing.
std::optional<std::string> scalar_image(TypeClass type_class,
                                        std::span<const vhdl_analyzer::TextDesignator> literals,
                                        const vhdl_analyzer::ScalarValue& value, bool bare);

// The text that 'IMAGE (`bare` clear) and TO_STRING (`bare` set) give for a scalar whose value analysis
// folds: as `scalar_image`; none for floating-point values, whose shortest form is written at run time.
std::optional<std::string> value_image(TypeClass type_class,
                                       std::span<const vhdl_analyzer::TextDesignator> literals,
                                       const vhdl_analyzer::ScalarValue& value, bool bare);

// Basic identifiers in lower case, extended ones as stored; not bare, extended ones between backslashes
// with inner backslashes doubled and character literals between apostrophes; operators as their symbol.
std::string designator_image(const vhdl_analyzer::TextDesignator& designator, bool bare);

// `value` expressed in a unit of `unit_value` primary units: "1.5 ns" (at most 40 fraction digits, the rest
// dropped); none for a zero unit.
std::optional<std::string> physical_in_unit(std::int64_t value, std::int64_t unit_value,
                                            std::string_view unit_name);

// Digits of consecutive groups of `group` bits (most significant first; the last group may be shorter),
// '0' to '9' and 'A' to 'F'; none when a group's value exceeds 15.
std::optional<std::string> bits_to_digits(std::span<const std::uint8_t> bits, std::uint32_t group);

// Octal (group 3) or hexadecimal (group 4) digits of bits given most significant first; the bits are padded
// on the left with zeros to whole groups. None for another group size.
std::optional<std::string> group_bits(std::span<const std::uint8_t> bits, std::uint32_t group);

}  // namespace strings
