// The scalar formats of the module: the literal texts of enumeration types and the units of physical types,
// from which 'IMAGE, TO_STRING and 'VALUE make and read text.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace runtime::scalar_format {

// An enumeration format (one text per position) or a physical format (a primary unit and the units); a
// physical format has no offsets.
struct ScalarFormat {
  std::vector<std::uint32_t> offsets;  // n + 1 ends; the text of p is images[offsets[p] .. offsets[p + 1]]
  std::string images;                  // Latin-1
  std::vector<std::uint8_t> kinds;     // per position: 0 basic identifier, 1 extended identifier, 2 character
  std::vector<std::pair<std::uint32_t, std::string>> names;  // CHARACTER's identifier literals only
  std::string primary_unit;
  std::vector<std::pair<std::string, std::int64_t>> units;  // name, value in primary units

  bool is_enumeration() const { return !offsets.empty(); }
  std::size_t positions() const { return offsets.empty() ? 0 : offsets.size() - 1; }
  std::string_view text(std::size_t position) const {
    return std::string_view(images).substr(offsets[position], offsets[position + 1] - offsets[position]);
  }
};

// One literal of an enumeration type as the design writes it (UTF-8).
struct Literal {
  std::uint32_t position = 0;
  std::string_view text;
};

// TO_STRING's texts: character literals without apostrophes, extended identifiers without backslashes;
// CHARACTER gets every position's character and keeps its identifier names for 'VALUE.
ScalarFormat build_to_string_format(std::span<const Literal> literals, std::uint32_t count,
                                    bool is_character);
// 'IMAGE's texts: every literal as written.
ScalarFormat build_image_format(std::span<const Literal> literals, std::uint32_t count);

std::string latin1_text(std::string_view text);
std::string literal_text(std::string_view text);
std::string integer_text(std::int64_t value);

// The text of an enumeration position; fatal for a physical format or a position without text.
std::string_view enumeration_text(const ScalarFormat& format, std::uint64_t position);
// The texts of the positions, concatenated.
std::string array_images(const ScalarFormat& format, std::span<const std::uint64_t> positions);
// A physical value in primary units with its primary unit's name.
std::string physical_text(const ScalarFormat& format, std::int64_t value);
// TO_STRING of a time in the unit whose value is `unit`, or the error "TO_STRING unit is not a unit of TIME".
struct TextOrError {
  std::string text;
  std::string_view error;  // empty on success
};
TextOrError time_text(const ScalarFormat& format, std::int64_t value, std::int64_t unit);

std::optional<std::uint32_t> find_extended_identifier(const ScalarFormat& format, std::string_view text);
std::optional<std::uint32_t> find_character_literal(const ScalarFormat& format, std::uint8_t byte);
std::optional<std::uint32_t> find_identifier(const ScalarFormat& format, std::string_view text);

// 'VALUE of an enumeration or physical type against its format; none when the text names no value.
std::optional<std::int64_t> parse_enumeration_value(const ScalarFormat& format, std::string_view text);
std::optional<std::int64_t> parse_physical_value(const ScalarFormat& format, std::string_view text);

}  // namespace runtime::scalar_format
