// Subtype indications and resolution indications.
#include "vhdl/parser/parser.h"
#include "vhdl/parser/rules_expressions.h"
#include "vhdl/parser/rules_support.h"

namespace vhdl_parser {

namespace {

// Decides from the tokens alone whether a resolution indication precedes the type mark.
bool resolution_comes_first(const Parser& p) {
  TokenIndex at = p.cursor();
  if (p.is_kind_at(at, TokenKind::LeftParenthesis) || p.is_kind_at(at, TokenKind::StringLiteral)) return true;
  if (!p.is_kind_at(at, TokenKind::Identifier)) return false;
  TokenIndex i = at + 1;
  while (p.is_kind_at(i, TokenKind::Dot) &&
         (p.is_kind_at(i + 1, TokenKind::Identifier) || p.is_kind_at(i + 1, TokenKind::CharacterLiteral) ||
          p.is_kind_at(i + 1, TokenKind::StringLiteral) || p.is_kind_at(i + 1, TokenKind::All))) {
    i += 2;
  }
  // A second identifier followed by ":" begins the next declaration instead.
  return p.is_kind_at(i, TokenKind::Identifier) && !p.is_kind_at(i + 1, TokenKind::Colon);
}

bool record_resolution_ahead(const Parser& p) {
  TokenIndex at = p.cursor();
  return p.is_kind_at(at, TokenKind::LeftParenthesis) && p.is_kind_at(at + 1, TokenKind::Identifier) &&
         (p.is_kind_at(at + 2, TokenKind::Identifier) || p.is_kind_at(at + 2, TokenKind::StringLiteral) ||
          p.is_kind_at(at + 2, TokenKind::LeftParenthesis));
}

}  // namespace

NodeId subtype_indication(Parser& p) {
  TokenIndex start = p.cursor();
  if (!p.at_construct(construct::SUBTYPE_INDICATION)) {
    p.note_failure();
    return NodeId{};
  }
  vhdl_ast::SubtypeIndication payload;
  if (resolution_comes_first(p)) {
    payload.resolution_indication = resolution_indication(p);
    if (!payload.resolution_indication) return NodeId{};
  }
  payload.type_mark = type_mark(p);
  if (!payload.type_mark) return NodeId{};
  TokenIndex at = p.cursor();
  if (p.is_kind_at(at, TokenKind::Range)) {
    NestingGuard nesting(p);
    if (!nesting.ok()) return NodeId{};
    p.advance();
    NodeId bounds = range(p);
    if (!bounds) return NodeId{};
    vhdl_ast::RangeConstraint constraint;
    constraint.range = bounds;
    payload.constraint = p.builder().build(constraint, at, p.cursor());
  } else if (p.is_kind_at(at, TokenKind::LeftParenthesis)) {
    payload.constraint = element_constraint(p);
    if (!payload.constraint) return NodeId{};
  }
  return p.builder().build(payload, start, p.cursor());
}

NodeId resolution_indication(Parser& p) {
  NestingGuard nesting(p);
  if (!nesting.ok()) return NodeId{};
  TokenIndex start = p.cursor();
  if (record_resolution_ahead(p)) {
    p.note(TokenKind::LeftParenthesis);
    OpenGroup group = open_group(p);
    std::vector<NodeId> elements;
    bool failed = false;
    do {
      NodeId element = record_element_resolution(p);
      if (!element) {
        failed = true;
        break;
      }
      elements.push_back(element);
    } while (p.accept(TokenKind::Comma));
    leave_group(p, group);
    if (failed || !close_group(p, group, TokenKind::RightParenthesis)) return NodeId{};
    vhdl_ast::RecordResolution payload;
    payload.elements = p.builder().list(elements);
    return p.builder().build(payload, start, p.cursor());
  }
  if (p.is_kind_at(start, TokenKind::LeftParenthesis)) {
    p.note(TokenKind::LeftParenthesis);
    OpenGroup group = open_group(p);
    NodeId inner = resolution_indication(p);
    leave_group(p, group);
    if (!inner || !close_group(p, group, TokenKind::RightParenthesis)) return NodeId{};
    vhdl_ast::ElementResolution payload;
    payload.resolution = inner;
    return p.builder().build(payload, start, p.cursor());
  }
  NodeId function =
      p.is_kind_at(start, TokenKind::StringLiteral) ? operator_symbol_name(p) : selected_name(p);
  if (!function) return NodeId{};
  vhdl_ast::ResolutionFunction payload;
  payload.function_name = function;
  return p.builder().build(payload, start, p.cursor());
}

NodeId record_element_resolution(Parser& p) {
  TokenIndex start = p.cursor();
  if (!p.expect_token(TokenKind::Identifier)) return NodeId{};
  names::Identifier element = p.builder().token_identifier(start);
  NodeId resolution = resolution_indication(p);
  if (!resolution) return NodeId{};
  vhdl_ast::RecordElementResolution payload;
  payload.element_name = element;
  payload.resolution_indication = resolution;
  NodeId node = p.builder().build(payload, start, p.cursor());
  p.builder().set_designator_span(node, start);
  return node;
}

}  // namespace vhdl_parser
