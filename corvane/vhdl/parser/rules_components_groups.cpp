// Component, group, group template and attribute declarations, and entity classes.
#include "vhdl/parser/declaration_sets.h"
#include "vhdl/parser/declaration_support.h"
#include "vhdl/parser/parser.h"
#include "vhdl/parser/rules_declarations.h"
#include "vhdl/parser/rules_expressions.h"

namespace vhdl_parser {

using K = TokenKind;
using vhdl_ast::Designator;
using vhdl_ast::EntityClass;
namespace sets = declaration_sets;
namespace support = declaration_support;

namespace {

// The entity class keywords in the order of EntityClass.
constexpr TokenKind ENTITY_CLASS_KEYWORDS[] = {
    K::Entity,  K::Architecture, K::Configuration, K::Procedure, K::Function,  K::Package, K::Type,
    K::Subtype, K::Constant,     K::Signal,        K::Variable,  K::Component, K::Label,   K::Literal,
    K::Units,   K::Group,        K::File,          K::Property,  K::Sequence};

}  // namespace

std::optional<EntityClass> entity_class(Parser& p) {
  for (std::size_t i = 0; i < std::size(ENTITY_CLASS_KEYWORDS); ++i) {
    if (p.accept(ENTITY_CLASS_KEYWORDS[i])) return static_cast<EntityClass>(i);
  }
  p.note_failure();
  return std::nullopt;
}

NodeId parse_component_declaration(Parser& p) {
  TokenIndex start = p.cursor();
  ConstructScope open(p, construct::COMPONENT_DECLARATION, start);
  if (!support::require(p, K::Component)) return NodeId{};
  std::optional<names::Identifier> name = identifier(p);
  if (!name) return NodeId{};
  p.accept(K::Is);
  vhdl_ast::ComponentDeclaration payload;
  if (p.at(K::Generic)) {
    std::optional<NodeList> generics = parse_generic_clause(p);
    if (!generics) return NodeId{};
    payload.generics = *generics;
  }
  if (p.at(K::Port)) {
    std::optional<NodeList> ports = parse_port_clause(p);
    if (!ports) return NodeId{};
    payload.ports = *ports;
  }
  std::optional<EndName> label;
  switch (p.expect_end()) {
    case EndResult::Failed:
      return NodeId{};
    case EndResult::Missing:
      break;
    case EndResult::AtEnd:
      p.advance();
      if (p.expect_keyword(K::Component, *name)) return NodeId{};
      if (!p.speculating() && p.end_label_is_name(*name)) {
        TokenIndex token = p.cursor();
        p.advance();
        label = EndName{Designator::of(*name), token, token + 1};
      } else {
        label = closing_simple_name(p);
      }
      if (p.expect_semicolon()) return NodeId{};
      break;
  }
  payload.name = Designator::of(*name);
  NodeId node = p.builder().build(payload, start, p.cursor());
  p.builder().set_designator_span(node, start + 1);
  p.builder().check_end_name(node, payload.name, label);
  return node;
}

NodeId parse_group_declaration(Parser& p) {
  TokenIndex start = p.cursor();
  if (!support::require(p, K::Group)) return NodeId{};
  std::optional<names::Identifier> group = identifier(p);
  if (!group || !support::require(p, K::Colon)) return NodeId{};
  vhdl_ast::GroupDeclaration payload;
  // A selected name: the general name rule would take the constituent list as an index.
  payload.template_name = selected_name(p);
  if (!payload.template_name) return NodeId{};
  TokenIndex open = p.cursor();
  if (!support::require(p, K::LeftParenthesis)) return NodeId{};
  TokenIndex outer_end = p.end();
  std::optional<std::uint32_t> partner = p.brackets().partner(open);
  GroupState state = p.enter_group(open, TokenSet{});
  TokenIndex close = p.end();
  std::optional<NodeList> constituents = parse_name_list(p);
  p.leave_group(state);
  if (!constituents) return NodeId{};
  bool consume_closer = partner && close < outer_end;
  TokenIndex c = p.cursor();
  if (c == close) {
    if (consume_closer) p.advance();
  } else if (!p.speculating() && !partner && (c >= p.token_count() || line_break_before(p.document(), c))) {
    // The `(` was left open at a line break; leave_group recorded the missing closer.
  } else {
    p.fail_expected(K::RightParenthesis);
    if (p.speculating()) return NodeId{};
    p.report_pending_failure();
    p.set_cursor(close);
    if (consume_closer) p.advance();
  }
  if (p.expect(K::Semicolon, sets::ITEM_FOLLOW)) return NodeId{};
  payload.name = Designator::of(*group);
  payload.constituents = *constituents;
  NodeId node = p.builder().build(payload, start, p.cursor());
  p.builder().set_designator_span(node, start + 1);
  return node;
}

NodeId attribute_declaration(Parser& p) {
  TokenIndex start = p.cursor();
  if (!support::require(p, K::Attribute)) return NodeId{};
  std::optional<names::Identifier> name = identifier(p);
  if (!name) return NodeId{};
  TokenIndex after_name = p.cursor();
  vhdl_ast::AttributeDeclaration payload;
  bool skipped = false;
  bool ok = false;
  if (p.accept(K::Colon)) {
    payload.type_mark = type_mark(p);
    ok = payload.type_mark && !p.expect_terminator(sets::EMPTY);
  } else {
    p.note_failure();
  }
  if (!ok) {
    if (p.speculating()) return NodeId{};
    payload.type_mark = support::skip_to_error(p, after_name, sets::SEMICOLON);
    skipped = true;
  }
  if (!finish_item(p, skipped)) return NodeId{};
  payload.name = Designator::of(*name);
  NodeId node = p.builder().build(payload, start, p.cursor());
  p.builder().set_designator_span(node, start + 1);
  return node;
}

NodeId group_template_declaration(Parser& p) {
  TokenIndex start = p.cursor();
  if (!support::require(p, K::Group)) return NodeId{};
  std::optional<names::Identifier> name = identifier(p);
  if (!name || !support::require(p, K::Is)) return NodeId{};
  TokenIndex open = p.cursor();
  if (!support::require(p, K::LeftParenthesis)) return NodeId{};
  TokenIndex outer_end = p.end();
  std::optional<std::uint32_t> partner = p.brackets().partner(open);
  GroupState state = p.enter_group(open, TokenSet{});
  TokenIndex close = p.end();
  std::vector<vhdl_ast::EntityClassEntry> entries;
  bool ok = true;
  do {
    std::optional<EntityClass> entity = entity_class(p);
    if (!entity) {
      ok = false;
      break;
    }
    bool box = p.accept(K::Box);
    entries.push_back(vhdl_ast::EntityClassEntry{*entity, box});
  } while (p.accept(K::Comma));
  p.leave_group(state);
  if (!ok) return NodeId{};
  bool consume_closer = partner && close < outer_end;
  TokenIndex c = p.cursor();
  if (c != close && !(!partner && line_break_before(p.document(), c))) {
    p.fail_expected(K::RightParenthesis);
    if (p.speculating()) return NodeId{};
    p.report_pending_failure();
    p.set_cursor(close);
  }
  if (p.cursor() == close && consume_closer) p.advance();
  if (p.expect(K::Semicolon, sets::ITEM_FOLLOW)) return NodeId{};
  vhdl_ast::GroupTemplateDeclaration payload;
  payload.name = Designator::of(*name);
  payload.entries = p.builder().array<vhdl_ast::EntityClassEntry>(entries);
  NodeId node = p.builder().build(payload, start, p.cursor());
  p.builder().set_designator_span(node, start + 1);
  return node;
}

}  // namespace vhdl_parser
