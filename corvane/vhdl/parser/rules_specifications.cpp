// Attribute, disconnection and configuration specifications, and entity designators.
#include "vhdl/parser/declaration_sets.h"
#include "vhdl/parser/declaration_support.h"
#include "vhdl/parser/parser.h"
#include "vhdl/parser/rules_declarations.h"
#include "vhdl/parser/rules_expressions.h"

namespace vhdl_parser {

using K = TokenKind;
using vhdl_ast::NameListOrAll;
namespace sets = declaration_sets;
namespace support = declaration_support;

namespace {

// `others` or `all` in place of a list; false when neither stands at the cursor.
bool others_or_all(Parser& p, NameListOrAll& list) {
  if (p.accept(K::Others)) {
    list.kind = NameListOrAll::Kind::Others;
    return true;
  }
  if (p.accept(K::All)) {
    list.kind = NameListOrAll::Kind::All;
    return true;
  }
  return false;
}

}  // namespace

NodeId entity_designator(Parser& p) {
  TokenIndex start = p.cursor();
  std::optional<DesignatorResult> tag = parse_designator(p);
  if (!tag) return NodeId{};
  vhdl_ast::EntityDesignator payload;
  payload.tag = tag->designator;
  if (p.at(K::LeftBracket)) {
    payload.signature = signature(p);
    if (!payload.signature) return NodeId{};
  }
  NodeId node = p.builder().build(payload, start, p.cursor());
  p.builder().set_designator_span(node, start);
  p.builder().report_invalid_operator_symbol(node, tag->invalid);
  return node;
}

NodeId parse_attribute_specification(Parser& p) {
  TokenIndex start = p.cursor();
  ConstructScope open(p, sets::ATTRIBUTE_SPECIFICATION, start);
  if (!support::require(p, K::Attribute)) return NodeId{};
  std::optional<names::Identifier> name = identifier(p);
  if (!name) return NodeId{};
  vhdl_ast::SimpleName simple;
  simple.identifier = *name;
  vhdl_ast::AttributeSpecification payload;
  payload.attribute = p.builder().build(simple, p.cursor() - 1, p.cursor());
  if (!support::require(p, K::Of)) return NodeId{};
  if (!others_or_all(p, payload.entities)) {
    std::vector<NodeId> designators;
    do {
      NodeId designator = entity_designator(p);
      if (!designator) return NodeId{};
      designators.push_back(designator);
    } while (p.accept(K::Comma));
    payload.entities.names = p.builder().list(designators);
  }
  if (!support::require(p, K::Colon)) return NodeId{};
  std::optional<vhdl_ast::EntityClass> entity = entity_class(p);
  if (!entity || !support::require(p, K::Is)) return NodeId{};
  payload.entity_class = *entity;
  payload.value = parse_expression(p);
  if (!payload.value || p.expect(K::Semicolon, sets::ITEM_FOLLOW)) return NodeId{};
  return p.builder().build(payload, start, p.cursor());
}

NodeId parse_disconnection_specification(Parser& p) {
  TokenIndex start = p.cursor();
  if (!support::require(p, K::Disconnect)) return NodeId{};
  vhdl_ast::DisconnectionSpecification payload;
  if (!others_or_all(p, payload.signals)) {
    std::optional<NodeList> names = parse_name_list(p);
    if (!names) return NodeId{};
    payload.signals.names = *names;
  }
  if (!support::require(p, K::Colon)) return NodeId{};
  payload.type_mark = type_mark(p);
  if (!payload.type_mark || !support::require(p, K::After)) return NodeId{};
  payload.time = parse_expression(p);
  if (!payload.time || p.expect(K::Semicolon, sets::ITEM_FOLLOW)) return NodeId{};
  return p.builder().build(payload, start, p.cursor());
}

NodeId parse_configuration_specification(Parser& p) {
  TokenIndex start = p.cursor();
  if (!support::require(p, K::For)) return NodeId{};
  vhdl_ast::ConfigurationSpecification payload;
  payload.component_specification = component_specification(p);
  if (!payload.component_specification) return NodeId{};
  payload.binding_indication = binding_indication(p);
  if (!payload.binding_indication || p.expect(K::Semicolon, sets::ITEM_FOLLOW)) return NodeId{};
  std::optional<NodeList> bindings = support::verification_unit_bindings(p);
  if (!bindings) return NodeId{};
  payload.verification_units = *bindings;
  bool closing;
  if (!bindings->empty()) {
    closing = true;
  } else {
    p.note(K::End);
    closing = support::current_is(p, K::End) && p.is_kind_at(p.cursor() + 1, K::For);
  }
  if (closing) {
    if (!support::require(p, K::End) || !support::require(p, K::For) ||
        p.expect(K::Semicolon, sets::ITEM_FOLLOW)) {
      return NodeId{};
    }
  }
  return p.builder().build(payload, start, p.cursor());
}

}  // namespace vhdl_parser
