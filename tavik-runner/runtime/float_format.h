// Text forms of REAL values: the shortest image, fixed digits and C-style formats.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace runtime::float_format {

// The shortest decimal digits that read back as the same double under any rounding of ties: the value is
// 0.d1d2d3... times 10 to the power `exponent`. Non-finite values hold the text "inf" or "nan".
struct ShortestDigits {
  std::array<char, 24> digits{};
  std::uint32_t count = 0;
  std::int32_t exponent = 0;
  bool negative = false;
  bool finite = true;

  std::string_view text() const { return {digits.data(), count}; }
};

ShortestDigits shortest_digits(double value);

// 'IMAGE of a REAL: 1.0, 1.0e2, 1.23456e2, -0.0, inf, -nan.
std::string real_image(double value);

// TO_STRING(value, DIGITS): exactly `digits` fraction digits; none when `digits` is negative.
std::optional<std::string> real_to_string_digits(double value, std::int64_t digits);

// TO_STRING(value, FORMAT): none unless the format is exactly one conversion of a double.
std::optional<std::string> real_to_string_format(double value, std::string_view format);

}  // namespace runtime::float_format
