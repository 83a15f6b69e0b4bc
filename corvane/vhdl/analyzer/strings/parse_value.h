// Reading scalar values from text ('VALUE): abstract literals, identifiers, character and physical literals.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "vhdl/analyzer/static_value.h"
#include "vhdl/analyzer/strings/value_image.h"

namespace strings {

struct AbstractLiteral {
  enum class Kind : std::uint8_t { Integer = 0, Real = 1, Invalid = 2 };
  Kind kind = Kind::Invalid;
  std::int64_t integer = 0;
  double real = 0;

  static AbstractLiteral invalid() { return {}; }
};

// What a text reads as for a class of type. Physical literals name their unit; the number is absent when
// the unit is written alone.
struct ParsedValue {
  enum class Tag : std::uint8_t {
    PhysicalBasic = 0,
    PhysicalExtended = 1,
    Number = 2,
    TextDesignator = 3,
    Character = 4
  };
  Tag tag = Tag::Number;
  std::optional<AbstractLiteral> number;     // Number, and physical literals with a number
  vhdl_analyzer::TextDesignator designator;  // TextDesignator, and the unit of physical literals
  std::uint32_t character = 0;               // Character: its code point
};

// Reads a text for a type of the given class (enumeration, integer, floating, physical and the universal
// classes); surrounding whitespace is ignored. None when the text cannot be read for that class.
std::optional<ParsedValue> parse_value(std::string_view text, TypeClass type_class);
// A decimal or based abstract literal with an optional sign, underscores, point and exponent.
AbstractLiteral parse_abstract_literal(std::string_view text);
// A basic or extended identifier or a character literal; operator symbols are not read.
std::optional<vhdl_analyzer::TextDesignator> parse_designator(std::string_view text);
// The digits without underscores, for a non-empty run of decimal digits with single inner underscores.
std::optional<std::string> decimal_digits(std::string_view text);
bool has_double_underscore(std::string_view text);
// A letter of identifiers: A to Z, a to z and the Latin-1 letters from U+00AA on.
bool is_letter(std::uint32_t code_point);

}  // namespace strings
