// Names: prefixes, suffixes, selected names, external names, type marks and signatures.
#include <algorithm>

#include "vhdl/parser/parser.h"
#include "vhdl/parser/rules_expressions.h"
#include "vhdl/parser/rules_support.h"

namespace vhdl_parser {

namespace {

NodeId simple_name_at(Parser& p, TokenIndex token) {
  vhdl_ast::SimpleName payload;
  payload.identifier = p.builder().token_identifier(token);
  return p.builder().build(payload, token, token + 1);
}

// Folds the suffixes onto the prefix; a rejected suffix sequence is recorded as an invalid construct.
NodeId finish_name(Parser& p, NodeId prefix, TokenIndex start, std::vector<NameSuffix>& suffixes) {
  auto outcome = p.builder().apply_name_suffixes(prefix, start, suffixes, list_context(p));
  if (!outcome) {
    const ParseFailure& failure = outcome.error();
    p.fail_construct(failure.expected, failure.first, failure.end);
    return NodeId{};
  }
  return *outcome;
}

// ' designator [( expression )], the signature (or 0) already parsed; false on failure.
bool attribute_suffix(Parser& p, NodeId signature_node, std::vector<NameSuffix>& suffixes) {
  if (p.expect_no_insert(TokenKind::Tick)) return false;
  TokenIndex designator = p.cursor();
  if (!is_attribute_word(p, designator)) {
    p.fail_expected(TokenKind::Identifier);
    return false;
  }
  p.advance();
  NameSuffix suffix;
  suffix.kind = NameSuffix::Kind::Attribute;
  suffix.attribute = read_attribute_designator(p, designator);
  suffix.signature = signature_node;
  suffix.designator_token = designator;
  suffix.end = p.cursor();
  if (!p.is_kind_at(p.cursor(), TokenKind::LeftParenthesis)) {
    suffixes.push_back(std::move(suffix));
    return true;
  }
  auto group = parse_element_group(p);
  if (!group) return false;
  auto& items = group->elements;
  if (items.size() == 1 && items[0].choices.empty() &&
      items[0].value.kind == ElementValue::Kind::Expression) {
    suffix.expression = items[0].value.node;
    suffix.end = p.cursor();
    suffixes.push_back(std::move(suffix));
    return true;
  }
  suffixes.push_back(std::move(suffix));
  NameSuffix arguments;
  arguments.kind = NameSuffix::Kind::Parenthesized;
  arguments.items = std::move(items);
  arguments.end = p.cursor();
  suffixes.push_back(std::move(arguments));
  return true;
}

// << class pathname : subtype_indication >>
NodeId external_name(Parser& p) {
  TokenIndex start = p.cursor();
  ConstructScope scope(p, expression_construct::EXTERNAL_NAME, start);
  p.accept(TokenKind::DoubleLess);
  vhdl_ast::ExternalName payload;
  if (p.accept(TokenKind::Constant)) {
    payload.object_class = vhdl_ast::ObjectClass::Constant;
  } else if (p.accept(TokenKind::Signal)) {
    payload.object_class = vhdl_ast::ObjectClass::Signal;
  } else if (p.accept(TokenKind::Variable)) {
    payload.object_class = vhdl_ast::ObjectClass::Variable;
  } else {
    p.note_failure();
    return NodeId{};
  }
  std::vector<NodeId> elements;
  if (p.accept(TokenKind::At)) {
    payload.path_kind = vhdl_ast::PathKind::Package;
    TokenIndex library = p.cursor();
    if (!p.expect_token(TokenKind::Identifier)) return NodeId{};
    payload.library = p.builder().token_identifier(library);
    if (p.expect_no_insert(TokenKind::Dot)) return NodeId{};
    do {
      TokenIndex token = p.cursor();
      if (!p.expect_token(TokenKind::Identifier)) return NodeId{};
      vhdl_ast::PathnameElement element;
      element.identifier = p.builder().token_identifier(token);
      elements.push_back(p.builder().build(element, token, p.cursor()));
      if (p.expect_no_insert(TokenKind::Dot)) return NodeId{};
    } while (p.is_kind_at(p.cursor(), TokenKind::Identifier) && p.is_kind_at(p.cursor() + 1, TokenKind::Dot));
  } else if (p.accept(TokenKind::Dot)) {
    payload.path_kind = vhdl_ast::PathKind::Absolute;
    if (!partial_pathname(p, elements)) return NodeId{};
  } else {
    payload.path_kind = vhdl_ast::PathKind::Relative;
    while (p.accept(TokenKind::Caret)) {
      if (p.expect_no_insert(TokenKind::Dot)) return NodeId{};
      if (payload.up_count != 0xFFFFFFFFu) ++payload.up_count;
    }
    if (!partial_pathname(p, elements)) return NodeId{};
  }
  TokenIndex object = p.cursor();
  if (!p.expect_token(TokenKind::Identifier)) return NodeId{};
  payload.object = p.builder().token_identifier(object);
  if (p.expect_no_insert(TokenKind::Colon)) return NodeId{};
  payload.subtype = subtype_indication(p);
  if (!payload.subtype) return NodeId{};
  if (p.expect_no_insert(TokenKind::DoubleGreater)) return NodeId{};
  payload.elements = p.builder().list(elements);
  return p.builder().build(payload, start, p.cursor());
}

// A parenthesized group at the token that, after more groups and selections (`(0)(1)`, `(0).f`), is
// followed by `'subtype` or `'element`.
bool index_before_type_attribute(const Parser& p, TokenIndex at) {
  if (!p.is_kind_at(at, TokenKind::LeftParenthesis)) return false;
  for (;;) {
    if (p.is_kind_at(at, TokenKind::LeftParenthesis)) {
      auto partner = at < p.end() ? p.brackets().partner(at) : std::nullopt;
      if (!partner || *partner < at) return false;
      at = *partner + 1;
    } else if (p.is_kind_at(at, TokenKind::Dot) && p.is_kind_at(at + 1, TokenKind::Identifier)) {
      at += 2;
    } else {
      return p.is_kind_at(at, TokenKind::Tick) && type_attribute_of_token(p, at + 1).has_value();
    }
  }
}

bool only_positional_expressions(const std::vector<AssociationItem>& items) {
  return std::all_of(items.begin(), items.end(), [](const AssociationItem& item) {
    return item.choices.empty() && item.value.kind == ElementValue::Kind::Expression;
  });
}

// One positional discrete range, `(1 to 2)` or `(natural range 0 to 3)`: the group of a slice.
bool single_positional_range(const std::vector<AssociationItem>& items) {
  if (items.size() != 1 || !items[0].choices.empty()) return false;
  ElementValue::Kind kind = items[0].value.kind;
  return kind == ElementValue::Kind::Range || kind == ElementValue::Kind::SubtypeIndication;
}

}  // namespace

NodeId name(Parser& p) {
  TokenIndex start = p.cursor();
  if (!p.at_construct(construct::NAME)) {
    p.note_failure();
    return NodeId{};
  }
  NodeId prefix;
  switch (p.current_kind_byte()) {
    case index(TokenKind::CharacterLiteral): {
      p.advance();
      vhdl_ast::CharacterLiteral literal;
      literal.character = p.builder().character_of(start);
      prefix = p.builder().build(literal, start, p.cursor());
      break;
    }
    case index(TokenKind::Identifier):
      p.advance();
      prefix = simple_name_at(p, start);
      break;
    case index(TokenKind::DoubleLess):
      prefix = external_name(p);
      break;
    default:
      prefix = operator_symbol_name(p);
      break;
  }
  if (!prefix) return NodeId{};
  return name_suffixes(p, prefix, start);
}

NodeId name_suffixes(Parser& p, NodeId prefix, TokenIndex start) {
  std::vector<NameSuffix> suffixes;
  for (;;) {
    TokenIndex at = p.cursor();
    if (p.is_kind_at(at, TokenKind::LeftParenthesis)) {
      auto group = parse_element_group(p);
      if (!group) return NodeId{};
      NameSuffix arguments;
      arguments.kind = NameSuffix::Kind::Parenthesized;
      arguments.items = std::move(group->elements);
      arguments.end = p.cursor();
      suffixes.push_back(std::move(arguments));
    } else if (p.is_kind_at(at, TokenKind::Dot)) {
      auto selected = suffix(p);
      if (!selected) return NodeId{};
      suffixes.push_back(std::move(*selected));
    } else if (p.is_kind_at(at, TokenKind::Tick) && is_attribute_word(p, at + 1)) {
      if (!attribute_suffix(p, NodeId{}, suffixes)) return NodeId{};
    } else if (p.is_kind_at(at, TokenKind::LeftBracket) && group_followed_by_tick_at(p, at)) {
      NodeId signature_node = signature(p);
      if (!signature_node || !attribute_suffix(p, signature_node, suffixes)) return NodeId{};
    } else {
      break;
    }
  }
  if (suffixes.empty()) return prefix;
  return finish_name(p, prefix, start, suffixes);
}

NodeId selected_name(Parser& p) {
  TokenIndex start = p.cursor();
  if (!p.expect_token(TokenKind::Identifier)) return NodeId{};
  NodeId prefix = simple_name_at(p, start);
  std::vector<NameSuffix> suffixes;
  while (p.is_kind_at(p.cursor(), TokenKind::Dot)) {
    auto selected = suffix(p);
    if (!selected) return NodeId{};
    suffixes.push_back(std::move(*selected));
  }
  if (suffixes.empty()) return prefix;
  return finish_name(p, prefix, start, suffixes);
}

std::optional<NameSuffix> suffix(Parser& p) {
  if (p.expect_no_insert(TokenKind::Dot)) return std::nullopt;
  TokenIndex token = p.cursor();
  NameSuffix result;
  result.kind = NameSuffix::Kind::Selected;
  result.suffix_token = token;
  result.suffix_first = token;
  result.suffix_end = token + 1;
  result.end = token + 1;
  if (p.accept(TokenKind::Identifier)) {
    result.suffix = vhdl_ast::Designator::of(p.builder().token_identifier(token));
  } else if (p.accept(TokenKind::CharacterLiteral)) {
    result.suffix = vhdl_ast::Designator::of_character(p.builder().character_of(token));
  } else if (p.accept(TokenKind::StringLiteral)) {
    StringDesignator text = p.builder().string_designator(token, token, token + 1);
    if (text.op) {
      result.suffix = vhdl_ast::Designator::of_operator(*text.op);
    } else {
      result.suffix = vhdl_ast::Designator::of(p.builder().operator_designator(text.text));
      result.invalid_operator = p.builder().text(text.text);
    }
  } else if (p.accept(TokenKind::All)) {
    result.suffix_all = true;
  } else {
    p.note_failure();
    return std::nullopt;
  }
  return result;
}

bool partial_pathname(Parser& p, std::vector<NodeId>& elements) {
  while (p.is_kind_at(p.cursor(), TokenKind::Identifier) &&
         (p.is_kind_at(p.cursor() + 1, TokenKind::Dot) ||
          p.is_kind_at(p.cursor() + 1, TokenKind::LeftParenthesis))) {
    TokenIndex token = p.cursor();
    p.advance();
    vhdl_ast::PathnameElement element;
    element.identifier = p.builder().token_identifier(token);
    if (p.is_kind_at(p.cursor(), TokenKind::LeftParenthesis)) {
      element.index_expression = parse_expression_in_parentheses(p).node;
      if (!element.index_expression) return false;
    }
    elements.push_back(p.builder().build(element, token, p.cursor()));
    if (!p.accept(TokenKind::Dot)) {
      p.note_failure();
      return false;
    }
    if (p.at_end()) return true;
  }
  return true;
}

NodeId operator_symbol_name(Parser& p) {
  TokenIndex token = p.cursor();
  std::optional<names::Operator> op;
  if (p.is_kind_at(token, TokenKind::StringLiteral))
    op = p.builder().string_designator(token, token, token + 1).op;
  if (!op) {
    p.at_construct(construct::NAME);
    p.note_failure();
    return NodeId{};
  }
  p.advance();
  vhdl_ast::OperatorSymbol payload;
  payload.op = *op;
  return p.builder().build(payload, token, p.cursor());
}

std::optional<vhdl_ast::AttributeDesignator> type_attribute_at(const Parser& p, TokenIndex offset) {
  return type_attribute_of_token(p, p.cursor() + offset);
}

bool group_followed_by_tick(const Parser& p) { return group_followed_by_tick_at(p, p.cursor() + 1); }

NodeId type_mark(Parser& p) {
  TokenIndex start = p.cursor();
  if (!p.at_construct(construct::TYPE_MARK)) {
    p.note_failure();
    return NodeId{};
  }
  if (!p.expect_token(TokenKind::Identifier)) return NodeId{};
  NodeId prefix = simple_name_at(p, start);
  std::vector<NameSuffix> suffixes;
  for (;;) {
    TokenIndex at = p.cursor();
    // `.all` only as the prefix of a type attribute: `p.all'subtype`, `p.all(0)'subtype`.
    bool dereference = p.is_kind_at(at + 1, TokenKind::All) &&
                       ((p.is_kind_at(at + 2, TokenKind::Tick) && type_attribute_of_token(p, at + 3)) ||
                        index_before_type_attribute(p, at + 2));
    if (p.is_kind_at(at, TokenKind::Dot) && (p.is_kind_at(at + 1, TokenKind::Identifier) || dereference)) {
      auto selected = suffix(p);
      if (!selected) return NodeId{};
      suffixes.push_back(std::move(*selected));
    } else if (index_before_type_attribute(p, at)) {
      // An element or a slice of an array object as the prefix of a type attribute: `a(0)'subtype`,
      // `a(1 to 2)'subtype`.
      auto group = parse_element_group(p);
      if (!group) return NodeId{};
      if (!only_positional_expressions(group->elements) && !single_positional_range(group->elements)) {
        p.set_cursor(at);
        break;
      }
      NameSuffix arguments;
      arguments.kind = NameSuffix::Kind::Parenthesized;
      arguments.items = std::move(group->elements);
      arguments.end = p.cursor();
      suffixes.push_back(std::move(arguments));
    } else if (auto attribute =
                   p.is_kind_at(at, TokenKind::Tick) ? type_attribute_of_token(p, at + 1) : std::nullopt) {
      p.set_cursor(at + 2);
      NameSuffix suffix_record;
      suffix_record.kind = NameSuffix::Kind::Attribute;
      suffix_record.attribute = *attribute;
      suffix_record.designator_token = at + 1;
      suffix_record.end = at + 2;
      suffixes.push_back(std::move(suffix_record));
    } else {
      break;
    }
  }
  NodeId mark = suffixes.empty() ? prefix : finish_name(p, prefix, start, suffixes);
  if (!mark) return NodeId{};
  if (p.builder().name_kind_check(mark)) return mark;
  p.note_construct(construct::TYPE_MARK);
  p.note_failure();
  return NodeId{};
}

NodeId signature(Parser& p) {
  TokenIndex open = p.cursor();
  ConstructScope scope(p, expression_construct::SIGNATURE, open);
  if (!p.at(TokenKind::LeftBracket)) {
    p.note_failure();
    return NodeId{};
  }
  OpenGroup group = open_group(p);
  std::vector<NodeId> marks;
  NodeId return_mark;
  bool failed = false;
  if (p.at(TokenKind::Identifier)) {
    do {
      NodeId mark = type_mark(p);
      if (!mark) {
        failed = true;
        break;
      }
      marks.push_back(mark);
    } while (p.accept(TokenKind::Comma));
  }
  if (!failed && p.accept(TokenKind::Return)) {
    return_mark = type_mark(p);
    failed = !return_mark;
  }
  leave_group(p, group);
  if (failed || !close_group(p, group, TokenKind::RightBracket)) return NodeId{};
  vhdl_ast::Signature payload;
  payload.parameter_types = p.builder().list(marks);
  payload.return_type = return_mark;
  return p.builder().build(payload, open, p.cursor());
}

}  // namespace vhdl_parser
