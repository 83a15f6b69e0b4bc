// Parsing of scalar values from VHDL text ('VALUE and textual reads): abstract, physical and enumeration
// literals. Text is ISO 8859-1 bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace runtime::scalar_format {

// Signed and unsigned 128-bit integers (a compiler extension).
__extension__ typedef __int128 Int128;
__extension__ typedef unsigned __int128 UInt128;

struct LiteralValue {
  enum class Kind : std::uint8_t { Integer, Real, Invalid };
  Kind kind = Kind::Invalid;
  Int128 integer = 0;
  double real = 0.0;

  static LiteralValue of_integer(Int128 value) { return {Kind::Integer, value, 0.0}; }
  static LiteralValue of_real(double value) { return {Kind::Real, 0, value}; }
  static LiteralValue invalid() { return {}; }
};

// One unit of a physical type: its name and its value in primary units.
struct PhysicalUnit {
  std::string_view name;
  std::int64_t value = 0;
};

// The literals of an enumeration type in position order, as their images: basic identifiers, extended
// identifiers with their backslashes (\a\\b\), character literals with their quotes ('x').
struct EnumerationLiterals {
  std::span<const std::string_view> texts;
};

// Whitespace: HT, LF, VT, FF, CR, space and no-break space.
bool is_value_space(unsigned char byte);
std::string_view trim_value_text(std::string_view text);

// A literal without a sign: decimal or based ("#" or ":"), integer or real.
LiteralValue parse_abstract_literal(std::string_view text);
// `digits` holds digits, underscores and at most one point; `base` is 2 to 16.
LiteralValue literal_value(std::string_view digits, std::uint32_t base, std::int32_t exponent);
// Digits of a base from 2 to 36 with single underscores between them; none on a bad digit or overflow.
std::optional<Int128> parse_digits(std::string_view digits, std::uint32_t base);

// The value in primary units, or none.
std::optional<std::int64_t> parse_physical(std::span<const PhysicalUnit> units, std::string_view text);
// The position of the literal, or none.
std::optional<std::int64_t> parse_enumeration(const EnumerationLiterals& literals, std::string_view text);

// The text without "_", each byte read as the character with that code (UTF-8 out).
std::string remove_underscores(std::string_view text);
// Codes below 256 become their characters, any other code NUL (UTF-8 out).
std::string character_codes_to_text(std::span<const std::uint64_t> codes);

}  // namespace runtime::scalar_format
