// The VHDL lexer: a one-pass state machine that cuts a text into lexemes, and its character and word tests.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "vhdl/lexer/lexeme.h"

namespace vhdl_lexer {

enum class LexerMode : std::uint8_t {
  Normal,
  StringBody,
  ExtendedIdentifierBody,
  CharacterLiteralBody,
  CharacterLiteralClose,
  LineComment,
  BlockComment,
  DirectiveName,
  DirectiveExtendedIdentifier,
  DirectiveRest,
  BasedBody,
  Exponent,
  ProtectedEnvelope,
};

// Produces the lexemes of a text one at a time. Never fails: every byte lands in some lexeme.
// The text must outlive the lexer.
class Lexer {
 public:
  explicit Lexer(std::string_view text);

  // The next lexeme, or nothing at the end of the text.
  std::optional<Lexeme> next();

 private:
  struct Cut {
    LexemeKind kind;
    std::uint32_t length;  // 0: no lexeme, the mode changed
  };
  Cut normal();
  Cut string_body();
  Cut extended_identifier_body(LexerMode after_end);
  Cut line_comment();
  Cut block_comment();
  Cut directive_name();
  Cut directive_rest();
  Cut based_body();
  Cut protected_envelope();
  Lexeme emit(LexemeKind kind, std::uint32_t length);
  // The next lexeme into `out`; false at the end of the text. next() and lex_all share it.
  bool advance(Lexeme& out);

  friend class Document;
  // Lexes the rest of the text into the arrays of the lexemes' starts and kinds, the starts followed by the
  // text's size. The lexer's own fields are not aliased by the arrays (so they may stay in registers).
  // Returns how many of the lexemes are neither white space nor line breaks.
  std::size_t lex_all(std::vector<std::uint32_t>& starts, std::vector<LexemeKind>& kinds);

  std::string_view text_;
  std::uint64_t offset_ = 0;
  LexemeKind previous_ = LexemeKind::Whitespace;
  LexerMode mode_ = LexerMode::Normal;
  bool tick_allowed_ = false;
  char based_close_ = '#';  // the delimiter that ends the based literal being read: '#', or ':' for "16:FF:"
  bool protect_seen_ = false;
};

// The result of the word rule.
struct WordScan {
  LexemeKind kind;
  std::uint32_t length;
  bool tick_allowed;  // an apostrophe right after the word is the attribute tick
};

// Cuts the word at the start of a text (which must start with an identifier character) and classifies it.
// in_code: base specifiers before a quotation mark are recognised; check_specials clear: always Identifier.
WordScan scan_word(std::string_view text, bool in_code, bool check_specials);

// The reserved-word kind of a word (ASCII case ignored), or Identifier.
LexemeKind keyword_kind(std::string_view word);

// Equal lengths, ASCII letter case ignored.
bool eq_ignore_ascii_case(std::string_view a, std::string_view b);
// After leading blanks (space, tab, no-break space), the text begins with the word, not followed by an
// identifier character.
bool starts_with_word(std::string_view text, std::string_view word);
// The rest of the text after the prefix (ASCII case ignored), or nothing.
std::optional<std::string_view> strip_prefix_ignore_case(std::string_view text, std::string_view prefix);

// Byte length of the UTF-8 character at the start of a non-empty text; 1 for a malformed sequence.
std::uint32_t char_length(std::string_view text);
// Length of the identifier character (letter, digit, "_") at the start of the text, 0 when there is none.
std::uint32_t extended_digit_length(std::string_view text);
bool is_extended_digit(char32_t c);
// U+0009-U+000D, U+0020, U+0085, U+00A0 and the other Unicode white-space characters.
bool is_unicode_whitespace(char32_t c);
// The text without Unicode white space at its ends.
std::string_view trim_unicode_whitespace(std::string_view text);
std::string_view trim_unicode_whitespace_end(std::string_view text);

}  // namespace vhdl_lexer
