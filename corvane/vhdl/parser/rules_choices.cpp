// Speculative expressions-or-ranges, choices, actual parts, group elements and designators.
#include "vhdl/parser/parser.h"
#include "vhdl/parser/rules_expressions.h"
#include "vhdl/parser/rules_support.h"

namespace vhdl_parser {

namespace {

using Kind = ElementValue::Kind;

// Choices end at "=>" (and at the separators of the lists that hold them).
constexpr TokenSet CHOICE_FOLLOW{TokenKind::Arrow, TokenKind::Semicolon, TokenKind::Comma, TokenKind::Bar};
constexpr TokenSet FIRST_PART_FOLLOW{TokenKind::RightParenthesis, TokenKind::Arrow, TokenKind::Comma,
                                     TokenKind::Bar};
constexpr TokenSet LATER_CHOICE_FOLLOW{TokenKind::Arrow, TokenKind::Bar};
constexpr TokenSet ACTUAL_FOLLOW{TokenKind::RightParenthesis, TokenKind::Comma};

// Logical, relational and shift operations and ?? cannot be the left bound of a range.
bool can_be_left_bound(const Builder& builder, NodeId node) {
  const vhdl_ast::Node& record = builder.node(node);
  if (const auto* binary = record.get_if<vhdl_ast::BinaryOperation>()) {
    auto code = static_cast<std::uint8_t>(binary->op);
    return code < static_cast<std::uint8_t>(names::Operator::And) ||
           code > static_cast<std::uint8_t>(names::Operator::Ror);
  }
  if (const auto* unary = record.get_if<vhdl_ast::UnaryOperation>())
    return unary->op != names::Operator::Condition;
  return true;
}

// The operand, extended to an ExplicitRange when `to` or `downto` follows it.
std::optional<ElementValue> expression_or_range(Parser& p, TokenIndex start, NodeRule operand) {
  NodeId left = operand(p);
  if (!left) return std::nullopt;
  if (!can_be_left_bound(p.builder(), left)) return ElementValue{Kind::Expression, left, start, p.cursor()};
  p.note(TokenKind::To);
  p.note(TokenKind::Downto);
  bool to = p.is_kind_at(p.cursor(), TokenKind::To);
  if (!to && !p.is_kind_at(p.cursor(), TokenKind::Downto)) {
    return ElementValue{Kind::Expression, left, start, p.cursor()};
  }
  p.advance();
  NodeId right;
  {
    NestingGuard nesting(p);
    if (!nesting.ok()) return std::nullopt;
    right = parse_simple_expression(p);
  }
  if (!right) return std::nullopt;
  vhdl_ast::ExplicitRange range;
  range.left = left;
  range.right = right;
  range.direction = to ? vhdl_ast::RangeDirection::To : vhdl_ast::RangeDirection::Downto;
  return ElementValue{Kind::Range, p.builder().build(range, start, p.cursor()), start, p.cursor()};
}

bool at_follow(Parser& p, TokenSet follow) {
  p.note_expected(follow);
  return p.at_end() || follow.contains_byte(p.current_kind_byte());
}

// An identifier that ends the part (`a => n1,`): the simple name that try_expression_or_range would build,
// with the same expected kinds noted after it (to, downto and the follow set). No follow token continues
// an expression and the expression rule's one nesting level is free, so the full trial takes this name too.
std::optional<ElementValue> plain_name_part(Parser& p, TokenIndex start, TokenSet follow) {
  if (p.kind_byte_at(start) != index(TokenKind::Identifier)) return std::nullopt;
  std::uint8_t next = p.kind_byte_at(start + 1);
  if (next != NO_TOKEN_KIND && !follow.contains_byte(next)) return std::nullopt;
  if (p.nesting_depth() >= MAX_NESTING_DEPTH) return std::nullopt;
  p.advance();
  vhdl_ast::SimpleName payload;
  payload.identifier = p.builder().token_identifier(start);
  NodeId node = p.builder().build(payload, start, p.cursor());
  p.note(TokenKind::To);
  p.note(TokenKind::Downto);
  p.note_expected(follow);
  return ElementValue{Kind::Expression, node, start, p.cursor()};
}

}  // namespace

std::optional<ElementValue> try_expression_or_range(Parser& p, TokenIndex start, TokenSet follow,
                                                    NodeRule operand, bool subtype_retry) {
  Checkpoint before = p.begin_speculation();
  std::optional<ElementValue> first = expression_or_range(p, start, operand);
  if (!first && !p.construct_failure()) {
    p.end_speculation(before, true);
    keep_furthest(p, before);
    return std::nullopt;
  }
  if (first) {
    if (at_follow(p, follow)) {
      p.end_speculation(before, true);
      p.restore_pending(before);
      return first;
    }
    p.note_failure();
    if (!subtype_retry) {
      // What the retry leaves when no subtype indication reaches the follow set.
      p.end_speculation(before, true);
      p.restore_pending(before);
      return first;
    }
  }
  // Retry as a subtype indication from the start; `after_first` keeps where the first attempt ended.
  Checkpoint after_first = p.begin_speculation();
  p.end_speculation(before, false);
  NodeId subtype = subtype_indication(p);
  if (subtype && (!first || at_follow(p, follow))) {
    p.end_speculation(after_first, true);
    p.restore_pending(before);
    return ElementValue{Kind::SubtypeIndication, subtype, start, p.cursor()};
  }
  if (first) {
    p.end_speculation(after_first, false);
    p.restore_pending(before);
    return first;
  }
  p.end_speculation(after_first, true);
  keep_furthest(p, after_first);
  keep_furthest(p, before);
  return std::nullopt;
}

NodeId parse_choice(Parser& p) {
  if (!p.at_construct(construct::CHOICE)) {
    p.note_failure();
    return NodeId{};
  }
  TokenIndex start = p.cursor();
  std::optional<ElementValue> value;
  if (p.accept(TokenKind::Others)) {
    value = ElementValue{Kind::Others, p.builder().build(vhdl_ast::OthersChoice{}, start, p.cursor()), start,
                         p.cursor()};
  } else {
    value = try_expression_or_range(p, start, CHOICE_FOLLOW, parse_simple_expression);
    if (!value) return NodeId{};
  }
  auto outcome = p.builder().build_choice(*value, list_context(p));
  if (!outcome) {
    const ParseFailure& failure = outcome.error();
    p.fail_construct(failure.expected, failure.first, failure.end);
    return NodeId{};
  }
  return *outcome;
}

std::optional<NodeList> parse_choices(Parser& p, TokenSet follow) {
  std::vector<NodeId> ids;
  for (;;) {
    TokenIndex first = p.cursor();
    NodeId choice;
    {
      RecoveryScope scope(p, follow | p.innermost_recovery());
      choice = parse_choice(p);
    }
    if (choice) {
      ids.push_back(choice);
      if (p.accept(TokenKind::Bar)) continue;
      break;
    }
    if (p.speculating()) return std::nullopt;
    ids.push_back(p.recover(first, follow, TokenSet{TokenKind::Bar}));
    if (p.cursor() > first && p.token(p.cursor() - 1).kind == TokenKind::Bar) continue;
    break;
  }
  return p.builder().list(ids);
}

std::optional<ElementValue> parse_actual_part(Parser& p, TokenSet follow, bool subtype_part) {
  TokenIndex start = p.cursor();
  if (p.accept(TokenKind::Others)) {
    NodeId node = p.builder().build(vhdl_ast::OthersChoice{}, start, p.cursor());
    return ElementValue{Kind::Others, node, start, p.cursor()};
  }
  if (p.accept(TokenKind::Open)) {
    NodeId node = p.builder().build(vhdl_ast::OpenActual{}, start, p.cursor());
    return ElementValue{Kind::Open, node, start, p.cursor()};
  }
  if (p.accept(TokenKind::Inertial)) {
    NodeId expression = parse_expression(p);
    if (!expression) return std::nullopt;
    vhdl_ast::InertialActual actual;
    actual.expression = expression;
    return ElementValue{Kind::Inertial, p.builder().build(actual, start, p.cursor()), start, p.cursor()};
  }
  if (auto plain = plain_name_part(p, start, follow)) return plain;
  return try_expression_or_range(p, start, follow, parse_expression, subtype_part);
}

std::optional<AssociationItem> parse_group_element(Parser& p, bool subtype_parts) {
  auto first = parse_actual_part(p, FIRST_PART_FOLLOW, subtype_parts);
  if (!first) return std::nullopt;
  AssociationItem item;
  bool bar = false;
  for (;;) {
    p.note(TokenKind::Arrow);
    if (!p.accept(TokenKind::Bar)) break;
    if (!bar) item.choices.push_back(*first);
    bar = true;
    auto choice = parse_actual_part(p, LATER_CHOICE_FOLLOW, subtype_parts);
    if (!choice) return std::nullopt;
    item.choices.push_back(*choice);
  }
  if (p.accept(TokenKind::Arrow)) {
    if (!bar) item.choices.push_back(*first);
    auto actual = parse_actual_part(p, ACTUAL_FOLLOW, subtype_parts);
    if (!actual) return std::nullopt;
    item.value = *actual;
    return item;
  }
  if (bar) {
    p.note_failure();
    return std::nullopt;
  }
  item.value = *first;
  return item;
}

std::optional<DesignatorResult> parse_designator(Parser& p) {
  TokenIndex token = p.cursor();
  if (p.accept(TokenKind::CharacterLiteral)) {
    return DesignatorResult{vhdl_ast::Designator::of_character(p.builder().character_of(token)), token, {}};
  }
  if (p.accept(TokenKind::StringLiteral)) {
    StringDesignator text = p.builder().string_designator(token, token, token + 1);
    if (text.op) return DesignatorResult{vhdl_ast::Designator::of_operator(*text.op), token, {}};
    InvalidOperatorText invalid{token, token + 1, p.builder().text(text.text)};
    return DesignatorResult{vhdl_ast::Designator::of(p.builder().operator_designator(text.text)), token,
                            invalid};
  }
  if (!p.expect_token(TokenKind::Identifier)) return std::nullopt;
  return DesignatorResult{vhdl_ast::Designator::of(p.builder().token_identifier(token)), token, {}};
}

}  // namespace vhdl_parser
