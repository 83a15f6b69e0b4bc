#include "ast-core/names.h"

#include "util/utf8.h"

#include <array>
#include <cstring>

#include "util/fatal.h"

namespace names {
namespace {

constexpr std::array<std::string_view, OPERATOR_COUNT> SPELLINGS = {
    "??",  "and", "or",  "xor", "nand", "nor", "xnor", "=",   "/=",  "<",   "<=",  ">",
    ">=",  "?=",  "?/=", "?<",  "?<=",  "?>",  "?>=",  "sll", "srl", "sla", "sra", "rol",
    "ror", "+",   "-",   "&",   "*",    "/",   "mod",  "rem", "**",  "abs", "not"};

constexpr std::array<std::string_view, PREDEFINED_ATTRIBUTE_COUNT> ATTRIBUTE_NAMES = {
    "base",    "left",          "right",         "high",          "low",        "ascending",   "image",
    "value",   "pos",           "val",           "succ",          "pred",       "leftof",      "rightof",
    "subtype", "range",         "reverse_range", "length",        "element",    "delayed",     "stable",
    "quiet",   "transaction",   "event",         "active",        "last_event", "last_active", "last_value",
    "driving", "driving_value", "simple_name",   "instance_name", "path_name",
};

char lower_ascii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool eq_ascii_folded(std::string_view a, std::string_view b) {
  for (std::size_t i = 0; i < a.size(); ++i)
    if (lower_ascii(a[i]) != lower_ascii(b[i])) return false;
  return true;
}

// 16 bytes at a time with ASCII letters folded; the last block overlaps the one before.
bool eq_ascii_folded_blocks(std::string_view a, std::string_view b) {
  constexpr std::size_t BLOCK = 16;
  if (a.size() < BLOCK) return eq_ascii_folded(a, b);
  auto block_equal = [&](std::size_t at) {
    unsigned char x[BLOCK];
    unsigned char y[BLOCK];
    std::memcpy(x, a.data() + at, BLOCK);
    std::memcpy(y, b.data() + at, BLOCK);
    unsigned char diff = 0;
    for (std::size_t i = 0; i < BLOCK; ++i) {
      unsigned char p = x[i] >= 'A' && x[i] <= 'Z' ? x[i] | 0x20 : x[i];
      unsigned char q = y[i] >= 'A' && y[i] <= 'Z' ? y[i] | 0x20 : y[i];
      diff |= p ^ q;
    }
    return diff == 0;
  };
  for (std::size_t at = 0; at + BLOCK <= a.size(); at += BLOCK)
    if (!block_equal(at)) return false;
  return block_equal(a.size() - BLOCK);
}

// Decodes the character at `at` (one or two bytes for identifier texts; any longer sequence is read
// whole) and advances past it.
char32_t next_char(std::string_view text, std::size_t& at) {
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  unsigned char first = byte(at);
  std::size_t length = first < 0x80 ? 1 : first >= 0xF0 ? 4 : first >= 0xE0 ? 3 : first >= 0xC0 ? 2 : 1;
  if (at + length > text.size()) length = 1;
  char32_t value = length == 1 ? first : first & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) value = (value << 6) | (byte(at + i) & 0x3F);
  at += length;
  return value;
}

char32_t fold_case(char32_t c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 192 && c <= 222 && c != 215)) return c + 32;
  return c;
}

bool is_letter(char32_t c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 192 && c <= 255 && c != 215 && c != 247);
}

}  // namespace

bool eq_ignore_case(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  if (eq_ascii_folded_blocks(a, b)) return true;
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < a.size() && j < b.size()) {
    char32_t x = next_char(a, i);
    char32_t y = next_char(b, j);
    if (x != y && fold_case(x) != fold_case(y)) return false;
  }
  return i == a.size() && j == b.size();
}

bool operator==(Identifier a, Identifier b) {
  if (a.extended_ != b.extended_) return false;
  return a.extended_ ? a.text() == b.text() : a.eq_ignore_case(b);
}

std::string Identifier::display() const {
  if (!extended_) return std::string(text());
  std::string out = "\\";
  for (char c : text()) {
    out.push_back(c);
    if (c == '\\') out.push_back('\\');
  }
  out.push_back('\\');
  return out;
}

std::size_t hash_value(Identifier id) {
  // FNV-1a over the characters, letters folded for basic identifiers.
  std::size_t hash = id.is_extended() ? 0x9e3779b97f4a7c15ull : 0xcbf29ce484222325ull;
  std::string_view text = id.text();
  for (std::size_t at = 0; at < text.size();) {
    char32_t c = next_char(text, at);
    if (!id.is_extended()) c = fold_case(c);
    hash = (hash ^ c) * 0x100000001b3ull;
  }
  return hash;
}

std::optional<OwnedIdentifier> OwnedIdentifier::from_archived_text(std::string_view text) {
  if (text.empty()) return std::nullopt;
  OwnedIdentifier result;
  if (text.size() >= 2 && text.front() == '\\' && text.back() == '\\') {
    std::string_view inner = text.substr(1, text.size() - 2);
    for (std::size_t at = 0; at < inner.size();) {
      std::size_t start = at;
      char32_t c = next_char(inner, at);
      if (c == '\\') {
        // A backslash inside must be doubled, and the pair is not the closing backslash.
        if (at >= inner.size() || inner[at] != '\\') return std::nullopt;
        ++at;
        result.text_.push_back('\\');
      } else if ((c >= 32 && c <= 126) || (c >= 160 && c <= 255)) {
        result.text_.append(inner.substr(start, at - start));
      } else {
        return std::nullopt;
      }
    }
    if (result.text_.empty()) return std::nullopt;
    result.extended_ = true;
    return result;
  }
  bool previous_underscore = false;
  for (std::size_t at = 0; at < text.size();) {
    bool first = at == 0;
    char32_t c = next_char(text, at);
    if (c == '_') {
      if (first || previous_underscore) return std::nullopt;
      previous_underscore = true;
    } else if (is_letter(c) || (!first && c >= '0' && c <= '9')) {
      previous_underscore = false;
    } else {
      return std::nullopt;
    }
  }
  if (previous_underscore) return std::nullopt;
  result.text_ = std::string(text);
  return result;
}

std::string_view spelling(Operator op) { return SPELLINGS[static_cast<std::size_t>(op)]; }

std::optional<Operator> operator_from_designator(std::string_view text) {
  auto is = [&](std::string_view word) { return eq_ascii_folded(text, word); };
  switch (text.size()) {
    case 1:
      switch (text[0]) {
        case '&':
          return Operator::Concat;
        case '*':
          return Operator::Times;
        case '+':
          return Operator::Plus;
        case '-':
          return Operator::Minus;
        case '/':
          return Operator::Divide;
        case '<':
          return Operator::Less;
        case '=':
          return Operator::Equal;
        case '>':
          return Operator::Greater;
        default:
          return std::nullopt;
      }
    case 2:
    case 3:
    case 4:
      for (std::size_t i = 0; i < SPELLINGS.size(); ++i)
        if (SPELLINGS[i].size() == text.size() && is(SPELLINGS[i])) return static_cast<Operator>(i);
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

OwnedDesignator OwnedDesignator::of(Identifier id) {
  OwnedDesignator d;
  d.kind_ = id.is_extended() ? Kind::Extended : Kind::Basic;
  d.text_ = std::string(id.text());
  return d;
}

OwnedDesignator OwnedDesignator::of_operator(Operator op) {
  OwnedDesignator d;
  d.kind_ = Kind::Operator;
  d.op_ = op;
  return d;
}

OwnedDesignator OwnedDesignator::of_character(char32_t character) {
  OwnedDesignator d;
  d.kind_ = Kind::Character;
  d.character_ = character;
  return d;
}

Identifier OwnedDesignator::identifier() const {
  return kind_ == Kind::Extended ? Identifier::extended(text_) : Identifier::basic(text_);
}

std::string OwnedDesignator::render(bool source) const {
  switch (kind_) {
    case Kind::Basic:
      return text_;
    case Kind::Extended:
      return source ? identifier().display() : text_;
    case Kind::Operator:
      return "\"" + std::string(spelling(op_)) + "\"";
    case Kind::Character: {
      std::string out = "'";
      util::append_utf8(out, character_);
      out.push_back('\'');
      return out;
    }
  }
  util::fatal("a designator is an identifier, an operator symbol or a character literal");
}

std::string OwnedDesignator::plain() const { return render(false); }
std::string OwnedDesignator::source_form() const { return render(true); }

bool operator==(const OwnedDesignator& a, const OwnedDesignator& b) {
  if (a.kind_ != b.kind_) return false;
  switch (a.kind_) {
    case OwnedDesignator::Kind::Basic:
    case OwnedDesignator::Kind::Extended:
      return a.identifier() == b.identifier();
    case OwnedDesignator::Kind::Operator:
      return a.op_ == b.op_;
    case OwnedDesignator::Kind::Character:
      return a.character_ == b.character_;
  }
  return false;
}

std::string_view predefined_attribute_name(std::uint8_t code) {
  TAVIK_ASSERT(code < PREDEFINED_ATTRIBUTE_COUNT, "a predefined attribute code is below 33");
  return ATTRIBUTE_NAMES[code];
}

std::uint8_t attribute_code(Identifier name) {
  if (name.is_extended()) return USER_ATTRIBUTE;
  std::string_view text = name.text();
  for (std::size_t i = 0; i < ATTRIBUTE_NAMES.size(); ++i)
    if (ATTRIBUTE_NAMES[i].size() == text.size() && eq_ascii_folded(text, ATTRIBUTE_NAMES[i]))
      return static_cast<std::uint8_t>(i);
  return USER_ATTRIBUTE;
}

Identifier attribute_name(std::uint8_t code, Identifier user_name) {
  return code == USER_ATTRIBUTE ? user_name : Identifier::basic(predefined_attribute_name(code));
}

}  // namespace names
