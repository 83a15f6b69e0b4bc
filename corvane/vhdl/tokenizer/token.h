// Tokens: the 16-byte records the parser reads, tool directives, and the tokenizer's output arrays.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "source/file.h"
#include "vhdl/ast/diagnostic.h"
#include "vhdl/parser/token_kind.h"

namespace vhdl_tokenizer {

inline constexpr std::uint8_t ABSENT_OFFSET = 255;

// Bit-string base codes (Token::b3 of a bit string literal).
enum class BitStringBase : std::uint8_t { B = 0, O, X, UB, UO, UX, SB, SO, SX, D };

// Byte fields hold lexeme offsets relative to the token's first lexeme (255: absent) or flags.
//   kind 0 string literal:   b1 first content offset (1); w1 content count, w2 first lexeme, w3 lexeme count
//   kind 1 character literal: b1 character offset (1); w1 first lexeme, w2 lexeme count (3)
//   fixed spellings:         w1 the lexeme
//   kind 6 identifier:       b1 content offset (0 basic, 1 extended), b2 extended flag;
//                            w1 first lexeme, w2 lexeme count, w3 content count
//   kind 7 abstract literal: b1 base digits offset (255: decimal), b2 integer digits, b3 fraction (or 255);
//                            w1 low byte exponent digits offset (or 255), second byte 1 for a negative
//                            exponent; w2 first lexeme, w3 lexeme count
//   kind 8 bit string:       b1 length digits offset (or 255), b2 first content offset, b3 BitStringBase;
//                            w1 first lexeme, w2 lexeme count, w3 content count
//   kind 157 invalid:        w1 first lexeme, w2 lexeme count
struct Token {
  vhdl_parser::TokenKind kind = vhdl_parser::TokenKind::Invalid;
  std::uint8_t b1 = 0;
  std::uint8_t b2 = 0;
  std::uint8_t b3 = 0;
  std::uint32_t w1 = 0;
  std::uint32_t w2 = 0;
  std::uint32_t w3 = 0;

  struct LexemeRange {
    std::uint32_t first;
    std::uint32_t count;
  };
  LexemeRange lexeme_range() const;

  std::uint8_t exponent_offset() const { return static_cast<std::uint8_t>(w1 & 0xFF); }
  bool exponent_negative() const { return ((w1 >> 8) & 0xFF) == 1; }

  friend bool operator==(const Token&, const Token&) = default;
};
static_assert(sizeof(Token) == 16, "tokens are 16 bytes");

// A tool directive: a grave accent, a name and the rest of its line.
struct ToolDirective {
  std::string name;  // as written (an extended name keeps its backslashes)
  std::string text;  // the rest of the line, white space removed at both ends
  source::file::Span span;
};

// What the tokenizer produces, each array exactly sized.
struct TokenizerOutput {
  std::vector<Token> tokens;
  std::vector<source::file::Span> spans;  // parallel to tokens
  std::vector<ToolDirective> directives;
  std::vector<vhdl_diagnostic::Diagnostic> diagnostics;  // in text order
};

}  // namespace vhdl_tokenizer
