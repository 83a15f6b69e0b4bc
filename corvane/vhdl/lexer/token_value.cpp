#include "vhdl/lexer/token_value.h"

#include <vector>

#include "util/real_literal.h"
#include "vhdl/lexer/document.h"

namespace vhdl_lexer {
namespace {

using vhdl_parser::TokenKind;
using vhdl_tokenizer::ABSENT_OFFSET;
using vhdl_tokenizer::BitStringBase;
using vhdl_tokenizer::Token;

__extension__ typedef unsigned __int128 U128;

constexpr std::uint64_t TWO_POW_63 = std::uint64_t{1} << 63;
constexpr std::uint32_t MAX_BIT_STRING_LENGTH = 0x100000;

std::string_view text_at(const Document& doc, std::size_t index) {
  if (index >= doc.lexeme_count()) return {};
  return doc.lexeme_text(static_cast<LexemeIndex>(index));
}

// Content lexemes with doubled quotation marks or backslashes collapsed.
std::string collapse(const Document& doc, std::size_t first, std::size_t count, LexemeKind doubled) {
  std::string out;
  for (std::size_t i = first; i < first + count; ++i) {
    std::string_view piece = text_at(doc, i);
    if (doc.lexeme_kind(i) == doubled)
      out.push_back(piece.empty() ? '"' : piece[0]);
    else
      out.append(piece);
  }
  return out;
}

int digit_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  char l = static_cast<char>(c | 0x20);
  if (l >= 'a' && l <= 'f') return l - 'a' + 10;
  return 99;
}

bool valid_in_base(std::string_view digits, unsigned base) {
  for (char c : digits)
    if (c != '_' && digit_value(c) >= static_cast<int>(base)) return false;
  return true;
}

// base^exponent * value, failing above 2^63.
std::optional<std::uint64_t> scale(std::uint64_t value, std::uint64_t base, std::uint64_t exponent) {
  U128 result = value;
  U128 factor = base;
  while (exponent != 0) {
    if (exponent & 1) {
      result *= factor;
      if (result > TWO_POW_63) return std::nullopt;
    }
    exponent >>= 1;
    if (exponent != 0) {
      factor *= factor;
      if (factor > TWO_POW_63) factor = static_cast<U128>(TWO_POW_63) + 1;  // saturate
    }
  }
  return static_cast<std::uint64_t>(result);
}

// The shortest binary form of a decimal digit string ("0" for zero). Digits are taken 18 at a time into
// 64-bit limbs, so large contents convert with far fewer limb operations than digit-wise halving.
std::string decimal_to_binary(std::string_view digits) {
  std::vector<std::uint64_t> limbs;  // little-endian, base 2^64
  std::size_t first = digits.size() % 18;
  if (first == 0) first = 18;
  for (std::size_t i = 0; i < digits.size();) {
    std::size_t n = i == 0 ? first : 18;
    std::uint64_t chunk = 0;
    std::uint64_t multiplier = 1;
    for (std::size_t k = 0; k < n; ++k) {
      chunk = chunk * 10 + static_cast<std::uint64_t>(digits[i + k] - '0');
      multiplier *= 10;
    }
    i += n;
    U128 carry = chunk;
    for (std::uint64_t& limb : limbs) {
      U128 v = static_cast<U128>(limb) * multiplier + carry;
      limb = static_cast<std::uint64_t>(v);
      carry = v >> 64;
    }
    if (carry != 0) limbs.push_back(static_cast<std::uint64_t>(carry));
  }
  while (!limbs.empty() && limbs.back() == 0) limbs.pop_back();
  if (limbs.empty()) return "0";
  std::string out;
  std::uint64_t top = limbs.back();
  int top_bits = 64 - __builtin_clzll(top);
  out.reserve(static_cast<std::size_t>(top_bits) + (limbs.size() - 1) * 64);
  for (int b = top_bits - 1; b >= 0; --b) out.push_back(((top >> b) & 1) ? '1' : '0');
  for (std::size_t l = limbs.size() - 1; l-- > 0;)
    for (int b = 63; b >= 0; --b) out.push_back(((limbs[l] >> b) & 1) ? '1' : '0');
  return out;
}

// Decimal digits of 2^MAX_BIT_STRING_LENGTH, the least value with more bits than the bound: their count
// and the first twenty.
constexpr std::size_t BOUND_DIGITS = 315653;
constexpr std::string_view BOUND_PREFIX = "67411401254990734022";

// Whether the value of a decimal digit string has more than MAX_BIT_STRING_LENGTH bits, decided from its
// digit count and leading digits; nothing when those equal the bound's (only converting can tell).
std::optional<bool> exceeds_bit_bound_by_digits(std::string_view digits) {
  std::size_t significant = digits.find_first_not_of('0');
  if (significant == std::string_view::npos) return false;
  std::string_view value = digits.substr(significant);
  if (value.size() != BOUND_DIGITS) return value.size() > BOUND_DIGITS;
  int order = value.substr(0, BOUND_PREFIX.size()).compare(BOUND_PREFIX);
  if (order == 0) return std::nullopt;
  return order > 0;
}

// Splits the content into characters (UTF-8 sequences), dropping underscores; nothing on a misplaced one.
std::optional<std::vector<std::string_view>> content_characters(std::string_view content) {
  std::vector<std::string_view> chars;
  bool previous_underscore = false;
  for (std::size_t i = 0; i < content.size();) {
    std::uint8_t c = static_cast<std::uint8_t>(content[i]);
    std::size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    n = std::min(n, content.size() - i);
    if (c == '_') {
      if (i == 0 || previous_underscore || i + 1 == content.size()) return std::nullopt;
      previous_underscore = true;
    } else {
      chars.push_back(content.substr(i, n));
      previous_underscore = false;
    }
    i += n;
  }
  return chars;
}

// The value of an ASCII content in base 2, 8 or 16 without a length, as the general path below gives it:
// binary digits as written, each digit of the other bases as its bits and any other character repeated as
// many times as a digit has bits. None for content with other characters or misplaced underscores, which
// the general path reads or refuses.
std::optional<std::string> ascii_bits(std::string_view content, BitStringBase base) {
  unsigned width = 1;
  if (base == BitStringBase::O || base == BitStringBase::UO || base == BitStringBase::SO) width = 3;
  if (base == BitStringBase::X || base == BitStringBase::UX || base == BitStringBase::SX) width = 4;
  std::string bits;
  bits.reserve(content.size() * width);
  for (std::size_t i = 0; i < content.size(); ++i) {
    const char c = content[i];
    if (static_cast<unsigned char>(c) >= 0x80) return std::nullopt;
    if (c == '_') {
      if (i == 0 || i + 1 == content.size() || content[i - 1] == '_') return std::nullopt;
      continue;
    }
    const int v = width == 1 ? 99 : digit_value(c);
    if (v < (1 << width)) {
      for (int b = static_cast<int>(width) - 1; b >= 0; --b) bits.push_back(((v >> b) & 1) ? '1' : '0');
    } else {
      bits.append(width, c);
    }
  }
  return bits;
}

}  // namespace

std::string_view render(ValueError error) {
  switch (error) {
    case ValueError::InvalidNumber:
      return "invalid abstract literal";
    case ValueError::LiteralOverflow:
      return "literal out of range";
    case ValueError::InvalidBitString:
      return "invalid bit string literal";
  }
  return "";
}

vhdl_diagnostic::VhdlDiagnosticKind diagnostic_kind(ValueError error) {
  using vhdl_diagnostic::VhdlDiagnosticKind;
  switch (error) {
    case ValueError::InvalidNumber:
      return VhdlDiagnosticKind::InvalidNumber;
    case ValueError::LiteralOverflow:
      return VhdlDiagnosticKind::LiteralOverflow;
    case ValueError::InvalidBitString:
      return VhdlDiagnosticKind::InvalidBitString;
  }
  return VhdlDiagnosticKind::InvalidNumber;
}

std::optional<std::uint64_t> parse_decimal(std::string_view digits) {
  std::uint64_t value = 0;
  for (char c : digits) {
    if (c == '_') continue;
    if (c < '0' || c > '9') return std::nullopt;
    if (__builtin_mul_overflow(value, 10u, &value) ||
        __builtin_add_overflow(value, static_cast<std::uint64_t>(c - '0'), &value))
      return std::nullopt;
  }
  return value;
}

std::optional<IdentifierValue> identifier_of(const Document& document, const Token& token) {
  if (token.kind != TokenKind::Identifier) return std::nullopt;
  if (token.b2 == 0)
    return IdentifierValue{std::string(text_at(document, token.w1 + std::size_t{token.b1})), false};
  return IdentifierValue{
      collapse(document, token.w1 + std::size_t{token.b1}, token.w3, LexemeKind::DoubledBackslash), true};
}

std::optional<names::Identifier> identifier_view(const Document& document, const Token& token) {
  if (token.kind != TokenKind::Identifier) return std::nullopt;
  std::size_t first = token.w1 + std::size_t{token.b1};
  if (token.b2 == 0) return names::Identifier::basic(text_at(document, first));
  if (token.w3 == 0) return names::Identifier::extended({});
  if (token.w3 == 1 && document.lexeme_kind(first) == LexemeKind::ExtendedIdentifierText)
    return names::Identifier::extended(text_at(document, first));
  return std::nullopt;
}

std::optional<std::string> string_literal_value(const Document& document, const Token& token) {
  if (token.kind != TokenKind::StringLiteral) return std::nullopt;
  return collapse(document, token.w2 + std::size_t{token.b1}, token.w1, LexemeKind::DoubledQuote);
}

util::Result<AbstractValue, ValueError> abstract_literal_value(const Document& document, const Token& token) {
  if (token.kind != TokenKind::AbstractLiteral) return util::Err(ValueError::InvalidNumber);
  std::size_t first = token.w2;
  auto digits_at = [&](std::uint8_t offset) -> std::string_view {
    return offset == ABSENT_OFFSET ? std::string_view() : text_at(document, first + offset);
  };
  unsigned base = 10;
  if (token.b1 != ABSENT_OFFSET) {
    std::optional<std::uint64_t> b = parse_decimal(digits_at(token.b1));
    if (!b || *b < 2 || *b > 16) return util::Err(ValueError::InvalidNumber);
    base = static_cast<unsigned>(*b);
  }
  std::int64_t exponent = 0;
  if (token.exponent_offset() != ABSENT_OFFSET) {
    std::optional<std::uint64_t> e = parse_decimal(digits_at(token.exponent_offset()));
    if (!e || *e >= (std::uint64_t{1} << 31)) return util::Err(ValueError::LiteralOverflow);
    exponent = static_cast<std::int64_t>(*e);
  }
  std::string_view integer = digits_at(token.b2);
  bool real = token.b3 != ABSENT_OFFSET;
  if (!real) {
    if (token.exponent_negative()) return util::Err(ValueError::InvalidNumber);
    if (!valid_in_base(integer, base)) return util::Err(ValueError::InvalidNumber);
    std::uint64_t value = 0;
    for (char c : integer) {
      if (c == '_') continue;
      if (__builtin_mul_overflow(value, static_cast<std::uint64_t>(base), &value) ||
          __builtin_add_overflow(value, static_cast<std::uint64_t>(digit_value(c)), &value))
        return util::Err(ValueError::LiteralOverflow);
    }
    if (value != 0) {
      std::optional<std::uint64_t> scaled = scale(value, base, static_cast<std::uint64_t>(exponent));
      if (!scaled) return util::Err(ValueError::LiteralOverflow);
      value = *scaled;
    }
    if (value > TWO_POW_63) return util::Err(ValueError::LiteralOverflow);
    return AbstractValue::of_integer(value);
  }
  if (token.exponent_negative()) exponent = -exponent;
  util::Result<double, util::RealLiteralError> value =
      util::real_literal_value(integer, digits_at(token.b3), base, exponent);
  if (value) return AbstractValue::of_real(value.value());
  if (value.error() == util::RealLiteralError::Overflow) return util::Err(ValueError::LiteralOverflow);
  return util::Err(ValueError::InvalidNumber);
}

util::Result<std::string, ValueError> bit_string_literal_value(const Document& document, const Token& token) {
  if (token.kind != TokenKind::BitStringLiteral) return util::Err(ValueError::InvalidBitString);
  std::size_t first = token.w1;
  std::optional<std::uint64_t> length;
  if (token.b1 != ABSENT_OFFSET) {
    length = parse_decimal(text_at(document, first + token.b1));
    if (!length || *length > MAX_BIT_STRING_LENGTH) return util::Err(ValueError::LiteralOverflow);
  }
  std::string content = collapse(document, first + token.b2, token.w3, LexemeKind::DoubledQuote);
  auto base = static_cast<BitStringBase>(token.b3);
  if (!length && base != BitStringBase::D)
    if (std::optional<std::string> bits = ascii_bits(content, base)) return std::move(*bits);
  std::optional<std::vector<std::string_view>> chars = content_characters(content);
  if (!chars) return util::Err(ValueError::InvalidBitString);

  bool is_signed = base == BitStringBase::SB || base == BitStringBase::SO || base == BitStringBase::SX;
  std::string bits;
  auto expand = [&](unsigned width) {
    bits.reserve(chars->size() * width);
    for (std::string_view c : *chars) {
      int v = c.size() == 1 ? digit_value(c[0]) : 99;
      if (v < (1 << width)) {
        for (int b = static_cast<int>(width) - 1; b >= 0; --b) bits.push_back(((v >> b) & 1) ? '1' : '0');
      } else {
        for (unsigned k = 0; k < width; ++k) bits.append(c);
      }
    }
  };
  // Characters of `bits`, by byte offsets.
  std::vector<std::string_view> expanded;
  switch (base) {
    case BitStringBase::B:
    case BitStringBase::UB:
    case BitStringBase::SB:
      expanded = std::move(*chars);
      break;
    case BitStringBase::O:
    case BitStringBase::UO:
    case BitStringBase::SO:
      expand(3);
      break;
    case BitStringBase::X:
    case BitStringBase::UX:
    case BitStringBase::SX:
      expand(4);
      break;
    case BitStringBase::D: {
      if (chars->empty()) return util::Err(ValueError::InvalidBitString);
      std::string digits;
      digits.reserve(chars->size());
      for (std::string_view c : *chars) {
        if (c.size() != 1 || c[0] < '0' || c[0] > '9') return util::Err(ValueError::InvalidBitString);
        digits.push_back(c[0]);
      }
      // A value that cannot fit the length fails without converting: its digits bound its bits from below.
      if (length) {
        std::size_t significant = digits.find_first_not_of('0');
        if (significant != std::string::npos && (digits.size() - significant - 1) * 3 > *length)
          return util::Err(ValueError::InvalidBitString);
      }
      // Without a length the result is held to the same bound, checked before converting (whose time grows
      // with the square of the digits) unless the leading digits are the bound's.
      if (!length && exceeds_bit_bound_by_digits(digits).value_or(false))
        return util::Err(ValueError::LiteralOverflow);
      bits = decimal_to_binary(digits);
      if (!length && bits.size() > MAX_BIT_STRING_LENGTH) return util::Err(ValueError::LiteralOverflow);
      break;
    }
  }
  if (expanded.empty()) {
    const std::string& s = bits;
    for (std::size_t i = 0; i < s.size();) {
      std::uint8_t c = static_cast<std::uint8_t>(s[i]);
      std::size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
      n = std::min(n, s.size() - i);
      expanded.push_back(std::string_view(s).substr(i, n));
      i += n;
    }
  }
  auto join = [](std::span<const std::string_view> parts, std::size_t pad, std::string_view fill) {
    std::string out;
    for (std::size_t i = 0; i < pad; ++i) out.append(fill);
    for (std::string_view p : parts) out.append(p);
    return out;
  };
  if (!length) return join(expanded, 0, "");
  std::size_t n = static_cast<std::size_t>(*length);
  std::size_t count = expanded.size();
  if (count < n) {
    if (is_signed && count == 0) return util::Err(ValueError::InvalidBitString);
    return join(expanded, n - count, is_signed ? expanded.front() : std::string_view("0"));
  }
  if (count > n) {
    std::size_t removed = count - n;
    for (std::size_t i = 0; i < removed; ++i) {
      if (is_signed) {
        if (n != 0 && expanded[i] != expanded[removed]) return util::Err(ValueError::InvalidBitString);
      } else if (expanded[i] != "0") {
        return util::Err(ValueError::InvalidBitString);
      }
    }
    return join(std::span<const std::string_view>(expanded).subspan(removed), 0, "");
  }
  return join(expanded, 0, "");
}

}  // namespace vhdl_lexer
