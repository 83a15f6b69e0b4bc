// REAL text forms built on correctly rounded std::to_chars output.
#include "vhdl/analyzer/strings/real_format.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "util/fatal.h"

namespace strings {
namespace {

std::string to_chars_text(double x, std::chars_format format, std::uint32_t precision) {
  // Fixed notation writes up to 309 digits before the point.
  std::string buffer(static_cast<std::size_t>(precision) + 330, '\0');
  auto [end, error] =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), x, format, static_cast<int>(precision));
  TAVIK_ASSERT(error == std::errc(), "the text buffer of a real holds every digit");
  buffer.resize(static_cast<std::size_t>(end - buffer.data()));
  return buffer;
}

struct ExponentForm {
  std::string mantissa;
  long exponent = 0;
};

ExponentForm exponent_form(double x, std::uint32_t precision) {
  std::string text = to_chars_text(x, std::chars_format::scientific, precision);
  std::size_t letter = text.find('e');
  if (letter == std::string::npos) return {text, 0};
  ExponentForm form{text.substr(0, letter), std::strtol(text.c_str() + letter + 1, nullptr, 10)};
  return form;
}

}  // namespace

std::string format_image(double x) {
  if (std::isnan(x)) return std::signbit(x) ? "-nan" : "nan";
  if (std::isinf(x)) return x < 0 ? "-inf" : "inf";
  char buffer[64];
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::scientific);
  TAVIK_ASSERT(error == std::errc{}, "a shortest scientific form fits 64 characters");
  std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
  std::size_t e = text.find('e');
  std::string_view mantissa = text.substr(0, e);
  int exponent = std::atoi(std::string(text.substr(e + 1)).c_str());
  std::string out(mantissa);
  if (mantissa.find('.') == std::string_view::npos) out += ".0";
  if (exponent != 0) out += "e" + std::to_string(exponent);
  return out;
}

std::string format_exponent(double x, std::uint32_t precision, bool alternate, char letter) {
  ExponentForm form = exponent_form(x, precision);
  std::string out = std::move(form.mantissa);
  if (precision == 0 && alternate) out.push_back('.');
  out.push_back(letter);
  out.push_back(form.exponent < 0 ? '-' : '+');
  long magnitude = form.exponent < 0 ? -form.exponent : form.exponent;
  if (magnitude < 10) out.push_back('0');
  out += std::to_string(magnitude);
  return out;
}

std::string format_fixed(double x, std::uint32_t precision) {
  return to_chars_text(x, std::chars_format::fixed, precision);
}

std::string format_general(double x, std::uint32_t precision, bool alternate, bool upper) {
  const long p = precision == 0 ? 1 : precision;
  const long exponent = exponent_form(x, static_cast<std::uint32_t>(p - 1)).exponent;
  std::string out = exponent >= -4 && exponent < p
                        ? format_fixed(x, static_cast<std::uint32_t>(p - 1 - exponent))
                        : format_exponent(x, static_cast<std::uint32_t>(p - 1), alternate, upper ? 'E' : 'e');
  if (alternate) return out;
  std::size_t letter = out.find_first_of("eE");
  std::size_t end = letter == std::string::npos ? out.size() : letter;
  if (out.find('.') >= end) return out;
  std::size_t keep = end;
  while (keep > 0 && out[keep - 1] == '0') --keep;
  if (keep > 0 && out[keep - 1] == '.') --keep;
  out.erase(keep, end - keep);
  return out;
}

std::optional<std::string> format_real(double x, std::string_view format) {
  if (format.empty() || format.front() != '%') return std::nullopt;
  format.remove_prefix(1);
  bool space = false, alternate = false, plus = false, left = false, zero = false;
  for (; !format.empty(); format.remove_prefix(1)) {
    char c = format.front();
    if (c == ' ') {
      space = true;
    } else if (c == '#') {
      alternate = true;
    } else if (c == '+') {
      plus = true;
    } else if (c == '-') {
      left = true;
    } else if (c == '0') {
      zero = true;
    } else {
      break;
    }
  }
  // A run of decimal digits; none when its value exceeds MAX_PRECISION.
  auto number = [&format]() -> std::optional<std::uint32_t> {
    std::uint64_t value = 0;
    while (!format.empty() && format.front() >= '0' && format.front() <= '9') {
      value = value * 10 + static_cast<std::uint64_t>(format.front() - '0');
      if (value > MAX_PRECISION) return std::nullopt;
      format.remove_prefix(1);
    }
    return static_cast<std::uint32_t>(value);
  };
  std::optional<std::uint32_t> width = number();
  if (!width) return std::nullopt;
  std::uint32_t precision = 6;
  bool explicit_precision = false;
  if (!format.empty() && format.front() == '.') {
    format.remove_prefix(1);
    std::optional<std::uint32_t> given = number();
    if (!given) return std::nullopt;
    precision = *given;
    explicit_precision = true;
  }
  if (format.size() != 1) return std::nullopt;
  const char conversion = format.front();
  const double magnitude = std::fabs(x);
  std::string digits;
  switch (conversion) {
    case 'e':
    case 'E':
      digits = format_exponent(magnitude, precision, alternate, conversion);
      break;
    case 'f':
    case 'F':
      digits = format_fixed(magnitude, precision);
      if (alternate && explicit_precision && precision == 0) digits.push_back('.');
      break;
    case 'g':
    case 'G':
      digits = format_general(magnitude, precision, alternate, conversion == 'G');
      break;
    default:
      return std::nullopt;
  }
  std::string sign;
  if (x < 0) {
    sign = "-";
  } else if (plus) {
    sign = "+";
  } else if (space) {
    sign = " ";
  }
  const std::size_t used = sign.size() + digits.size();
  const std::size_t padding = *width > used ? *width - used : 0;
  if (left) return sign + digits + std::string(padding, ' ');
  if (zero) return sign + std::string(padding, '0') + digits;
  return std::string(padding, ' ') + sign + digits;
}

}  // namespace strings
