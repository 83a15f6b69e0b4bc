// Discrete ranges, ranges after `range`, array and record constraints.
#include "vhdl/parser/parser.h"
#include "vhdl/parser/rules_expressions.h"
#include "vhdl/parser/rules_support.h"

namespace vhdl_parser {

namespace {

// `to` or `downto` at the cursor (both noted).
std::optional<vhdl_ast::RangeDirection> direction(Parser& p) {
  p.note(TokenKind::To);
  p.note(TokenKind::Downto);
  if (p.is_kind_at(p.cursor(), TokenKind::To)) return vhdl_ast::RangeDirection::To;
  if (p.is_kind_at(p.cursor(), TokenKind::Downto)) return vhdl_ast::RangeDirection::Downto;
  return std::nullopt;
}

NodeId explicit_range(Parser& p, NodeId left, vhdl_ast::RangeDirection dir, NodeId right, TokenIndex start) {
  vhdl_ast::ExplicitRange payload;
  payload.left = left;
  payload.right = right;
  payload.direction = dir;
  return p.builder().build(payload, start, p.cursor());
}

// Goes back to where `to` was taken (cursor and expected information) while staying at the current
// speculation depth; the pending failure moves into the returned checkpoint.
Checkpoint rewind(Parser& p, const Checkpoint& to) {
  Checkpoint here = p.begin_speculation();
  p.end_speculation(to, false);
  return here;
}

}  // namespace

NodeId discrete_range(Parser& p) {
  TokenIndex start = p.cursor();
  Checkpoint before = p.begin_speculation();
  NodeId left = parse_simple_expression(p);
  if (left) {
    if (auto dir = direction(p)) {
      p.advance();
      NodeId right = parse_simple_expression(p);
      p.end_speculation(before, true);
      if (!right) {
        keep_furthest(p, before);
        return NodeId{};
      }
      p.restore_pending(before);
      return explicit_range(p, left, *dir, right, start);
    }
    if (p.builder().range_attribute(left)) {
      p.end_speculation(before, true);
      p.restore_pending(before);
      return left;
    }
    p.note_failure();
  } else if (!p.construct_failure()) {
    p.end_speculation(before, true);
    keep_furthest(p, before);
    return NodeId{};
  }
  Checkpoint first_attempt = rewind(p, before);
  NodeId subtype = subtype_indication(p);
  p.end_speculation(first_attempt, true);
  if (subtype) {
    p.restore_pending(before);
    return subtype;
  }
  keep_furthest(p, first_attempt);
  keep_furthest(p, before);
  return NodeId{};
}

NodeId range(Parser& p) {
  TokenIndex start = p.cursor();
  NodeId left = parse_simple_expression(p);
  if (!left) return NodeId{};
  if (auto dir = direction(p)) {
    p.advance();
    NodeId right = parse_simple_expression(p);
    if (!right) return NodeId{};
    return explicit_range(p, left, *dir, right, start);
  }
  if (p.builder().range_attribute(left)) return left;
  p.note_failure();
  return NodeId{};
}

NodeId element_constraint(Parser& p) {
  NestingGuard nesting(p);
  if (!nesting.ok()) return NodeId{};
  TokenIndex start = p.cursor();
  vhdl_ast::ArrayConstraint array;
  if (p.is_kind_at(start, TokenKind::LeftParenthesis) && p.is_kind_at(start + 1, TokenKind::Open) &&
      p.is_kind_at(start + 2, TokenKind::RightParenthesis)) {
    p.set_cursor(start + 3);
    array.index_ranges = vhdl_ast::NodeList::absent();
  } else {
    Checkpoint before = p.begin_speculation();
    auto index = parse_index_constraint_group(p);
    if (index) {
      p.end_speculation(before, true);
      p.restore_pending(before);
      array.index_ranges = p.builder().list(index->elements);
    } else {
      // A failure at the top level of the group may be a record constraint; one inside a nested group
      // is the index constraint's own.
      TokenIndex stop = p.cursor();
      TokenIndex i = start + 1;
      while (i < stop) {
        auto partner = p.brackets().partner(i);
        i = partner && *partner > i ? *partner + 1 : i + 1;
      }
      if (i > stop) {
        p.end_speculation(before, true);
        keep_furthest(p, before);
        return NodeId{};
      }
      Checkpoint index_attempt = rewind(p, before);
      auto record = parse_record_constraint_group(p);
      p.end_speculation(index_attempt, true);
      if (!record) {
        keep_furthest(p, index_attempt);
        return NodeId{};
      }
      p.restore_pending(before);
      vhdl_ast::RecordConstraint payload;
      payload.elements = p.builder().list(record->elements);
      return p.builder().build(payload, start, p.cursor());
    }
  }
  if (p.is_kind_at(p.cursor(), TokenKind::LeftParenthesis)) {
    array.element_constraint = element_constraint(p);
    if (!array.element_constraint) return NodeId{};
  }
  return p.builder().build(array, start, p.cursor());
}

NodeId record_element_constraint(Parser& p) {
  TokenIndex start = p.cursor();
  if (!p.expect_token(TokenKind::Identifier)) return NodeId{};
  names::Identifier element = p.builder().token_identifier(start);
  if (!p.at(TokenKind::LeftParenthesis)) {
    p.note_failure();
    return NodeId{};
  }
  NodeId constraint = element_constraint(p);
  if (!constraint) return NodeId{};
  vhdl_ast::RecordElementConstraint payload;
  payload.element_name = element;
  payload.constraint = constraint;
  NodeId node = p.builder().build(payload, start, p.cursor());
  p.builder().set_designator_span(node, start);
  return node;
}

}  // namespace vhdl_parser
