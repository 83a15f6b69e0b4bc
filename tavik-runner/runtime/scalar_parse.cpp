// Abstract, physical and enumeration literals read from text.
#include "runtime/scalar_parse.h"

#include <cmath>

#include "util/fatal.h"
#include "util/real_literal.h"

namespace runtime::scalar_format {

namespace {

constexpr Int128 INT128_MAX_VALUE = static_cast<Int128>((static_cast<UInt128>(1) << 127) - 1);

bool is_decimal(unsigned char c) { return c >= '0' && c <= '9'; }

bool is_letter(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 192 && c != 215 && c != 247);
}

unsigned char fold(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 192 && c <= 222 && c != 215) ? c | 0x20 : c;
}

bool equal_folded(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (fold(static_cast<unsigned char>(a[i])) != fold(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

// A letter first, then letters, digits and single underscores, not ending with "_".
bool is_basic_identifier(std::string_view text) {
  if (text.empty() || !is_letter(static_cast<unsigned char>(text[0])) || text.back() == '_') return false;
  for (std::size_t i = 1; i < text.size(); ++i) {
    auto c = static_cast<unsigned char>(text[i]);
    if (c == '_') {
      if (text[i - 1] == '_') return false;
    } else if (!is_letter(c) && !is_decimal(c)) {
      return false;
    }
  }
  return true;
}

// The value of one digit, or 36 and above when the byte is no digit.
std::uint32_t digit_value(unsigned char c) {
  if (is_decimal(c)) return c - '0';
  if (c >= 'a' && c <= 'z') return c - 'a' + 10;
  if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
  return 36;
}

// Non-empty digits of the base with single underscores between them.
bool is_digit_sequence(std::string_view text, std::uint32_t base) {
  if (text.empty() || text.front() == '_' || text.back() == '_') return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '_') {
      if (text[i - 1] == '_') return false;
    } else if (digit_value(static_cast<unsigned char>(text[i])) >= base) {
      return false;
    }
  }
  return true;
}

// An optional sign and a decimal digit sequence whose magnitude fits in 32 signed bits.
std::optional<std::int32_t> parse_exponent(std::string_view text) {
  bool negative = false;
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }
  auto magnitude = parse_digits(text, 10);
  if (!magnitude || *magnitude > 2147483647) return std::nullopt;
  auto value = static_cast<std::int32_t>(*magnitude);
  return negative ? -value : value;
}

std::string utf8_of_codes(std::span<const std::uint64_t> codes) {
  std::string out;
  for (std::uint64_t code : codes) {
    if (code < 0x80) {
      out += static_cast<char>(code);
    } else if (code < 0x100) {
      out += static_cast<char>(0xC0 | (code >> 6));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      out += '\0';
    }
  }
  return out;
}

// The inner text of an extended identifier with doubled backslashes undone; none when a lone backslash
// stands inside.
std::optional<std::string> extended_inner(std::string_view text) {
  if (text.size() < 3 || text.front() != '\\' || text.back() != '\\') return std::nullopt;
  std::string inner;
  for (std::size_t i = 1; i + 1 < text.size(); ++i) {
    if (text[i] == '\\') {
      if (i + 2 >= text.size() || text[i + 1] != '\\') return std::nullopt;
      ++i;
    }
    inner += text[i];
  }
  return inner;
}

bool is_character_literal(std::string_view text) { return text.size() == 3 && text[0] == '\''; }

}  // namespace

bool is_value_space(unsigned char byte) { return (byte >= 9 && byte <= 13) || byte == ' ' || byte == 160; }

std::string_view trim_value_text(std::string_view text) {
  while (!text.empty() && is_value_space(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && is_value_space(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

std::optional<Int128> parse_digits(std::string_view digits, std::uint32_t base) {
  if (base < 2 || base > 36) util::fatal("a digit base lies between 2 and 36");
  if (!is_digit_sequence(digits, base)) return std::nullopt;
  Int128 value = 0;
  for (char c : digits) {
    if (c == '_') continue;
    Int128 digit = digit_value(static_cast<unsigned char>(c));
    if (value > (INT128_MAX_VALUE - digit) / base) return std::nullopt;
    value = value * base + digit;
  }
  return value;
}

LiteralValue literal_value(std::string_view digits, std::uint32_t base, std::int32_t exponent) {
  std::size_t point = digits.find('.');
  if (point == std::string_view::npos) {
    auto value = parse_digits(digits, base);
    if (!value || exponent < 0) return LiteralValue::invalid();
    Int128 result = *value;
    for (std::int32_t i = 0; i < exponent && result != 0; ++i) {
      if (result > INT128_MAX_VALUE / base) return LiteralValue::invalid();
      result *= base;
    }
    return LiteralValue::of_integer(result);
  }
  std::string_view whole = digits.substr(0, point);
  std::string_view fraction = digits.substr(point + 1);
  if (!is_digit_sequence(whole, base) || !is_digit_sequence(fraction, base)) return LiteralValue::invalid();
  util::Result<double, util::RealLiteralError> value =
      util::real_literal_value(whole, fraction, base, exponent);
  if (value) return LiteralValue::of_real(value.value());
  if (value.error() == util::RealLiteralError::Overflow) return LiteralValue::of_real(HUGE_VAL);
  return LiteralValue::invalid();
}

LiteralValue parse_abstract_literal(std::string_view text) {
  std::size_t open = text.find_first_of("#:");
  if (open != std::string_view::npos) {
    char delimiter = text[open];
    auto base = parse_digits(text.substr(0, open), 10);
    if (!base || *base < 2 || *base > 16) return LiteralValue::invalid();
    std::size_t close = text.find(delimiter, open + 1);
    if (close == std::string_view::npos) return LiteralValue::invalid();
    std::string_view rest = text.substr(close + 1);
    std::int32_t exponent = 0;
    if (!rest.empty()) {
      if (rest[0] != 'e' && rest[0] != 'E') return LiteralValue::invalid();
      auto parsed = parse_exponent(rest.substr(1));
      if (!parsed) return LiteralValue::invalid();
      exponent = *parsed;
    }
    return literal_value(text.substr(open + 1, close - open - 1), static_cast<std::uint32_t>(*base),
                         exponent);
  }
  std::size_t e = text.find_first_of("eE");
  std::int32_t exponent = 0;
  if (e != std::string_view::npos) {
    auto parsed = parse_exponent(text.substr(e + 1));
    if (!parsed) return LiteralValue::invalid();
    exponent = *parsed;
  }
  return literal_value(text.substr(0, e), 10, exponent);
}

std::optional<std::int64_t> parse_physical(std::span<const PhysicalUnit> units, std::string_view text) {
  text = trim_value_text(text);
  std::size_t space = text.size();
  while (space > 0 && !is_value_space(static_cast<unsigned char>(text[space - 1]))) --space;
  std::string_view name = text.substr(space);
  std::string_view number = space == 0 ? std::string_view() : trim_value_text(text.substr(0, space));
  if (!is_basic_identifier(name)) return std::nullopt;
  const PhysicalUnit* unit = nullptr;
  for (const PhysicalUnit& candidate : units) {
    if (equal_folded(candidate.name, name)) {
      unit = &candidate;
      break;
    }
  }
  if (unit == nullptr) return std::nullopt;
  if (space == 0) return unit->value;

  bool negative = false;
  if (!number.empty() && (number[0] == '-' || number[0] == '+')) {
    negative = number[0] == '-';
    number.remove_prefix(1);
  }
  if (number.empty() || !is_decimal(static_cast<unsigned char>(number[0]))) return std::nullopt;
  LiteralValue literal = parse_abstract_literal(number);
  switch (literal.kind) {
    case LiteralValue::Kind::Invalid:
      return std::nullopt;
    case LiteralValue::Kind::Integer: {
      Int128 product = 0;
      if (__builtin_mul_overflow(literal.integer, static_cast<Int128>(unit->value), &product))
        return std::nullopt;
      if (negative) product = -product;
      if (product < INT64_MIN || product > INT64_MAX) return std::nullopt;
      return static_cast<std::int64_t>(product);
    }
    case LiteralValue::Kind::Real: {
      double g = static_cast<double>(unit->value) * literal.real;
      double h = std::round(g);
      if (std::fabs(g - h) > 4.0 * 0x1p-52 * std::fabs(g)) h = std::floor(g);
      if (!(h >= 0.0 && h < 0x1p63)) return std::nullopt;
      auto value = static_cast<std::int64_t>(h);
      return negative ? -value : value;
    }
  }
  return std::nullopt;
}

std::optional<std::int64_t> parse_enumeration(const EnumerationLiterals& literals, std::string_view text) {
  text = trim_value_text(text);
  if (text.empty()) return std::nullopt;
  auto find = [&](auto&& matches) -> std::optional<std::int64_t> {
    for (std::size_t i = 0; i < literals.texts.size(); ++i) {
      if (matches(literals.texts[i])) return static_cast<std::int64_t>(i);
    }
    return std::nullopt;
  };
  if (is_character_literal(text) && text[2] == '\'') {
    return find(
        [&](std::string_view literal) { return is_character_literal(literal) && literal[1] == text[1]; });
  }
  if (auto inner = extended_inner(text)) {
    auto found = find([&](std::string_view literal) {
      auto other = extended_inner(literal);
      return other && *other == *inner;
    });
    if (found) return found;
  }
  if (is_basic_identifier(text)) {
    auto found = find([&](std::string_view literal) {
      return !is_character_literal(literal) && equal_folded(literal, text);
    });
    if (found) return found;
  }
  auto exact =
      find([&](std::string_view literal) { return !is_character_literal(literal) && literal == text; });
  if (exact) return exact;
  if (text.size() == 1) {
    return find(
        [&](std::string_view literal) { return is_character_literal(literal) && literal[1] == text[0]; });
  }
  return std::nullopt;
}

std::string remove_underscores(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == '_') continue;
    std::uint64_t code = static_cast<unsigned char>(c);
    out += utf8_of_codes(std::span<const std::uint64_t>(&code, 1));
  }
  return out;
}

std::string character_codes_to_text(std::span<const std::uint64_t> codes) { return utf8_of_codes(codes); }

}  // namespace runtime::scalar_format
