// Primaries: literals, names, aggregates, qualified expressions, allocators and null.
#include "vhdl/lexer/token_value.h"
#include "vhdl/parser/parser.h"
#include "vhdl/parser/rules_expressions.h"
#include "vhdl/parser/rules_support.h"

namespace vhdl_parser {

namespace {

// A string literal that spells an operator is the prefix of a name when a suffix or a signature follows.
bool operator_symbol_prefix(Parser& p) {
  TokenIndex at = p.cursor();
  // Operator spellings have at most four characters: longer literals are never read.
  constexpr std::uint32_t LONGEST_OPERATOR_LITERAL = 6;
  source::file::Span span = p.token_span(at);
  if (span.end - span.start > LONGEST_OPERATOR_LITERAL) return false;
  if (!p.builder().string_designator(at, at, at + 1).op) return false;
  TokenIndex next = at + 1;
  if (p.is_kind_at(next, TokenKind::LeftParenthesis) || p.is_kind_at(next, TokenKind::Dot)) return true;
  if (p.is_kind_at(next, TokenKind::Tick) && is_attribute_word(p, next + 1)) return true;
  return group_followed_by_tick(p);
}

NodeId string_literal(Parser& p) {
  TokenIndex start = p.cursor();
  p.advance();
  auto value = vhdl_lexer::string_literal_value(p.document(), p.token(start));
  vhdl_ast::StringLiteral literal;
  literal.text = p.builder().text(value ? std::string_view(*value) : std::string_view());
  return p.builder().build(literal, start, p.cursor());
}

NodeId abstract_literal(Parser& p) {
  TokenIndex start = p.cursor();
  p.advance();
  auto value = vhdl_lexer::abstract_literal_value(p.document(), p.token(start));
  NodeId unit;
  // An identifier followed by "=>" begins the next named element (a comma is missing), not a unit; but a
  // divisor keeps its unit, as in the choice `1 mm / 1 um =>` (a quotient of two physical values).
  bool divisor = start > 0 && p.is_kind_at(start - 1, TokenKind::Slash);
  if (p.is_kind_at(p.cursor(), TokenKind::Identifier) &&
      (divisor || !p.is_kind_at(p.cursor() + 1, TokenKind::Arrow))) {
    unit = selected_name(p);
    if (!unit) return NodeId{};
  }
  return p.builder().build_abstract_literal(value, unit, start, p.cursor());
}

// new subtype_indication | new qualified_expression
NodeId allocator(Parser& p) {
  TokenIndex start = p.cursor();
  p.accept(TokenKind::New);
  // A type mark followed by ' ( makes a qualified expression.
  TokenIndex i = p.cursor();
  bool qualified = false;
  if (p.is_kind_at(i, TokenKind::Identifier)) {
    ++i;
    for (;;) {
      if (p.is_kind_at(i, TokenKind::Dot) && p.is_kind_at(i + 1, TokenKind::Identifier)) {
        i += 2;
      } else if (p.is_kind_at(i, TokenKind::Tick) && type_attribute_of_token(p, i + 1)) {
        i += 2;
      } else {
        break;
      }
    }
    qualified = p.is_kind_at(i, TokenKind::Tick) && p.is_kind_at(i + 1, TokenKind::LeftParenthesis);
  }
  NodeId subject;
  if (qualified) {
    TokenIndex mark_start = p.cursor();
    NodeId mark = type_mark(p);
    if (!mark) return NodeId{};
    subject = parse_qualified_tail(p, mark_start, mark);
  } else {
    subject = subtype_indication(p);
  }
  if (!subject) return NodeId{};
  vhdl_ast::Allocator payload;
  payload.subject = subject;
  return p.builder().build(payload, start, p.cursor());
}

}  // namespace

NodeId parse_primary(Parser& p) {
  if (!p.at_construct(construct::PRIMARY)) {
    p.note_failure();
    return NodeId{};
  }
  TokenIndex start = p.cursor();
  switch (p.current_kind_byte()) {
    case index(TokenKind::StringLiteral):
      if (operator_symbol_prefix(p)) {
        NodeId prefix = operator_symbol_name(p);
        if (!prefix) return NodeId{};
        return name_suffixes(p, prefix, start);
      }
      return string_literal(p);
    case index(TokenKind::LeftParenthesis):
      return parse_aggregate(p);
    case index(TokenKind::AbstractLiteral):
      return abstract_literal(p);
    case index(TokenKind::BitStringLiteral):
      p.advance();
      return p.builder().build_bit_string_literal(start, start, p.cursor());
    case index(TokenKind::Null):
      p.advance();
      return p.builder().build(vhdl_ast::NullLiteral{}, start, p.cursor());
    case index(TokenKind::New):
      return allocator(p);
    default:
      break;
  }
  NodeId result = name(p);
  if (!result) return NodeId{};
  if (p.is_kind_at(p.cursor(), TokenKind::Tick) && p.is_kind_at(p.cursor() + 1, TokenKind::LeftParenthesis) &&
      is_type_mark_name(p.builder(), result)) {
    return parse_qualified_tail(p, start, result);
  }
  return result;
}

NodeId parse_qualified_tail(Parser& p, TokenIndex start, NodeId mark) {
  if (!p.at(TokenKind::Tick)) {
    p.note_failure();
    return NodeId{};
  }
  p.advance();
  NodeId operand = parse_aggregate(p);
  if (!operand) return NodeId{};
  vhdl_ast::QualifiedExpression payload;
  payload.type_mark = mark;
  payload.operand = operand;
  return p.builder().build(payload, start, p.cursor());
}

}  // namespace vhdl_parser
