// Token kinds of the VHDL parser, their descriptions in diagnostics, and 192-bit token sets.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>

#include "vhdl/ast/construct.h"
#include "vhdl/ast/diagnostic.h"
#include "vhdl/lexer/vocabulary.h"

namespace vhdl_lexer {
class Document;
}

namespace vhdl_parser {

// One byte, 0 to 157; the numbering is fixed.
enum class TokenKind : std::uint8_t {
  StringLiteral = 0,
  CharacterLiteral = 1,
  LeftParenthesis = 2,
  RightParenthesis = 3,
  LeftBracket = 4,
  RightBracket = 5,
  Identifier = 6,
  AbstractLiteral = 7,
  BitStringLiteral = 8,
#define X(name, spelling) name,
  VHDL_DELIMITERS(X) VHDL_RESERVED_WORDS(X)
#undef X
      Invalid,  // 157: source text that forms no token
};

inline constexpr std::uint8_t TOKEN_KIND_COUNT = 158;
// The kind byte of "no token" (past the end of the token array).
inline constexpr std::uint8_t NO_TOKEN_KIND = 255;

constexpr std::uint8_t index(TokenKind kind) { return static_cast<std::uint8_t>(kind); }
constexpr bool is_reserved_word(TokenKind kind) { return kind >= TokenKind::Abs && kind <= TokenKind::Xor; }

// The fixed spelling of kinds 2-5 and 9-156 ("(", "restrict_guarantee"); empty for the others.
std::string_view spelling(TokenKind kind);
// The spelling of a reserved-word kind; empty for every other kind.
std::string_view keyword_text(TokenKind kind);
// A fixed spelling, a construct (kinds 0, 1, 6, 7, 8), or nothing for the invalid kind (use the token's
// text).
std::optional<vhdl_diagnostic::TokenDescription> description(TokenKind kind);
// The description of token `index` of a document; nothing at or past the token count (the end of input).
std::optional<vhdl_diagnostic::TokenDescription> describe_token(const vhdl_lexer::Document& document,
                                                                std::size_t index);

// A set of token kinds: kind k is bit k % 64 of word k / 64.
class TokenSet {
 public:
  constexpr TokenSet() = default;
  constexpr TokenSet(std::initializer_list<TokenKind> kinds) {
    for (TokenKind k : kinds) insert(k);
  }

  constexpr void insert(TokenKind kind) { words_[index(kind) >> 6] |= bit(kind); }
  constexpr void insert_all(TokenSet other) {
    for (std::size_t i = 0; i < 3; ++i) words_[i] |= other.words_[i];
  }
  constexpr bool contains(TokenKind kind) const { return (words_[index(kind) >> 6] & bit(kind)) != 0; }
  // False for the "no token" byte.
  constexpr bool contains_byte(std::uint8_t kind) const {
    return kind < TOKEN_KIND_COUNT && (words_[kind >> 6] >> (kind & 63) & 1) != 0;
  }
  constexpr bool empty() const { return (words_[0] | words_[1] | words_[2]) == 0; }
  constexpr const std::array<std::uint64_t, 3>& words() const { return words_; }

  friend constexpr TokenSet operator|(TokenSet a, TokenSet b) {
    a.insert_all(b);
    return a;
  }
  friend constexpr bool operator==(const TokenSet&, const TokenSet&) = default;

 private:
  static constexpr std::uint64_t bit(TokenKind kind) { return std::uint64_t{1} << (index(kind) & 63); }
  std::array<std::uint64_t, 3> words_{};
};

}  // namespace vhdl_parser
