// Token sets of the parser: first tokens and end keywords of constructs, the recovery sets, unit starts.
#include <array>

#include "vhdl/parser/parser.h"

namespace vhdl_parser {

using K = TokenKind;

namespace {

constexpr TokenSet EXPRESSION_FIRST = {K::StringLiteral,
                                       K::CharacterLiteral,
                                       K::LeftParenthesis,
                                       K::Identifier,
                                       K::AbstractLiteral,
                                       K::BitStringLiteral,
                                       K::Plus,
                                       K::Minus,
                                       K::Condition,
                                       K::DoubleLess,
                                       K::Abs,
                                       K::And,
                                       K::Nand,
                                       K::New,
                                       K::Nor,
                                       K::Not,
                                       K::Null,
                                       K::Or,
                                       K::Xnor,
                                       K::Xor};

constexpr TokenSet with(TokenSet set, std::initializer_list<TokenKind> kinds) {
  for (TokenKind k : kinds) set.insert(k);
  return set;
}

}  // namespace

const std::array<TokenSet, FIRST_TOKEN_CONSTRUCTS> FIRST_TOKENS = {
    TokenSet{K::Identifier},                                                        // 0 identifier
    TokenSet{K::CharacterLiteral},                                                  // 1 character literal
    TokenSet{K::StringLiteral},                                                     // 2 string literal
    TokenSet{K::AbstractLiteral},                                                   // 3 abstract literal
    TokenSet{K::BitStringLiteral},                                                  // 4 bit string literal
    TokenSet{K::StringLiteral, K::Identifier},                                      // 5 designator
    TokenSet{K::Identifier},                                                        // 6 label
    TokenSet{K::StringLiteral, K::CharacterLiteral, K::Identifier, K::DoubleLess},  // 7 name
    TokenSet{K::Identifier},                                                        // 8 type mark
    EXPRESSION_FIRST,                                                               // 9 expression
    TokenSet{K::StringLiteral, K::CharacterLiteral, K::LeftParenthesis, K::Identifier, K::AbstractLiteral,
             K::BitStringLiteral, K::DoubleLess, K::New, K::Null},                  // 10 primary
    with(EXPRESSION_FIRST, {K::Others}),                                            // 11 choice
    TokenSet{K::StringLiteral, K::LeftParenthesis, K::Identifier},                  // 12 subtype indication
    with(EXPRESSION_FIRST, {K::Unaffected}),                                        // 13 waveform
    TokenSet{K::StringLiteral, K::CharacterLiteral, K::Identifier, K::DoubleLess},  // 14 formal designator
    with(EXPRESSION_FIRST, {K::Inertial, K::Open}),                                 // 15 actual
    TokenSet{K::Alias, K::Attribute, K::Component, K::Constant, K::Disconnect, K::File, K::For, K::Function,
             K::Group, K::Impure, K::Package, K::Procedure, K::Pure, K::Signal, K::Shared, K::Subtype,
             K::Type, K::Use, K::Variable},  // 16 declarative item
    TokenSet{K::StringLiteral, K::CharacterLiteral, K::LeftParenthesis, K::Identifier, K::DoubleLess,
             K::Assert, K::Case, K::Exit, K::For, K::If, K::Loop, K::Next, K::Null, K::Report, K::Return,
             K::Wait, K::While, K::With},  // 17 sequential statement
    TokenSet{K::StringLiteral, K::CharacterLiteral, K::LeftParenthesis, K::Identifier, K::DoubleLess,
             K::Assert, K::Block, K::Case, K::Component, K::Configuration, K::Entity, K::For, K::If,
             K::Postponed, K::Process, K::With},  // 18 concurrent statement
    TokenSet{K::Identifier, K::Constant, K::File, K::Function, K::Impure, K::Package, K::Procedure, K::Pure,
             K::Signal, K::Type, K::Variable},                                       // 19 interface
    TokenSet{K::Context, K::Library, K::Use},                                        // 20 context item
    TokenSet{K::Architecture, K::Configuration, K::Context, K::Entity, K::Package},  // 21 library unit
    TokenSet{K::For},                                                                // 22 config item
};

TokenSet construct_end_keywords(ConstructId construct) {
  switch (construct) {
    case 23:
      return {K::Entity};
    case 24:
      return {K::Architecture};
    case 25:
      return {K::Configuration};
    case 26:
    case 27:
      return {K::Package};
    case 29:
      return {K::Context};
    case 30:
      return {K::Function, K::Procedure};
    case 32:
      return {K::Component};
    case 33:
      return {K::Record};
    case 34:
      return {K::Units};
    case 35:
    case 36:
      return {K::Protected};
    case 50:
      return {K::Postponed, K::Process};
    case 51:
      return {K::Block};
    case 52:
      return {K::If};
    case 53:
      return {K::Case};
    case 54:
      return {K::Loop};
    case 55:
      return {K::Generate};
    case 67:
    case 68:
      return {K::For};
    default:
      return {};
  }
}

namespace token_sets {

const TokenSet STATEMENT_START = {K::StringLiteral,
                                  K::CharacterLiteral,
                                  K::LeftParenthesis,
                                  K::Identifier,
                                  K::DoubleLess,
                                  K::Assert,
                                  K::Block,
                                  K::Case,
                                  K::Component,
                                  K::Configuration,
                                  K::Else,
                                  K::Elsif,
                                  K::End,
                                  K::Entity,
                                  K::Exit,
                                  K::For,
                                  K::If,
                                  K::Loop,
                                  K::Next,
                                  K::Null,
                                  K::Postponed,
                                  K::Process,
                                  K::Report,
                                  K::Return,
                                  K::Wait,
                                  K::When,
                                  K::While,
                                  K::With};

const TokenSet END_KEYWORDS = {K::Architecture,  K::Block,   K::Body,      K::Case,    K::Component,
                               K::Configuration, K::Context, K::Entity,    K::For,     K::Function,
                               K::Generate,      K::If,      K::Loop,      K::Package, K::Postponed,
                               K::Procedure,     K::Process, K::Protected, K::Record,  K::Units};

const TokenSet DECLARATION_START = {
    K::Alias,   K::Architecture, K::Attribute, K::Begin,   K::Component, K::Configuration, K::Constant,
    K::Context, K::Disconnect,   K::End,       K::Entity,  K::File,      K::For,           K::Function,
    K::Group,   K::Impure,       K::Library,   K::Package, K::Procedure, K::Pure,          K::Signal,
    K::Shared,  K::Subtype,      K::Type,      K::Use,     K::Variable};

const TokenSet STATEMENT_OR_DECLARATION_START = {
    K::Alias,     K::Architecture,  K::Assert,   K::Attribute, K::Begin,      K::Block,    K::Case,
    K::Component, K::Configuration, K::Constant, K::Context,   K::Disconnect, K::Else,     K::Elsif,
    K::End,       K::Entity,        K::Exit,     K::File,      K::For,        K::Function, K::Group,
    K::If,        K::Impure,        K::Library,  K::Loop,      K::Next,       K::Null,     K::Package,
    K::Postponed, K::Procedure,     K::Process,  K::Pure,      K::Report,     K::Return,   K::Signal,
    K::Shared,    K::Subtype,       K::Type,     K::Use,       K::Variable,   K::Wait,     K::When,
    K::While,     K::With};

const TokenSet UNIT_KEYWORDS = {K::Architecture, K::Configuration, K::Context, K::Entity,
                                K::Library,      K::Package,       K::Use};

const TokenSet NESTED_STATEMENT_OPENERS = {K::Block, K::Case, K::For, K::If, K::Loop, K::Process, K::While};

const TokenSet STATEMENT_BEGIN_PREDECESSORS = {K::Arrow,    K::Semicolon, K::Colon, K::Begin,     K::Else,
                                               K::Generate, K::Is,        K::Loop,  K::Postponed, K::Then};

}  // namespace token_sets

bool starts_design_unit(const vhdl_lexer::Document& document, std::size_t index) {
  std::span<const vhdl_tokenizer::Token> tokens = document.tokens();
  auto kind = [&](std::size_t i) -> std::uint8_t {
    return i < tokens.size() ? static_cast<std::uint8_t>(tokens[i].kind) : NO_TOKEN_KIND;
  };
  auto is = [&](std::size_t i, TokenKind k) { return kind(i) == vhdl_parser::index(k); };
  if (index >= tokens.size()) return false;
  switch (tokens[index].kind) {
    case K::Architecture:
    case K::Configuration:
      return is(index + 1, K::Identifier) && is(index + 2, K::Of);
    case K::Context:
      return is(index + 1, K::Identifier) && (is(index + 2, K::Semicolon) || is(index + 2, K::Dot) ||
                                              is(index + 2, K::Comma) || is(index + 2, K::Is));
    case K::Entity:
      return is(index + 1, K::Identifier) && is(index + 2, K::Is);
    case K::Library:
      return is(index + 1, K::Identifier);
    case K::Package:
      return (is(index + 1, K::Identifier) && is(index + 2, K::Is)) || is(index + 1, K::Body);
    default:
      return false;
  }
}

bool line_break_before(const vhdl_lexer::Document& document, std::size_t index) {
  std::span<const source::file::Span> spans = document.token_spans();
  if (index == 0 || index >= spans.size()) return true;
  std::uint32_t p = spans[index - 1].end;
  std::uint32_t q = spans[index].start;
  std::string_view text = document.text();
  if (p > q || q > text.size()) return false;
  auto boundary = [&](std::uint32_t offset) {
    return offset == text.size() || (static_cast<std::uint8_t>(text[offset]) & 0xC0) != 0x80;
  };
  if (!boundary(p) || !boundary(q)) return false;
  return text.substr(p, q - p).find('\n') != std::string_view::npos;
}

}  // namespace vhdl_parser
