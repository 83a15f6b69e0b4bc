// Reading scalar values from text: whitespace, abstract literals, identifiers and physical literals.
#include "vhdl/analyzer/strings/parse_value.h"

#include <limits>
#include <vector>

#include "util/real_literal.h"
#include "util/utf8.h"

namespace strings {
namespace {

using vhdl_analyzer::TextDesignator;

bool is_whitespace(std::uint32_t c) {
  return c == ' ' || c == 0xA0 || c == '\t' || c == '\v' || c == '\r' || c == '\n' || c == '\f';
}

// The code points of a text; none when it is not valid UTF-8.
std::optional<std::vector<std::uint32_t>> code_points(std::string_view text) {
  std::vector<std::uint32_t> out;
  while (!text.empty()) {
    std::optional<std::uint32_t> c = util::next_code_point(text);
    if (!c) return std::nullopt;
    out.push_back(*c);
  }
  return out;
}

std::string encode(std::span<const std::uint32_t> points) {
  std::string out;
  for (std::uint32_t c : points) util::append_utf8(out, c);
  return out;
}

// Decimal digits and the Latin-1 superscripts and fractions.
bool is_digit(std::uint32_t c) {
  return (c >= '0' && c <= '9') || c == 0xB2 || c == 0xB3 || c == 0xB9 || (c >= 0xBC && c <= 0xBE);
}

int digit_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return 99;
}

// Digits of one part of a literal in the base: non-empty, no underscore first, last or doubled.
std::optional<std::vector<int>> part_digits(std::string_view part, int base) {
  if (part.empty() || part.front() == '_' || part.back() == '_' || has_double_underscore(part)) {
    return std::nullopt;
  }
  std::vector<int> digits;
  for (char c : part) {
    if (c == '_') continue;
    int d = digit_value(c);
    if (d >= base) return std::nullopt;
    digits.push_back(d);
  }
  return digits;
}

std::optional<std::int32_t> parse_exponent(std::string_view text) {
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  std::optional<std::string> digits = decimal_digits(text);
  if (!digits) return std::nullopt;
  std::int64_t value = 0;
  for (char c : *digits) {
    value = value * 10 + (c - '0');
    if (value > std::int64_t{1} << 31) return std::nullopt;
  }
  value = negative ? -value : value;
  if (value > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

bool checked_multiply(std::int64_t a, std::int64_t b, std::int64_t& out) {
  return !__builtin_mul_overflow(a, b, &out);
}

}  // namespace

// Latin-1 letters above ASCII: the ordinal indicators, the micro sign and the accented letters.
bool is_letter(std::uint32_t c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
  if (c < 0xAA || c > 0xFF) return false;
  return c == 0xAA || c == 0xB5 || c == 0xBA || (c >= 0xC0 && c != 0xD7 && c != 0xF7);
}

bool has_double_underscore(std::string_view text) { return text.find("__") != std::string_view::npos; }

std::optional<std::string> decimal_digits(std::string_view text) {
  if (text.empty() || text.front() == '_' || text.back() == '_' || has_double_underscore(text))
    return std::nullopt;
  std::string out;
  for (char c : text) {
    if (c == '_') continue;
    if (c < '0' || c > '9') return std::nullopt;
    out.push_back(c);
  }
  return out;
}

AbstractLiteral parse_abstract_literal(std::string_view t) {
  bool negative = false;
  if (!t.empty() && (t.front() == '+' || t.front() == '-')) {
    negative = t.front() == '-';
    t.remove_prefix(1);
  }
  int base = 10;
  std::string_view digits;
  std::int32_t exponent = 0;
  if (std::size_t hash = t.find('#'); hash != std::string_view::npos) {
    std::optional<std::string> base_digits = decimal_digits(t.substr(0, hash));
    if (!base_digits) return AbstractLiteral::invalid();
    std::uint64_t value = 0;
    for (char c : *base_digits) {
      value = value * 10 + static_cast<std::uint64_t>(c - '0');
      if (value > 16) return AbstractLiteral::invalid();
    }
    if (value < 2) return AbstractLiteral::invalid();
    base = static_cast<int>(value);
    std::size_t close = t.find('#', hash + 1);
    if (close == std::string_view::npos) return AbstractLiteral::invalid();
    digits = t.substr(hash + 1, close - hash - 1);
    std::string_view rest = t.substr(close + 1);
    if (!rest.empty()) {
      if (rest.front() != 'E' && rest.front() != 'e') return AbstractLiteral::invalid();
      std::optional<std::int32_t> e = parse_exponent(rest.substr(1));
      if (!e) return AbstractLiteral::invalid();
      exponent = *e;
    }
  } else {
    std::size_t letter = t.find_first_of("Ee");
    digits = t.substr(0, letter);
    if (letter != std::string_view::npos) {
      std::optional<std::int32_t> e = parse_exponent(t.substr(letter + 1));
      if (!e) return AbstractLiteral::invalid();
      exponent = *e;
    }
  }
  std::size_t point = digits.find('.');
  std::optional<std::vector<int>> integer_part = part_digits(digits.substr(0, point), base);
  if (!integer_part) return AbstractLiteral::invalid();
  if (point != std::string_view::npos) {
    std::string_view fraction = digits.substr(point + 1);
    if (!part_digits(fraction, base)) return AbstractLiteral::invalid();
    util::Result<double, util::RealLiteralError> value =
        util::real_literal_value(digits.substr(0, point), fraction, static_cast<unsigned>(base), exponent);
    if (!value) return AbstractLiteral::invalid();
    return {AbstractLiteral::Kind::Real, 0, negative ? -value.value() : value.value()};
  }
  if (exponent < 0) return AbstractLiteral::invalid();
  std::int64_t value = 0;
  for (int d : *integer_part) {
    if (!checked_multiply(value, base, value) || __builtin_add_overflow(value, d, &value)) {
      return AbstractLiteral::invalid();
    }
  }
  if (value != 0) {
    std::int64_t power = 1;
    std::int64_t square = base;
    for (std::uint32_t e = static_cast<std::uint32_t>(exponent); e != 0;) {
      if ((e & 1) != 0 && !checked_multiply(power, square, power)) return AbstractLiteral::invalid();
      e >>= 1;
      if (e != 0 && !checked_multiply(square, square, square)) return AbstractLiteral::invalid();
    }
    if (!checked_multiply(value, power, value)) return AbstractLiteral::invalid();
  }
  return {AbstractLiteral::Kind::Integer, negative ? -value : value, 0};
}

std::optional<TextDesignator> parse_designator(std::string_view text) {
  std::optional<std::vector<std::uint32_t>> points = code_points(text);
  if (!points || points->empty()) return std::nullopt;
  const std::vector<std::uint32_t>& p = *points;
  if (p.size() == 3 && p.front() == '\'' && p.back() == '\'') return TextDesignator::of_character(p[1]);
  if (p.size() >= 2 && p.front() == '\\' && p.back() == '\\') {
    if (p.size() == 2) return std::nullopt;
    std::vector<std::uint32_t> inner;
    for (std::size_t i = 1; i + 1 < p.size(); ++i) {
      if (p[i] == '\\') {
        if (i + 2 >= p.size() || p[i + 1] != '\\') return std::nullopt;
        ++i;
      }
      inner.push_back(p[i]);
    }
    return TextDesignator::extended(encode(inner));
  }
  if (!is_letter(p.front()) || p.back() == '_') return std::nullopt;
  for (std::size_t i = 1; i < p.size(); ++i) {
    if (p[i] == '_') {
      if (p[i - 1] == '_') return std::nullopt;
    } else if (!is_letter(p[i]) && !is_digit(p[i])) {
      return std::nullopt;
    }
  }
  return TextDesignator::basic(text);
}

std::optional<ParsedValue> parse_value(std::string_view text, TypeClass type_class) {
  std::optional<std::vector<std::uint32_t>> points = code_points(text);
  if (!points) return std::nullopt;
  std::span<const std::uint32_t> p = *points;
  if (type_class == TypeClass::Enumeration && p.size() == 1) {
    return ParsedValue{ParsedValue::Tag::Character, std::nullopt, {}, p.front()};
  }
  while (!p.empty() && is_whitespace(p.front())) p = p.subspan(1);
  while (!p.empty() && is_whitespace(p.back())) p = p.first(p.size() - 1);
  const std::string trimmed = encode(p);
  auto number_of = [&](AbstractLiteral::Kind kind) -> std::optional<ParsedValue> {
    AbstractLiteral literal = parse_abstract_literal(trimmed);
    if (literal.kind != kind) return std::nullopt;
    return ParsedValue{ParsedValue::Tag::Number, literal, {}, 0};
  };
  switch (type_class) {
    case TypeClass::Enumeration: {
      if (p.size() == 1) return ParsedValue{ParsedValue::Tag::Character, std::nullopt, {}, p.front()};
      std::optional<TextDesignator> designator = parse_designator(trimmed);
      if (!designator) return std::nullopt;
      return ParsedValue{ParsedValue::Tag::TextDesignator, std::nullopt, std::move(*designator), 0};
    }
    case TypeClass::Integer:
    case TypeClass::UniversalInteger:
      return number_of(AbstractLiteral::Kind::Integer);
    case TypeClass::Floating:
    case TypeClass::UniversalReal:
      return number_of(AbstractLiteral::Kind::Real);
    case TypeClass::Physical: {
      std::size_t run_end = p.size();
      while (run_end > 0 && !is_whitespace(p[run_end - 1])) --run_end;
      std::optional<AbstractLiteral> number;
      std::span<const std::uint32_t> unit = p;
      if (run_end > 0) {
        std::size_t run_start = run_end;
        while (run_start > 0 && is_whitespace(p[run_start - 1])) --run_start;
        AbstractLiteral literal = parse_abstract_literal(encode(p.first(run_start)));
        if (literal.kind == AbstractLiteral::Kind::Invalid) return std::nullopt;
        number = literal;
        unit = p.subspan(run_end);
      }
      std::optional<TextDesignator> designator = parse_designator(encode(unit));
      if (!designator || !designator->is_identifier()) return std::nullopt;
      ParsedValue::Tag tag = designator->tag == TextDesignator::Tag::Basic
                                 ? ParsedValue::Tag::PhysicalBasic
                                 : ParsedValue::Tag::PhysicalExtended;
      return ParsedValue{tag, number, std::move(*designator), 0};
    }
    default:
      return std::nullopt;
  }
}

}  // namespace strings
