// Lexemes: the kinds and records of the lossless partition of a VHDL text.
#pragma once

#include <cstdint>

#include "vhdl/lexer/vocabulary.h"

namespace vhdl_lexer {

// Index into a document's lexeme array.
using LexemeIndex = std::uint32_t;

// One byte, 0 to 189. Kinds 24-27 are token kinds 2-5 plus 22; kinds 41-188 are token kinds 9-156 plus 32.
enum class LexemeKind : std::uint8_t {
  Whitespace = 0,
  LineBreak,
  LineCommentStart,
  LineCommentText,
  BlockCommentStart,
  BlockCommentText,
  BlockCommentEnd,
  StringStart,
  DoubledQuote,
  StringText,
  StringEnd,
  CharacterLiteralStart,
  CharacterLiteralCharacter,
  CharacterLiteralEnd,
  ExtendedIdentifierStart,
  DoubledBackslash,
  ExtendedIdentifierText,
  ExtendedIdentifierEnd,
  BasedLiteralStart,
  BasedDigits,
  BasedLiteralEnd,
  ToolDirectiveStart,
  ToolDirectiveText,
  ProtectedEnvelope,
  LeftParenthesis,
  RightParenthesis,
  LeftBracket,
  RightBracket,
  Identifier,
  DecimalDigits,
  ExponentMarker,
  BaseB,
  BaseO,
  BaseX,
  BaseUB,
  BaseUO,
  BaseUX,
  BaseSB,
  BaseSO,
  BaseSX,
  BaseD,
#define X(name, spelling) name,
  VHDL_DELIMITERS(X) VHDL_RESERVED_WORDS(X)
#undef X
      InvalidCharacter,
};

inline constexpr std::uint8_t LEXEME_KIND_COUNT = 190;
inline constexpr LexemeKind FIRST_RESERVED_WORD = LexemeKind::Abs;
inline constexpr LexemeKind LAST_RESERVED_WORD = LexemeKind::Xor;

constexpr bool is_reserved_word(LexemeKind kind) {
  return kind >= FIRST_RESERVED_WORD && kind <= LAST_RESERVED_WORD;
}
constexpr bool is_base_specifier(LexemeKind kind) {
  return kind >= LexemeKind::BaseB && kind <= LexemeKind::BaseD;
}

// One piece of text. Lexemes of a document are contiguous and never empty; texts are under 4 GiB.
struct Lexeme {
  std::uint32_t offset = 0;  // byte offset of the first byte
  std::uint32_t length = 0;  // bytes
  LexemeKind kind = LexemeKind::Whitespace;

  std::uint64_t end() const { return std::uint64_t{offset} + length; }
  friend bool operator==(const Lexeme&, const Lexeme&) = default;
};
static_assert(sizeof(Lexeme) == 12, "a document holds a lexeme per word and per space, so they stay small");

}  // namespace vhdl_lexer
