#include "vhdl/parser/token_kind.h"

#include <array>

#include "vhdl/lexer/document.h"
#include "vhdl/lexer/lexer.h"

namespace vhdl_parser {
namespace {

constexpr std::array<std::string_view, TOKEN_KIND_COUNT> SPELLINGS = {"",
                                                                      "",
                                                                      "(",
                                                                      ")",
                                                                      "[",
                                                                      "]",
                                                                      "",
                                                                      "",
                                                                      "",
#define X(name, spelling) spelling,
                                                                      VHDL_DELIMITERS(X)
                                                                          VHDL_RESERVED_WORDS(X)
#undef X
                                                                              ""};

}  // namespace

std::string_view spelling(TokenKind kind) { return SPELLINGS[index(kind)]; }

std::string_view keyword_text(TokenKind kind) { return is_reserved_word(kind) ? SPELLINGS[index(kind)] : ""; }

std::optional<vhdl_diagnostic::TokenDescription> description(TokenKind kind) {
  using vhdl_diagnostic::TokenDescription;
  switch (kind) {
    case TokenKind::StringLiteral:
      return TokenDescription::of_construct(2);
    case TokenKind::CharacterLiteral:
      return TokenDescription::of_construct(1);
    case TokenKind::Identifier:
      return TokenDescription::of_construct(0);
    case TokenKind::AbstractLiteral:
      return TokenDescription::of_construct(3);
    case TokenKind::BitStringLiteral:
      return TokenDescription::of_construct(4);
    case TokenKind::Invalid:
      return std::nullopt;
    default:
      return TokenDescription::of_text(SPELLINGS[index(kind)]);
  }
}

std::optional<vhdl_diagnostic::TokenDescription> describe_token(const vhdl_lexer::Document& document,
                                                                std::size_t index) {
  std::span<const vhdl_tokenizer::Token> tokens = document.tokens();
  if (index >= tokens.size() || static_cast<std::uint8_t>(tokens[index].kind) == NO_TOKEN_KIND)
    return std::nullopt;
  TokenKind kind = tokens[index].kind;
  if (kind != TokenKind::Invalid) return description(kind);
  std::string_view text;
  std::span<const source::file::Span> spans = document.token_spans();
  std::string_view all = document.text();
  if (index < spans.size()) {
    source::file::Span span = spans[index];
    auto boundary = [&](std::uint32_t at) {
      return at == all.size() || (at < all.size() && (static_cast<std::uint8_t>(all[at]) & 0xC0) != 0x80);
    };
    if (span.start <= span.end && span.end <= all.size() && boundary(span.start) && boundary(span.end))
      text = vhdl_lexer::trim_unicode_whitespace_end(all.substr(span.start, span.end - span.start));
  }
  return vhdl_diagnostic::TokenDescription::of_text(text);
}

}  // namespace vhdl_parser
