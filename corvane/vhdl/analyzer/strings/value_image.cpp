// Images of scalar values and designators, physical values in a unit, octal and hexadecimal bit groups.
#include "vhdl/analyzer/strings/value_image.h"

#include <vector>

#include "ast-core/identifier_case.h"
#include "util/utf8.h"
#include "vhdl/analyzer/strings/real_format.h"

namespace strings {

__extension__ using Unsigned128 = unsigned __int128;

using vhdl_analyzer::ScalarKind;
using vhdl_analyzer::ScalarValue;
using vhdl_analyzer::TextDesignator;

std::optional<std::string> scalar_image(TypeClass type_class, std::span<const TextDesignator> literals,
                                        const ScalarValue& value, bool bare) {
  switch (value.kind) {
    case ScalarKind::Real:
      if (type_class != TypeClass::Floating && type_class != TypeClass::UniversalReal) return std::nullopt;
      return format_image(value.real_value());
    case ScalarKind::Physical:
      if (type_class != TypeClass::Physical || literals.empty()) return std::nullopt;
      return std::to_string(value.number()) + " " + designator_image(literals.front(), false);
    case ScalarKind::Enumeration:
      if (type_class != TypeClass::Enumeration || value.position >= literals.size()) return std::nullopt;
      return designator_image(literals[value.position], bare);
    case ScalarKind::Integer:
      if (type_class != TypeClass::Integer && type_class != TypeClass::UniversalInteger) return std::nullopt;
      return std::to_string(value.number());
  }
  return std::nullopt;
}

std::optional<std::string> value_image(TypeClass type_class, std::span<const TextDesignator> literals,
                                       const ScalarValue& value, bool bare) {
  if (value.kind == ScalarKind::Real) return std::nullopt;
  return scalar_image(type_class, literals, value, bare);
}

std::string designator_image(const TextDesignator& designator, bool bare) {
  std::string out;
  switch (designator.tag) {
    case TextDesignator::Tag::Basic:
      return names::lower_case(designator.text);
    case TextDesignator::Tag::Extended:
      if (bare) return designator.text;
      out.push_back('\\');
      for (char c : designator.text) {
        out.push_back(c);
        if (c == '\\') out.push_back('\\');
      }
      out.push_back('\\');
      return out;
    case TextDesignator::Tag::Operator:
      return std::string(names::spelling(designator.op));
    case TextDesignator::Tag::Character:
      if (!bare) out.push_back('\'');
      util::append_utf8(out, designator.character);
      if (!bare) out.push_back('\'');
      return out;
  }
  return out;
}

std::optional<std::string> physical_in_unit(std::int64_t value, std::int64_t unit_value,
                                            std::string_view unit_name) {
  if (unit_value == 0) return std::nullopt;
  auto magnitude = [](std::int64_t v) {
    return v < 0 ? ~static_cast<std::uint64_t>(v) + 1 : static_cast<std::uint64_t>(v);
  };
  const std::uint64_t a = magnitude(value);
  const std::uint64_t b = magnitude(unit_value);
  std::string out = value < 0 ? "-" : "";
  out += std::to_string(a / b);
  Unsigned128 remainder = a % b;
  std::string fraction;
  while (remainder != 0 && fraction.size() < 40) {
    remainder *= 10;
    fraction.push_back(static_cast<char>('0' + static_cast<int>(remainder / b)));
    remainder %= b;
  }
  if (!fraction.empty()) out += "." + fraction;
  out += " ";
  out += unit_name;
  return out;
}

std::optional<std::string> group_bits(std::span<const std::uint8_t> bits, std::uint32_t group) {
  if (group != 3 && group != 4) return std::nullopt;
  std::vector<std::uint8_t> padded((group - bits.size() % group) % group, 0);
  padded.insert(padded.end(), bits.begin(), bits.end());
  return bits_to_digits(padded, group);
}

std::optional<std::string> bits_to_digits(std::span<const std::uint8_t> bits, std::uint32_t group) {
  if (group == 0) return std::nullopt;
  std::string out;
  for (std::size_t start = 0; start < bits.size(); start += group) {
    std::uint64_t value = 0;
    for (std::size_t i = start; i < bits.size() && i < start + group; ++i) {
      value = (value << 1) | (bits[i] & 1);
      if (value > 15) return std::nullopt;
    }
    out.push_back("0123456789ABCDEF"[value]);
  }
  return out;
}

}  // namespace strings
