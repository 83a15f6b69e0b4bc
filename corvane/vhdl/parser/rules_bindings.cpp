// Generic and port map aspects, association lists as nodes, binding indications and component
// specifications.
#include "vhdl/parser/parser.h"
#include "vhdl/parser/rules_expressions.h"
#include "vhdl/parser/rules_support.h"

namespace vhdl_parser {

namespace {

// keyword map ( association_list ) under the map aspect's construct.
std::optional<NodeList> map_aspect(Parser& p, TokenKind keyword, ConstructId construct, bool subtype_parts) {
  ConstructScope scope(p, construct, p.cursor());
  if (!p.accept(keyword) || !p.accept(TokenKind::Map)) {
    p.note_failure();
    return std::nullopt;
  }
  return association_list_nodes(p, subtype_parts);
}

}  // namespace

std::optional<NodeList> generic_map_aspect(Parser& p) {
  return map_aspect(p, TokenKind::Generic, expression_construct::GENERIC_MAP_ASPECT, true);
}

std::optional<NodeList> port_map_aspect(Parser& p) {
  return map_aspect(p, TokenKind::Port, expression_construct::PORT_MAP_ASPECT, false);
}

std::optional<NodeList> association_list_nodes(Parser& p, bool subtype_parts) {
  auto group = parse_element_group(p, subtype_parts);
  if (!group) return std::nullopt;
  auto outcome = p.builder().collect_associations(group->elements, list_context(p));
  if (!outcome) {
    const ParseFailure& failure = outcome.error();
    p.fail_construct(failure.expected, failure.first, failure.end);
    return std::nullopt;
  }
  return p.builder().list(*outcome);
}

NodeId binding_indication(Parser& p) {
  TokenIndex start = p.cursor();
  vhdl_ast::BindingIndication payload;
  if (p.at(TokenKind::Use) && !p.is_kind_at(start + 1, TokenKind::Vunit)) {
    p.advance();
    TokenIndex aspect = p.cursor();
    if (p.accept(TokenKind::Entity)) {
      vhdl_ast::EntityAspectEntity entity;
      entity.entity_name = selected_name(p);
      if (!entity.entity_name) return NodeId{};
      ArchitectureIdentifier architecture = architecture_identifier(p);
      if (architecture.kind == ArchitectureIdentifier::Kind::Failed) return NodeId{};
      entity.architecture = architecture.identifier;
      payload.entity_aspect = p.builder().build(entity, aspect, p.cursor());
      if (architecture.kind == ArchitectureIdentifier::Kind::Present) {
        p.builder().record_designator_span(payload.entity_aspect, ARCHITECTURE_SLOT, architecture.token,
                                           architecture.token + 1);
      }
    } else if (p.accept(TokenKind::Configuration)) {
      vhdl_ast::EntityAspectConfiguration configuration;
      configuration.configuration_name = selected_name(p);
      if (!configuration.configuration_name) return NodeId{};
      payload.entity_aspect = p.builder().build(configuration, aspect, p.cursor());
    } else if (p.accept(TokenKind::Open)) {
      payload.entity_aspect = p.builder().build(vhdl_ast::EntityAspectOpen{}, aspect, p.cursor());
    } else {
      p.note_failure();
      return NodeId{};
    }
  }
  if (p.at(TokenKind::Generic)) {
    auto generics = generic_map_aspect(p);
    if (!generics) return NodeId{};
    payload.generic_map = *generics;
  }
  if (p.at(TokenKind::Port)) {
    auto ports = port_map_aspect(p);
    if (!ports) return NodeId{};
    payload.port_map = *ports;
  }
  return p.builder().build(payload, start, p.cursor());
}

ArchitectureIdentifier architecture_identifier(Parser& p) {
  ArchitectureIdentifier result;
  if (!p.at(TokenKind::LeftParenthesis)) return result;
  OpenGroup group = open_group(p);
  result.token = p.cursor();
  bool found = p.expect_token(TokenKind::Identifier).has_value();
  leave_group(p, group);
  if (!found || !close_group(p, group, TokenKind::RightParenthesis)) {
    result.kind = ArchitectureIdentifier::Kind::Failed;
    return result;
  }
  result.kind = ArchitectureIdentifier::Kind::Present;
  result.identifier = p.builder().token_identifier(result.token);
  return result;
}

NodeId component_specification(Parser& p) {
  TokenIndex start = p.cursor();
  vhdl_ast::ComponentSpecification payload;
  if (p.accept(TokenKind::Others)) {
    payload.labels.kind = vhdl_ast::NameListOrAll::Kind::Others;
  } else if (p.accept(TokenKind::All)) {
    payload.labels.kind = vhdl_ast::NameListOrAll::Kind::All;
  } else {
    std::vector<NodeId> labels;
    do {
      TokenIndex token = p.cursor();
      if (!p.expect_token(TokenKind::Identifier)) return NodeId{};
      vhdl_ast::SimpleName label;
      label.identifier = p.builder().token_identifier(token);
      labels.push_back(p.builder().build(label, token, p.cursor()));
    } while (p.accept(TokenKind::Comma));
    payload.labels.names = p.builder().list(labels);
  }
  if (!p.at(TokenKind::Colon)) {
    p.note_failure();
    return NodeId{};
  }
  p.advance();
  payload.component_name = selected_name(p);
  if (!payload.component_name) return NodeId{};
  return p.builder().build(payload, start, p.cursor());
}

}  // namespace vhdl_parser
