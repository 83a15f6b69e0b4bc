// Text forms of REAL values: C-style exponent, fixed and general forms and `%` conversion specifications.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace strings {

// Precisions above this are not formatted.
inline constexpr std::uint32_t MAX_PRECISION = 65535;

// 'IMAGE of a REAL: the shortest digits that read back as the same value, one before the point and at
// least one after it, then "e" and the decimal exponent unless it is 0: 2.5, 1.0e-3, 1.23456789e8, -0.0.
std::string format_image(double x);
// One digit, then "." and `precision` digits when precision > 0, then `letter`, the exponent's sign and at
// least two exponent digits: 1.000000e+00. A "." follows the digits when precision is 0 and `alternate`.
std::string format_exponent(double x, std::uint32_t precision, bool alternate, char letter);
// Positional notation with exactly `precision` digits after the point, none when it is 0.
std::string format_fixed(double x, std::uint32_t precision);
// The C `%g` form: fixed or exponent form by the decimal exponent, trailing zeros removed unless alternate.
std::string format_general(double x, std::uint32_t precision, bool alternate, bool upper);
// Applies a conversion specification such as "%-8.3f" to x; none for a malformed specification, or one
// whose width or precision exceeds MAX_PRECISION.
std::optional<std::string> format_real(double x, std::string_view format);

}  // namespace strings
