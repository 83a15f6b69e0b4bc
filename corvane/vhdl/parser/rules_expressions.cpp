// Expressions: the condition operator, logical chains and the operator levels below them.
#include "vhdl/parser/rules_expressions.h"

#include <algorithm>

#include "vhdl/parser/parser.h"

namespace vhdl_parser {

namespace {

using names::Operator;

// The logical operator of a token kind byte, or nothing.
std::optional<Operator> logical_operator(std::uint8_t kind) {
  switch (kind) {
    case index(TokenKind::And):
      return Operator::And;
    case index(TokenKind::Or):
      return Operator::Or;
    case index(TokenKind::Xor):
      return Operator::Xor;
    case index(TokenKind::Nand):
      return Operator::Nand;
    case index(TokenKind::Nor):
      return Operator::Nor;
    case index(TokenKind::Xnor):
      return Operator::Xnor;
    default:
      return std::nullopt;
  }
}

std::optional<Operator> relational_operator(std::uint8_t kind) {
  switch (kind) {
    case index(TokenKind::Equal):
      return Operator::Equal;
    case index(TokenKind::MatchEqual):
      return Operator::MatchEqual;
    case index(TokenKind::NotEqual):
      return Operator::NotEqual;
    case index(TokenKind::MatchNotEqual):
      return Operator::MatchNotEqual;
    case index(TokenKind::Less):
      return Operator::Less;
    case index(TokenKind::MatchLess):
      return Operator::MatchLess;
    case index(TokenKind::LessEqual):
      return Operator::LessEqual;
    case index(TokenKind::MatchLessEqual):
      return Operator::MatchLessEqual;
    case index(TokenKind::Greater):
      return Operator::Greater;
    case index(TokenKind::MatchGreater):
      return Operator::MatchGreater;
    case index(TokenKind::GreaterEqual):
      return Operator::GreaterEqual;
    case index(TokenKind::MatchGreaterEqual):
      return Operator::MatchGreaterEqual;
    default:
      return std::nullopt;
  }
}

std::optional<Operator> shift_operator(std::uint8_t kind) {
  switch (kind) {
    case index(TokenKind::Sll):
      return Operator::Sll;
    case index(TokenKind::Srl):
      return Operator::Srl;
    case index(TokenKind::Sla):
      return Operator::Sla;
    case index(TokenKind::Sra):
      return Operator::Sra;
    case index(TokenKind::Rol):
      return Operator::Rol;
    case index(TokenKind::Ror):
      return Operator::Ror;
    default:
      return std::nullopt;
  }
}

std::optional<Operator> adding_operator(std::uint8_t kind) {
  switch (kind) {
    case index(TokenKind::Plus):
      return Operator::Plus;
    case index(TokenKind::Minus):
      return Operator::Minus;
    case index(TokenKind::Ampersand):
      return Operator::Concat;
    default:
      return std::nullopt;
  }
}

std::optional<Operator> multiplying_operator(std::uint8_t kind) {
  switch (kind) {
    case index(TokenKind::Star):
      return Operator::Times;
    case index(TokenKind::Slash):
      return Operator::Divide;
    case index(TokenKind::Mod):
      return Operator::Mod;
    case index(TokenKind::Rem):
      return Operator::Rem;
    default:
      return std::nullopt;
  }
}

// abs, not and the unary logical (reduction) operators.
std::optional<Operator> prefix_operator(std::uint8_t kind) {
  if (kind == index(TokenKind::Abs)) return Operator::Abs;
  if (kind == index(TokenKind::Not)) return Operator::Not;
  return logical_operator(kind);
}

// operand { op operand } with at most one operator when `repeat` is false.
template <class OperatorOf>
NodeId binary_level(Parser& p, NodeRule operand, OperatorOf operator_of, bool repeat) {
  TokenIndex start = p.cursor();
  NodeId left = operand(p);
  if (!left) return NodeId{};
  while (auto op = operator_of(p.current_kind_byte())) {
    TokenIndex op_token = p.cursor();
    p.advance();
    NodeId right = operand(p);
    if (!right) return NodeId{};
    left = p.builder().build_binary_operation(*op, op_token, left, right, start, p.cursor());
    if (!repeat) break;
  }
  return left;
}

}  // namespace

NodeId parse_expression(Parser& p) {
  NestingGuard nesting(p);
  if (!nesting.ok()) return NodeId{};
  if (!p.at_construct(construct::EXPRESSION)) {
    p.note_failure();
    return NodeId{};
  }
  TokenIndex start = p.cursor();
  if (p.is_kind_at(start, TokenKind::Condition)) {
    p.advance();
    NodeId operand = parse_primary(p);
    if (!operand) return NodeId{};
    return p.builder().build_unary_operation(Operator::Condition, start, operand, start, p.cursor());
  }
  NodeId left = parse_relation(p);
  if (!left) return NodeId{};
  std::uint8_t kind = p.current_kind_byte();
  auto op = logical_operator(kind);
  if (!op) return left;
  bool chain = *op != Operator::Nand && *op != Operator::Nor;
  do {
    TokenIndex op_token = p.cursor();
    p.advance();
    NodeId right = parse_relation(p);
    if (!right) return NodeId{};
    left = p.builder().build_binary_operation(*op, op_token, left, right, start, p.cursor());
  } while (chain && p.current_kind_byte() == kind);
  if (logical_operator(p.current_kind_byte())) {
    // Different logical operators do not mix without parentheses, and nand/nor do not chain.
    p.note(static_cast<TokenKind>(kind));
    p.note_failure();
    return NodeId{};
  }
  return left;
}

NodeId parse_expression_or_error(Parser& p, TokenSet stop) {
  TokenIndex start = p.cursor();
  if (NodeId node = parse_expression(p)) return node;
  if (p.speculating() || p.pending_is_nesting_too_deep()) return NodeId{};
  TokenIndex position = p.has_pending() ? p.pending_position() : p.cursor();
  DiagnosticIndex diagnostic = p.report_pending_failure();
  p.skip_to(start, std::max(position, p.cursor()), stop);
  return p.builder().build_error(diagnostic, start, p.cursor());
}

NodeId parse_relation(Parser& p) {
  return binary_level(p, parse_shift_expression, relational_operator, false);
}

NodeId parse_shift_expression(Parser& p) {
  return binary_level(p, parse_simple_expression, shift_operator, false);
}

NodeId parse_simple_expression(Parser& p) {
  if (!p.at_construct(construct::EXPRESSION)) {
    p.note_failure();
    return NodeId{};
  }
  TokenIndex start = p.cursor();
  std::optional<Operator> sign;
  if (p.is_kind_at(start, TokenKind::Plus)) sign = Operator::Plus;
  if (p.is_kind_at(start, TokenKind::Minus)) sign = Operator::Minus;
  if (sign) p.advance();
  NodeId left = parse_term(p);
  if (!left) return NodeId{};
  if (sign) left = p.builder().build_unary_operation(*sign, start, left, start, p.cursor());
  while (auto op = adding_operator(p.current_kind_byte())) {
    TokenIndex op_token = p.cursor();
    p.advance();
    NodeId right = parse_term(p);
    if (!right) return NodeId{};
    left = p.builder().build_binary_operation(*op, op_token, left, right, start, p.cursor());
  }
  return left;
}

NodeId parse_term(Parser& p) { return binary_level(p, parse_factor, multiplying_operator, true); }

NodeId parse_factor(Parser& p) {
  TokenIndex start = p.cursor();
  if (auto op = prefix_operator(p.current_kind_byte())) {
    p.advance();
    NodeId operand = parse_primary(p);
    if (!operand) return NodeId{};
    return p.builder().build_unary_operation(*op, start, operand, start, p.cursor());
  }
  NodeId left = parse_primary(p);
  if (!left || !p.is_kind_at(p.cursor(), TokenKind::DoubleStar)) return left;
  TokenIndex op_token = p.cursor();
  p.advance();
  NodeId right = parse_primary(p);
  if (!right) return NodeId{};
  return p.builder().build_binary_operation(Operator::Power, op_token, left, right, start, p.cursor());
}

}  // namespace vhdl_parser
