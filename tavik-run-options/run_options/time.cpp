// Simulation times as text: "5 ns" read into femtoseconds, femtoseconds written as "5000000 fs".
#include "run_options/time.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "run_options/text.h"

namespace run_options {
namespace {

constexpr std::uint64_t TIME_MAX = std::numeric_limits<std::int64_t>::max();

bool is_ascii_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

std::optional<std::uint64_t> unit_factor(std::string_view unit) {
  std::string lower(unit);
  for (char& c : lower) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  static constexpr std::array<std::pair<std::string_view, std::uint64_t>, 8> UNITS{{
      {"fs", 1},
      {"ps", 1000},
      {"ns", 1000000},
      {"us", 1000000000},
      {"ms", 1000000000000},
      {"sec", 1000000000000000},
      {"min", 60000000000000000},
      {"hr", 3600000000000000000},
  }};
  for (const auto& [name, factor] : UNITS)
    if (lower == name) return factor;
  return std::nullopt;
}

// An optional sign, digits with an optional point and fraction (one digit at least), an optional exponent.
bool is_float_literal(std::string_view number) {
  std::size_t at = 0;
  if (at < number.size() && (number[at] == '+' || number[at] == '-')) ++at;
  std::size_t digits = 0;
  while (at < number.size() && is_digit(number[at])) ++at, ++digits;
  if (at < number.size() && number[at] == '.') {
    ++at;
    while (at < number.size() && is_digit(number[at])) ++at, ++digits;
  }
  if (digits == 0) return false;
  if (at < number.size() && (number[at] == 'e' || number[at] == 'E')) {
    ++at;
    if (at < number.size() && (number[at] == '+' || number[at] == '-')) ++at;
    std::size_t exponent_digits = 0;
    while (at < number.size() && is_digit(number[at])) ++at, ++exponent_digits;
    if (exponent_digits == 0) return false;
  }
  return at == number.size();
}

}  // namespace

std::string TimeError::render() const { return reason ? message + ": " + *reason : message; }

util::Result<std::uint64_t, TimeError> parse_time(std::string_view text) {
  const std::string_view trimmed = text::trim(text);
  std::size_t unit_start = trimmed.size();
  while (unit_start > 0 && is_ascii_letter(trimmed[unit_start - 1])) --unit_start;
  const std::string_view unit = trimmed.substr(unit_start);
  const std::string_view number = text::trim(trimmed.substr(0, unit_start));
  const std::optional<std::uint64_t> factor = unit_factor(unit);
  if (!factor)
    return util::Err(
        TimeError{"'" + std::string(unit) + "' in '" + std::string(trimmed) + "' is not a valid time unit",
                  std::nullopt});

  if (number.find_first_of(".eE") != std::string_view::npos) {
    if (!is_float_literal(number))
      return util::Err(TimeError{"expected a decimal number", "invalid float literal"});
    const double value = std::strtod(std::string(number).c_str(), nullptr);
    if (value < 0) return util::Err(TimeError{"expected a non-negative time value", {}});
    const double scaled = std::round(value * static_cast<double>(*factor));
    if (!(scaled < 9223372036854775808.0)) return TIME_MAX;
    return static_cast<std::uint64_t>(scaled);
  }

  std::string_view digits = number;
  if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
  if (number.empty())
    return util::Err(
        TimeError{"expected an integer in 0...2^63-1", "cannot parse integer from empty string"});
  if (digits.empty())
    return util::Err(TimeError{"expected an integer in 0...2^63-1", "invalid digit found in string"});
  std::uint64_t value = 0;
  for (char c : digits) {
    if (!is_digit(c))
      return util::Err(TimeError{"expected an integer in 0...2^63-1", "invalid digit found in string"});
    const std::uint64_t digit = static_cast<std::uint64_t>(c - '0');
    if (value > (std::numeric_limits<std::uint64_t>::max() - digit) / 10)
      return util::Err(
          TimeError{"expected an integer in 0...2^63-1", "number too large to fit in target type"});
    value = value * 10 + digit;
  }
  if (value != 0 && value > TIME_MAX / *factor) return TIME_MAX;
  return std::min(value * *factor, TIME_MAX);
}

std::string time_text(std::uint64_t femtoseconds) { return std::to_string(femtoseconds) + " fs"; }

}  // namespace run_options
