// Builders of static values for the tests of static folding.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "vhdl/analyzer/static_value.h"

namespace vhdl_analyzer::test {

inline StaticValue integer(std::int64_t v) { return ScalarValue::integer(v); }
inline StaticValue real(double v) { return ScalarValue::real(v); }
inline StaticValue physical(std::int64_t v) { return ScalarValue::physical(v); }
inline StaticValue position(std::uint32_t p) { return ScalarValue::enumeration(p); }

// The position of an enumeration scalar, the number of an integer or physical one.
inline std::int64_t ordinal_of(const StaticValue& v) {
  ScalarValue s = v.scalar();
  return s.kind == ScalarKind::Enumeration ? static_cast<std::int64_t>(s.position) : s.number();
}

inline StaticValue integers(std::initializer_list<std::int64_t> values) {
  std::vector<StaticValue> elements;
  for (std::int64_t v : values) elements.push_back(integer(v));
  return StaticValue::array(std::move(elements));
}

// A BIT or BOOLEAN vector from '0' and '1' characters.
inline StaticValue bits(std::string_view text) {
  std::vector<StaticValue> elements;
  for (char c : text) elements.push_back(position(c == '1' ? 1 : 0));
  return StaticValue::array(std::move(elements));
}

// The STD_ULOGIC position of a character.
inline std::uint32_t ulogic_position(char c) {
  return static_cast<std::uint32_t>(std::string_view("UX01ZWLH-").find(c));
}

inline StaticValue ulogic(char c) { return position(ulogic_position(c)); }

inline StaticValue ulogic_vector(std::string_view text) {
  std::vector<StaticValue> elements;
  for (char c : text) elements.push_back(ulogic(c));
  return StaticValue::array(std::move(elements));
}

// A CHARACTER string value.
inline StaticValue string(std::string_view text) {
  std::vector<StaticValue> elements;
  for (char c : text) elements.push_back(position(static_cast<unsigned char>(c)));
  return StaticValue::array(std::move(elements));
}

inline RangeBounds range(std::int64_t left, std::int64_t right, bool ascending = true) {
  return {ScalarValue::integer(left), ScalarValue::integer(right),
          ascending ? vhdl_ast::RangeDirection::To : vhdl_ast::RangeDirection::Downto};
}

inline RangeBounds enumeration_range(std::uint32_t left, std::uint32_t right) {
  return {ScalarValue::enumeration(left), ScalarValue::enumeration(right), vhdl_ast::RangeDirection::To};
}

}  // namespace vhdl_analyzer::test
