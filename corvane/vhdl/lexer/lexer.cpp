#include "vhdl/lexer/lexer.h"

#include <array>
#include <cctype>
#include <cstring>

#include "util/capacity.h"
#include "util/fatal.h"

namespace vhdl_lexer {
namespace {

using K = LexemeKind;

constexpr std::uint8_t byte_at(std::string_view s, std::size_t i) { return static_cast<std::uint8_t>(s[i]); }

constexpr bool is_ascii_letter(std::uint8_t c) { return (c | 0x20) >= 'a' && (c | 0x20) <= 'z'; }
constexpr bool is_digit(std::uint8_t c) { return c >= '0' && c <= '9'; }
constexpr std::uint8_t ascii_lower(std::uint8_t c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<std::uint8_t>(c | 0x20) : c;
}

// Byte classes of the hot loops.
enum : std::uint8_t {
  WORD_BYTE = 1,    // ASCII letter, digit or "_"
  LETTER_BYTE = 8,  // ASCII letter
  DIGITS_BYTE = 2,  // digit or "_"
  SPACE_BYTE = 4,   // tab, vertical tab, form feed, space
};

constexpr std::array<std::uint8_t, 256> make_classes() {
  std::array<std::uint8_t, 256> t{};
  for (int c = 0; c < 256; ++c) {
    auto b = static_cast<std::uint8_t>(c);
    if (is_ascii_letter(b) || is_digit(b) || b == '_') t[c] |= WORD_BYTE;
    if (is_digit(b) || b == '_') t[c] |= DIGITS_BYTE;
    if (is_ascii_letter(b)) t[c] |= LETTER_BYTE;
    if (b == '\t' || b == 0x0B || b == 0x0C || b == ' ') t[c] |= SPACE_BYTE;
  }
  return t;
}

constexpr std::array<std::uint8_t, 256> CLASSES = make_classes();

constexpr std::array<std::uint8_t, 256> make_lower() {
  std::array<std::uint8_t, 256> t{};
  for (int c = 0; c < 256; ++c) t[c] = ascii_lower(static_cast<std::uint8_t>(c));
  return t;
}

constexpr std::array<std::uint8_t, 256> LOWER = make_lower();

// Latin-1 letter encoded as C3 xx (U+00C0-U+00FF without U+00D7 and U+00F7).
constexpr bool is_latin1_letter_pair(std::uint8_t lead, std::uint8_t next) {
  return lead == 0xC3 && next >= 0x80 && next <= 0xBF && next != 0x97 && next != 0xB7;
}

// Length of the letter at i, 0 when there is none.
std::uint32_t letter_length(std::string_view s, std::size_t i) {
  std::uint8_t c = byte_at(s, i);
  if (is_ascii_letter(c)) return 1;
  if (i + 1 < s.size() && is_latin1_letter_pair(c, byte_at(s, i + 1))) return 2;
  return 0;
}

std::uint32_t word_char_length(std::string_view s, std::size_t i) {
  std::uint8_t c = byte_at(s, i);
  if (c < 0x80) return (is_ascii_letter(c) || is_digit(c) || c == '_') ? 1 : 0;
  if (i + 1 < s.size() && is_latin1_letter_pair(c, byte_at(s, i + 1))) return 2;
  return 0;
}

// Graphic character at i (U+0020-U+007E, U+00A0-U+00FF): its length, else 0.
std::uint32_t graphic_length(std::string_view s, std::size_t i) {
  std::uint8_t c = byte_at(s, i);
  if (c >= 0x20 && c <= 0x7E) return 1;
  if (i + 1 < s.size()) {
    std::uint8_t n = byte_at(s, i + 1);
    if ((c == 0xC2 && n >= 0xA0 && n <= 0xBF) || (c == 0xC3 && n >= 0x80 && n <= 0xBF)) return 2;
  }
  return 0;
}

// Control character at i (U+0000-U+001F, U+007F-U+009F).
bool is_control_at(std::string_view s, std::size_t i) {
  std::uint8_t c = byte_at(s, i);
  if (c < 0x20 || c == 0x7F) return true;
  return c == 0xC2 && i + 1 < s.size() && byte_at(s, i + 1) >= 0x80 && byte_at(s, i + 1) <= 0x9F;
}

// Blank (space, tab, no-break space) at i: its length, else 0.
std::uint32_t blank_length(std::string_view s, std::size_t i) {
  std::uint8_t c = byte_at(s, i);
  if (c == ' ' || c == '\t') return 1;
  if (c == 0xC2 && i + 1 < s.size() && byte_at(s, i + 1) == 0xA0) return 2;
  return 0;
}

// White space of the Normal rule (tab, vertical tab, form feed, space, no-break space): its length, else 0.
std::uint32_t whitespace_length(std::string_view s, std::size_t i) {
  std::uint8_t c = byte_at(s, i);
  if (c == '\t' || c == 0x0B || c == 0x0C || c == ' ') return 1;
  if (c == 0xC2 && i + 1 < s.size() && byte_at(s, i + 1) == 0xA0) return 2;
  return 0;
}

constexpr bool is_line_end(std::uint8_t c) { return c >= 0x0A && c <= 0x0D; }

// Index of the first LF, VT, FF or CR at or after i, or the text length. Eight bytes at a time while
// none is below 0x20.
std::size_t find_line_end(std::string_view s, std::size_t i) {
  constexpr std::uint64_t ONES = 0x0101010101010101ull;
  constexpr std::uint64_t HIGHS = 0x8080808080808080ull;
  while (i + 8 <= s.size()) {
    std::uint64_t block;
    std::memcpy(&block, s.data() + i, 8);
    if (((block - ONES * 0x20) & ~block & HIGHS) != 0) break;
    i += 8;
  }
  while (i < s.size() && !is_line_end(byte_at(s, i))) ++i;
  return i;
}

std::size_t skip_blanks(std::string_view s, std::size_t i) {
  while (i < s.size()) {
    std::uint32_t n = blank_length(s, i);
    if (n == 0) break;
    i += n;
  }
  return i;
}

std::uint32_t narrow(std::size_t length) {
  TAVIK_ASSERT(length <= 0xFFFFFFFFu, "A single lexeme may not exceed 4 GiB.");
  return static_cast<std::uint32_t>(length);
}

// Reserved words grouped by length (2 to 18) and first letter.
struct Word {
  std::string_view text;
  LexemeKind kind;
};

constexpr std::array<Word, 115> RESERVED = {{
#define X(name, spelling) {spelling, LexemeKind::name},
    VHDL_RESERVED_WORDS(X)
#undef X
}};

// Open-addressing table of the reserved words, hashed on length, first, second and last letters (lower case).
constexpr std::size_t WORD_SLOTS = 512;
constexpr std::uint8_t EMPTY_SLOT = 0xFF;

constexpr std::size_t word_hash(std::size_t len, std::uint8_t first, std::uint8_t second, std::uint8_t last) {
  return (len * 97 + first * 31 + second * 7 + last * 3) & (WORD_SLOTS - 1);
}

struct WordTable {
  std::array<std::uint8_t, WORD_SLOTS> slot{};  // index into RESERVED or EMPTY_SLOT
};

constexpr WordTable make_word_table() {
  WordTable t;
  for (auto& s : t.slot) s = EMPTY_SLOT;
  for (std::size_t w = 0; w < RESERVED.size(); ++w) {
    std::string_view text = RESERVED[w].text;
    std::size_t h = word_hash(text.size(), static_cast<std::uint8_t>(text[0]),
                              static_cast<std::uint8_t>(text[1]), static_cast<std::uint8_t>(text.back()));
    while (t.slot[h] != EMPTY_SLOT) h = (h + 1) & (WORD_SLOTS - 1);
    t.slot[h] = static_cast<std::uint8_t>(w);
  }
  return t;
}

constexpr WordTable WORDS = make_word_table();

[[gnu::always_inline]] inline LexemeKind keyword_of(std::string_view word) {
  std::size_t len = word.size();
  if (len < 2 || len > 18) return K::Identifier;
  std::size_t h =
      word_hash(len, LOWER[byte_at(word, 0)], LOWER[byte_at(word, 1)], LOWER[byte_at(word, len - 1)]);
  for (;; h = (h + 1) & (WORD_SLOTS - 1)) {
    std::uint8_t w = WORDS.slot[h];
    if (w == EMPTY_SLOT) return K::Identifier;
    std::string_view text = RESERVED[w].text;
    if (text.size() != len) continue;
    std::size_t j = 0;
    while (j < len && LOWER[byte_at(word, j)] == static_cast<std::uint8_t>(text[j])) ++j;
    if (j == len) return RESERVED[w].kind;
  }
}

// scan_word on the text from offset `at`.
[[gnu::always_inline]] inline WordScan scan_word_at(std::string_view whole, std::size_t at, bool in_code,
                                                    bool check_specials) {
  std::string_view text(whole.data() + at, whole.size() - at);
  std::size_t i = 0;
  while (i < text.size()) {
    std::uint8_t c = byte_at(text, i);
    if (CLASSES[c] & WORD_BYTE) {
      ++i;
    } else if (c >= 0x80 && i + 1 < text.size() && is_latin1_letter_pair(c, byte_at(text, i + 1))) {
      i += 2;
    } else {
      break;
    }
  }
  std::uint32_t length = narrow(i);
  if (!check_specials) return {K::Identifier, length, true};
  std::string_view word(text.data(), i);
  if (in_code && i < text.size() && text[i] == '"' && i <= 2) {
    std::uint8_t a = ascii_lower(byte_at(word, 0));
    if (i == 1) {
      switch (a) {
        case 'b':
          return {K::BaseB, length, false};
        case 'o':
          return {K::BaseO, length, false};
        case 'x':
          return {K::BaseX, length, false};
        case 'd':
          return {K::BaseD, length, false};
        default:
          break;
      }
    } else if (a == 'u' || a == 's') {
      std::uint8_t b = ascii_lower(byte_at(word, 1));
      int base = b == 'b' ? 0 : b == 'o' ? 1 : b == 'x' ? 2 : -1;
      if (base >= 0) {
        int first = a == 'u' ? static_cast<int>(K::BaseUB) : static_cast<int>(K::BaseSB);
        return {static_cast<LexemeKind>(first + base), length, false};
      }
    }
  }
  LexemeKind kind = keyword_of(word);
  return {kind, length, kind == K::Identifier || kind == K::All};
}

}  // namespace

bool eq_ignore_ascii_case(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (ascii_lower(byte_at(a, i)) != ascii_lower(byte_at(b, i))) return false;
  return true;
}

LexemeKind keyword_kind(std::string_view word) { return keyword_of(word); }

bool starts_with_word(std::string_view text, std::string_view word) {
  std::size_t i = skip_blanks(text, 0);
  if (text.size() - i < word.size()) return false;
  if (!eq_ignore_ascii_case(text.substr(i, word.size()), word)) return false;
  std::size_t after = i + word.size();
  return after >= text.size() || word_char_length(text, after) == 0;
}

std::optional<std::string_view> strip_prefix_ignore_case(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size() || !eq_ignore_ascii_case(text.substr(0, prefix.size()), prefix))
    return std::nullopt;
  return text.substr(prefix.size());
}

std::uint32_t char_length(std::string_view text) {
  std::uint8_t c = byte_at(text, 0);
  std::uint32_t n = c < 0x80 ? 1 : c < 0xC2 ? 0 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : c < 0xF5 ? 4 : 0;
  if (n <= 1 || n > text.size()) return 1;
  for (std::uint32_t i = 1; i < n; ++i)
    if ((byte_at(text, i) & 0xC0) != 0x80) return 1;
  return n;
}

std::uint32_t extended_digit_length(std::string_view text) {
  return text.empty() ? 0 : word_char_length(text, 0);
}

bool is_extended_digit(char32_t c) {
  return (c < 0x80 && (is_ascii_letter(static_cast<std::uint8_t>(c)) ||
                       is_digit(static_cast<std::uint8_t>(c)) || c == '_')) ||
         (c >= 0xC0 && c <= 0xFF && c != 0xD7 && c != 0xF7);
}

bool is_unicode_whitespace(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
         c == 0x3000;
}

namespace {

// The character ending at `end` (exclusive), decoded, with its length; U+FFFD for malformed bytes.
std::pair<char32_t, std::uint32_t> decode_at(std::string_view s, std::size_t i) {
  std::uint32_t n = char_length(s.substr(i));
  std::uint8_t c = byte_at(s, i);
  if (n == 1) return {c < 0x80 ? c : 0xFFFD, 1};
  char32_t v = c & (0x7F >> n);
  for (std::uint32_t k = 1; k < n; ++k) v = (v << 6) | (byte_at(s, i + k) & 0x3F);
  return {v, n};
}

}  // namespace

std::string_view trim_unicode_whitespace_end(std::string_view text) {
  std::size_t end = text.size();
  while (end > 0) {
    std::size_t start = end - 1;
    while (start > 0 && (byte_at(text, start) & 0xC0) == 0x80 && end - start < 4) --start;
    auto [c, n] = decode_at(text, start);
    if (start + n != end || !is_unicode_whitespace(c)) break;
    end = start;
  }
  return text.substr(0, end);
}

std::string_view trim_unicode_whitespace(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    auto [c, n] = decode_at(text, i);
    if (!is_unicode_whitespace(c)) break;
    i += n;
  }
  return trim_unicode_whitespace_end(text.substr(i));
}

WordScan scan_word(std::string_view text, bool in_code, bool check_specials) {
  return scan_word_at(text, 0, in_code, check_specials);
}

Lexer::Lexer(std::string_view text) : text_(text) {
  TAVIK_ASSERT(text.size() <= 0xFFFFFFFFu, "lexed texts are smaller than 4 GiB");
}

std::optional<Lexeme> Lexer::next() {
  Lexeme lexeme;
  if (!advance(lexeme)) return std::nullopt;
  return lexeme;
}

std::size_t Lexer::lex_all(std::vector<std::uint32_t>& starts, std::vector<LexemeKind>& kinds) {
  const std::size_t size = text_.size();
  // Enough for one lexeme per two bytes, which ordinary code stays well under; pages never written are never
  // touched, so the unused part costs address space only. Denser text grows at the density seen so far.
  starts.reserve(util::initial_capacity(size / 2 + 64));
  kinds.reserve(starts.capacity());
  // Lexemes are never empty and the text is under 4 GiB, so their count fits a LexemeIndex.
  Lexeme lexeme;
  std::size_t count = 0;
  std::size_t capacity = starts.capacity();
  std::size_t layout = 0;
  while (advance(lexeme)) {
    if (count == capacity) {
      util::reserve_by_density(starts, offset_, size, size + 1);
      kinds.reserve(starts.capacity());
      capacity = starts.capacity();
    }
    starts.push_back(lexeme.offset);
    kinds.push_back(lexeme.kind);
    ++count;
    layout += lexeme.kind <= LexemeKind::LineBreak;
  }
  starts.push_back(static_cast<std::uint32_t>(size));
  util::trim_capacity(starts);
  util::trim_capacity(kinds);
  return count - layout;
}

[[gnu::always_inline]] inline bool Lexer::advance(Lexeme& out) {
  for (;;) {
    if (offset_ >= text_.size()) {
      mode_ = LexerMode::Normal;
      return false;
    }
    Cut cut{K::Whitespace, 0};
    if (mode_ == LexerMode::Normal) {  // by far the commonest mode
      cut = normal();
      if (cut.length != 0) {
        out = emit(cut.kind, cut.length);
        return true;
      }
      continue;
    }
    switch (mode_) {
      case LexerMode::Normal:
        cut = normal();
        break;
      case LexerMode::StringBody:
        cut = string_body();
        break;
      case LexerMode::ExtendedIdentifierBody:
        cut = extended_identifier_body(LexerMode::Normal);
        break;
      case LexerMode::DirectiveExtendedIdentifier:
        cut = extended_identifier_body(LexerMode::DirectiveRest);
        break;
      case LexerMode::CharacterLiteralBody: {
        std::uint32_t n = graphic_length(text_, offset_);
        mode_ = n ? LexerMode::CharacterLiteralClose : LexerMode::Normal;
        cut = {K::CharacterLiteralCharacter, n};
        break;
      }
      case LexerMode::CharacterLiteralClose:
        mode_ = LexerMode::Normal;
        if (text_[offset_] == '\'') {
          tick_allowed_ = true;
          cut = {K::CharacterLiteralEnd, 1};
        } else {
          tick_allowed_ = false;
        }
        break;
      case LexerMode::LineComment:
        cut = line_comment();
        break;
      case LexerMode::BlockComment:
        cut = block_comment();
        break;
      case LexerMode::DirectiveName:
        cut = directive_name();
        break;
      case LexerMode::DirectiveRest:
        cut = directive_rest();
        break;
      case LexerMode::BasedBody:
        cut = based_body();
        break;
      case LexerMode::Exponent:
        mode_ = LexerMode::Normal;
        tick_allowed_ = false;
        cut = {K::ExponentMarker, 1};
        break;
      case LexerMode::ProtectedEnvelope:
        cut = protected_envelope();
        break;
    }
    if (cut.length != 0) {
      out = emit(cut.kind, cut.length);
      return true;
    }
  }
}

[[gnu::always_inline]] inline Lexeme Lexer::emit(LexemeKind kind, std::uint32_t length) {
  Lexeme lexeme{static_cast<std::uint32_t>(offset_), length, kind};
  offset_ += length;
  previous_ = kind;
  return lexeme;
}

namespace {

// Whether the colon at `i`, right after the digits of a base, opens a based literal written with colons
// for both sharps (`16:FF:`, `2:1.1:E2`): extended digits, an optional point and digits, then a colon.
bool colon_based_literal(std::string_view s, std::size_t i) {
  std::size_t j = i + 1;
  auto digits = [&] {
    std::size_t from = j;
    while (j < s.size() && (std::isalnum(static_cast<unsigned char>(s[j])) || s[j] == '_')) ++j;
    return j > from;
  };
  if (!digits()) return false;
  if (j < s.size() && s[j] == '.') {
    ++j;
    if (!digits()) return false;
  }
  return j < s.size() && s[j] == ':' && (j + 1 >= s.size() || s[j + 1] != '=');
}

}  // namespace

[[gnu::always_inline]] inline Lexer::Cut Lexer::normal() {
  std::string_view s = text_;
  std::size_t i = offset_;
  std::uint8_t c = byte_at(s, i);
  auto at = [&](std::size_t k) -> std::uint8_t { return i + k < s.size() ? byte_at(s, i + k) : 0; };
  auto cleared = [&](LexemeKind kind, std::uint32_t length) {
    tick_allowed_ = false;
    return Cut{kind, length};
  };
  if (CLASSES[c] & LETTER_BYTE) {  // the commonest case first
    WordScan w = scan_word_at(s, i, true, previous_ != K::Tick);
    tick_allowed_ = w.tick_allowed;
    return {w.kind, w.length};
  }
  // Then white space and line feeds, together four lexemes in ten: plain branches before the switch.
  if (CLASSES[c] & SPACE_BYTE) {
    std::size_t j = i + 1;
    while (j < s.size() && (CLASSES[byte_at(s, j)] & SPACE_BYTE)) ++j;
    if (j < s.size() && byte_at(s, j) == 0xC2) {  // a no-break space may continue the run
      while (j < s.size()) {
        std::uint32_t n = whitespace_length(s, j);
        if (n == 0) break;
        j += n;
      }
    }
    return {K::Whitespace, narrow(j - i)};
  }
  if (c == '\n') return {K::LineBreak, 1};
  switch (c) {
    case '\r':
      return {K::LineBreak, at(1) == '\n' ? 2u : 1u};
    case '"':
      mode_ = LexerMode::StringBody;
      return cleared(K::StringStart, 1);
    case '#':
      mode_ = LexerMode::BasedBody;
      based_close_ = '#';
      return cleared(K::BasedLiteralStart, 1);
    case '\'': {
      if (!tick_allowed_ && i + 1 < s.size()) {
        std::uint32_t g = graphic_length(s, i + 1);
        if (g != 0 && i + 1 + g < s.size() && s[i + 1 + g] == '\'') {
          mode_ = LexerMode::CharacterLiteralBody;
          return cleared(K::CharacterLiteralStart, 1);
        }
      }
      return cleared(K::Tick, 1);
    }
    case '(':
      return cleared(K::LeftParenthesis, 1);
    case '[':
      return cleared(K::LeftBracket, 1);
    case '&':
      return cleared(K::Ampersand, 1);
    case '+':
      return cleared(K::Plus, 1);
    case ',':
      return cleared(K::Comma, 1);
    case '.':
      return cleared(K::Dot, 1);
    case ';':
      return cleared(K::Semicolon, 1);
    case '@':
      return cleared(K::At, 1);
    case '^':
      return cleared(K::Caret, 1);
    case '|':
      return cleared(K::Bar, 1);
    case ')':
      tick_allowed_ = true;
      return {K::RightParenthesis, 1};
    case ']':
      tick_allowed_ = true;
      return {K::RightBracket, 1};
    case '*':
      return at(1) == '*' ? cleared(K::DoubleStar, 2) : cleared(K::Star, 1);
    case '-':
      if (at(1) == '-') {
        mode_ = LexerMode::LineComment;
        return {K::LineCommentStart, 2};
      }
      return cleared(K::Minus, 1);
    case '/':
      if (at(1) == '*') {
        mode_ = LexerMode::BlockComment;
        return {K::BlockCommentStart, 2};
      }
      return at(1) == '=' ? cleared(K::NotEqual, 2) : cleared(K::Slash, 1);
    case ':':
      if (at(1) == '=') return cleared(K::VariableAssign, 2);
      if (previous_ == K::DecimalDigits && colon_based_literal(s, i)) {
        mode_ = LexerMode::BasedBody;
        based_close_ = ':';
        return cleared(K::BasedLiteralStart, 1);
      }
      return cleared(K::Colon, 1);
    case '<':
      switch (at(1)) {
        case '=':
          return cleared(K::LessEqual, 2);
        case '>':
          return cleared(K::Box, 2);
        case '<':
          return cleared(K::DoubleLess, 2);
        default:
          return cleared(K::Less, 1);
      }
    case '=':
      return at(1) == '>' ? cleared(K::Arrow, 2) : cleared(K::Equal, 1);
    case '>':
      if (at(1) == '=') return cleared(K::GreaterEqual, 2);
      if (at(1) == '>') {
        tick_allowed_ = true;
        return {K::DoubleGreater, 2};
      }
      return cleared(K::Greater, 1);
    case '?':
      if (at(1) == '/' && at(2) == '=') return cleared(K::MatchNotEqual, 3);
      if (at(1) == '<' && at(2) == '=') return cleared(K::MatchLessEqual, 3);
      if (at(1) == '>' && at(2) == '=') return cleared(K::MatchGreaterEqual, 3);
      switch (at(1)) {
        case '?':
          return cleared(K::Condition, 2);
        case '=':
          return cleared(K::MatchEqual, 2);
        case '<':
          return cleared(K::MatchLess, 2);
        case '>':
          return cleared(K::MatchGreater, 2);
        default:
          return cleared(K::Question, 1);
      }
    case '\\':
      mode_ = LexerMode::ExtendedIdentifierBody;
      return cleared(K::ExtendedIdentifierStart, 1);
    case '`':
      mode_ = LexerMode::DirectiveName;
      return {K::ToolDirectiveStart, 1};
    default:
      break;
  }
  if (is_digit(c)) {
    std::size_t j = i + 1;
    while (j < s.size() && (CLASSES[byte_at(s, j)] & DIGITS_BYTE)) ++j;
    if (j < s.size() && (s[j] | 0x20) == 'e') mode_ = LexerMode::Exponent;
    return cleared(K::DecimalDigits, narrow(j - i));
  }
  if (letter_length(s, i) != 0) {
    WordScan w = scan_word_at(s, i, true, previous_ != K::Tick);
    tick_allowed_ = w.tick_allowed;
    return {w.kind, w.length};
  }
  if (std::uint32_t n = whitespace_length(s, i)) {  // no-break space
    std::size_t j = i + n;
    while (j < s.size() && (n = whitespace_length(s, j)) != 0) j += n;
    return {K::Whitespace, narrow(j - i)};
  }
  // A byte order mark that starts the text only says that it is UTF-8.
  if (i == 0 && s.starts_with("\xEF\xBB\xBF")) return {K::Whitespace, 3};
  return cleared(K::InvalidCharacter, char_length(s.substr(i)));
}

Lexer::Cut Lexer::string_body() {
  std::string_view s = text_;
  std::size_t i = offset_;
  if (s[i] == '"') {
    if (i + 1 < s.size() && s[i + 1] == '"') return {K::DoubledQuote, 2};
    mode_ = LexerMode::Normal;
    tick_allowed_ = true;
    return {K::StringEnd, 1};
  }
  std::size_t j = i;
  while (j < s.size() && s[j] != '"' && !is_control_at(s, j)) ++j;
  if (j == i) {
    mode_ = LexerMode::Normal;
    tick_allowed_ = false;
    return {K::StringText, 0};
  }
  return {K::StringText, narrow(j - i)};
}

Lexer::Cut Lexer::extended_identifier_body(LexerMode after_end) {
  std::string_view s = text_;
  std::size_t i = offset_;
  bool directive = after_end == LexerMode::DirectiveRest;
  if (s[i] == '\\') {
    if (i + 1 < s.size() && s[i + 1] == '\\') return {K::DoubledBackslash, 2};
    mode_ = after_end;
    if (!directive) tick_allowed_ = true;
    return {K::ExtendedIdentifierEnd, 1};
  }
  std::size_t j = i;
  while (j < s.size() && s[j] != '\\' && !is_control_at(s, j)) ++j;
  if (j == i) {
    mode_ = after_end;
    if (!directive) tick_allowed_ = false;
    return {K::ExtendedIdentifierText, 0};
  }
  return {K::ExtendedIdentifierText, narrow(j - i)};
}

Lexer::Cut Lexer::line_comment() {
  mode_ = LexerMode::Normal;
  std::size_t end = find_line_end(text_, offset_);
  return {K::LineCommentText, narrow(end - offset_)};
}

Lexer::Cut Lexer::block_comment() {
  std::string_view s = text_;
  std::size_t i = offset_;
  if (s[i] == '*' && i + 1 < s.size() && s[i + 1] == '/') {
    mode_ = LexerMode::Normal;
    return {K::BlockCommentEnd, 2};
  }
  if (s[i] == '\n') return {K::LineBreak, 1};
  if (s[i] == '\r') return {K::LineBreak, (i + 1 < s.size() && s[i + 1] == '\n') ? 2u : 1u};
  std::size_t j = i;
  while (j < s.size()) {
    char c = s[j];
    if (c == '\n' || c == '\r' || (c == '*' && j + 1 < s.size() && s[j + 1] == '/')) break;
    ++j;
  }
  return {K::BlockCommentText, narrow(j - i)};
}

Lexer::Cut Lexer::directive_name() {
  std::string_view s = text_;
  std::size_t i = offset_;
  if (s[i] == '\\') {
    mode_ = LexerMode::DirectiveExtendedIdentifier;
    return {K::ExtendedIdentifierStart, 1};
  }
  mode_ = LexerMode::DirectiveRest;
  if (word_char_length(s, i) == 0) {
    protect_seen_ = false;
    return {K::Identifier, 0};
  }
  WordScan w = scan_word(s.substr(i), false, true);
  protect_seen_ = eq_ignore_ascii_case(s.substr(i, w.length), "protect");
  return {w.kind, w.length};
}

Lexer::Cut Lexer::directive_rest() {
  std::size_t end = find_line_end(text_, offset_);
  std::string_view rest = text_.substr(offset_, end - offset_);
  mode_ = (protect_seen_ && starts_with_word(rest, "begin_protected")) ? LexerMode::ProtectedEnvelope
                                                                       : LexerMode::Normal;
  protect_seen_ = false;
  return {K::ToolDirectiveText, narrow(rest.size())};
}

Lexer::Cut Lexer::based_body() {
  std::string_view s = text_;
  std::size_t i = offset_;
  tick_allowed_ = false;
  if (s[i] == based_close_) {
    mode_ = (i + 1 < s.size() && (s[i + 1] | 0x20) == 'e') ? LexerMode::Exponent : LexerMode::Normal;
    return {K::BasedLiteralEnd, 1};
  }
  if (s[i] == '.') return {K::Dot, 1};
  std::size_t j = i;
  while (j < s.size()) {
    std::uint32_t n = word_char_length(s, j);
    if (n == 0) break;
    j += n;
  }
  if (j == i) mode_ = LexerMode::Normal;
  return {K::BasedDigits, narrow(j - i)};
}

Lexer::Cut Lexer::protected_envelope() {
  std::string_view s = text_;
  std::size_t line = offset_;
  std::size_t end = s.size();
  for (;;) {
    std::size_t i = skip_blanks(s, line);
    if (i < s.size() && s[i] == '`') {
      std::optional<std::string_view> rest = strip_prefix_ignore_case(s.substr(i + 1), "protect");
      if (rest && starts_with_word(*rest, "end_protected")) {
        end = i;
        break;
      }
    }
    std::size_t next = find_line_end(s, line);
    if (next >= s.size()) break;
    line = next + 1;
  }
  mode_ = LexerMode::Normal;
  return {K::ProtectedEnvelope, narrow(end - offset_)};
}

}  // namespace vhdl_lexer
