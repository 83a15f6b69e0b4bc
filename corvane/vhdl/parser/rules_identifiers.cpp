// Identifiers, identifier lists, designators, labels, closing names and the `;` of a declaration.
#include "vhdl/lexer/token_value.h"
#include "vhdl/parser/declaration_sets.h"
#include "vhdl/parser/parser.h"
#include "vhdl/parser/rules_declarations.h"

namespace vhdl_parser {

using K = TokenKind;
using vhdl_ast::Designator;

std::optional<names::Identifier> identifier(Parser& p) {
  if (!p.expect_token(K::Identifier)) return std::nullopt;
  return p.builder().token_identifier(p.cursor() - 1);
}

std::optional<IdentifierList> identifier_list(Parser& p) {
  IdentifierList list;
  do {
    std::optional<names::Identifier> name = identifier(p);
    if (!name) return std::nullopt;
    list.push_back(IdentifierItem{Designator::of(*name), p.cursor() - 1});
  } while (p.accept(K::Comma));
  return list;
}

std::optional<DeclaredDesignator> designator(Parser& p) {
  if (!p.at_construct(construct::DESIGNATOR)) {
    p.note_failure();
    return std::nullopt;
  }
  TokenIndex first = p.cursor();
  if (p.is_kind_at(first, K::StringLiteral)) {
    p.advance();
    StringDesignator value = p.builder().string_designator(first, first, first + 1);
    DeclaredDesignator result;
    result.first = first;
    result.end = first + 1;
    if (value.op) {
      result.designator = Designator::of_operator(*value.op);
    } else {
      result.designator = Designator::of(p.builder().operator_designator(value.text));
      result.invalid = InvalidOperatorText{first, first + 1, p.builder().text(value.text)};
    }
    return result;
  }
  std::optional<names::Identifier> name = identifier(p);
  if (!name) return std::nullopt;
  return DeclaredDesignator{Designator::of(*name), first, first + 1, std::nullopt};
}

std::uint8_t operator_symbol(const Parser& p) {
  TokenIndex i = p.cursor();
  if (!p.is_kind_at(i, K::StringLiteral)) return 255;
  std::optional<std::string> text = vhdl_lexer::string_literal_value(p.document(), p.token(i));
  if (!text) return 255;
  std::optional<names::Operator> op = names::operator_from_designator(*text);
  return op ? static_cast<std::uint8_t>(*op) : std::uint8_t{255};
}

std::optional<Label> statement_label(Parser& p) {
  TokenIndex i = p.cursor();
  if (!p.is_kind_at(i, K::Identifier) || !p.is_kind_at(i + 1, K::Colon)) return std::nullopt;
  names::Identifier name = p.builder().token_identifier(i);
  p.advance();
  p.advance();
  return Label{name, i};
}

std::optional<EndName> closing_simple_name(Parser& p) {
  p.note(K::Identifier);
  TokenIndex i = p.cursor();
  if (!p.is_kind_at(i, K::Identifier) || !p.misspelling_allowed()) return std::nullopt;
  names::Identifier name = p.builder().token_identifier(i);
  p.advance();
  return EndName{Designator::of(name), i, i + 1};
}

namespace {

// A reserved word followed by `;` that spells the expected name, taken as the closing name.
std::optional<EndName> reserved_word_name(Parser& p, names::Identifier expected) {
  TokenIndex i = p.cursor();
  std::optional<TokenKind> kind = p.kind_at(i);
  if (p.speculating() || !kind || !is_reserved_word(*kind) || !p.is_kind_at(i + 1, K::Semicolon) ||
      !p.token_spells(i, expected)) {
    return std::nullopt;
  }
  p.advance();
  return EndName{Designator::of(expected), i, i + 1};
}

}  // namespace

std::optional<EndName> end_simple_name(Parser& p, names::Identifier expected) {
  if (std::optional<EndName> name = reserved_word_name(p, expected)) return name;
  return closing_simple_name(p);
}

std::optional<EndName> end_designator(Parser& p, const Designator& expected) {
  if (expected.kind == Designator::Kind::Identifier) {
    if (std::optional<EndName> name = reserved_word_name(p, expected.identifier)) return name;
  }
  p.note(K::Identifier);
  p.note(K::StringLiteral);
  TokenIndex i = p.cursor();
  if (!p.is_kind_at(i, K::Identifier) && !p.is_kind_at(i, K::StringLiteral)) return std::nullopt;
  if (!p.misspelling_allowed()) return std::nullopt;
  std::optional<DeclaredDesignator> written = designator(p);
  if (!written) return std::nullopt;
  return EndName{written->designator, written->first, written->end};
}

bool finish_item(Parser& p, bool skipped) {
  if (!skipped) return !p.expect(K::Semicolon, declaration_sets::DECLARATION_FOLLOW);
  p.accept(K::Semicolon);
  return true;
}

}  // namespace vhdl_parser
