// Component instantiation statements and the bodies of generate statements.
#include "vhdl/parser/parser.h"
#include "vhdl/parser/rules_declarations.h"
#include "vhdl/parser/rules_expressions.h"
#include "vhdl/parser/rules_statements.h"
#include "vhdl/parser/statement_support.h"

namespace vhdl_parser {

namespace {

using statement_sets::K;

// A broken map aspect is reported and skipped to `;` or `port`; the statement goes on without it.
// False under speculation.
bool skip_broken_map(Parser& p, TokenIndex first) {
  return report_part_failure(p, first, TokenSet{K::Semicolon, K::Port}).has_value();
}

}  // namespace

NodeId component_instantiation_statement(Parser& p, TokenIndex start,
                                         std::optional<names::Identifier> label) {
  using Kind = vhdl_ast::InstantiatedUnit::Kind;
  if (!label) {
    p.fail_missing(TokenDescription::of_construct(construct::LABEL));
    return {};
  }
  ConstructScope scope(p, construct::COMPONENT_INSTANTIATION_STATEMENT, p.cursor());
  vhdl_ast::InstantiatedUnit unit;
  std::optional<TokenIndex> architecture;
  if (p.accept(K::Entity)) {
    unit.kind = Kind::Entity;
    unit.name = selected_name(p);
    if (!unit.name) return {};
    const TokenIndex c = p.cursor();
    const bool port_map_ahead =
        !p.speculating() && p.is_kind_at(c, K::LeftParenthesis) &&
        !(p.is_kind_at(c + 1, K::Identifier) && p.is_kind_at(c + 2, K::RightParenthesis));
    if (!port_map_ahead) {
      const ArchitectureIdentifier identifier = architecture_identifier(p);
      if (identifier.kind == ArchitectureIdentifier::Kind::Failed) return {};
      if (identifier.kind == ArchitectureIdentifier::Kind::Present) {
        unit.architecture = identifier.identifier;
        architecture = identifier.token;
      }
    }
  } else if (p.accept(K::Configuration)) {
    unit.kind = Kind::Configuration;
    unit.name = selected_name(p);
    if (!unit.name) return {};
  } else {
    p.accept(K::Component);
    unit.name = selected_name(p);
    if (!unit.name) return {};
  }

  NodeList generic_map;
  if (p.at(K::Generic)) {
    const TokenIndex first = p.cursor();
    if (const auto map = generic_map_aspect(p)) {
      generic_map = *map;
    } else if (!skip_broken_map(p, first)) {
      return {};
    }
  }
  NodeList port_map;
  if (p.at(K::Port)) {
    const TokenIndex first = p.cursor();
    if (const auto map = port_map_aspect(p)) {
      port_map = *map;
    } else if (!skip_broken_map(p, first)) {
      return {};
    }
  } else if (!p.speculating() && p.is_kind_at(p.cursor(), K::LeftParenthesis)) {
    p.report_missing(TokenDescription::of_text("port map"));
    const TokenIndex first = p.cursor();
    std::optional<NodeList> map;
    {
      ConstructScope aspect(p, statement_construct::PORT_MAP_ASPECT, first);
      map = association_list_nodes(p, false);
    }
    if (map) {
      port_map = *map;
    } else if (!skip_broken_map(p, first)) {
      return {};
    }
  }
  if (p.expect(K::Semicolon, token_sets::STATEMENT_OR_DECLARATION_START)) return {};
  const NodeId node = p.builder().build(
      vhdl_ast::ComponentInstantiationStatement{
          .name = label_designator(label), .unit = unit, .generic_map = generic_map, .port_map = port_map},
      start, p.cursor());
  if (architecture)
    p.builder().record_designator_span(node, ARCHITECTURE_SLOT, *architecture, *architecture + 1);
  return node;
}

NodeId generate_statement_body(Parser& p, std::optional<names::Identifier> alternative_label,
                               TokenIndex label_token, TokenSet stop) {
  const TokenIndex first = p.cursor();
  NodeList declarations;
  if (p.at_construct(construct::DECLARATIVE_ITEM) || p.at(K::Begin)) {
    const auto parsed = declarative_part(p, DeclarativeRegion::Architecture);
    if (!parsed) return {};
    declarations = *parsed;
    if (p.expect_or_skip(K::Begin, statement_sets::CONCURRENT_BODY)) return {};
  }
  const auto statements = concurrent_statement_part(p, stop);
  if (!statements) return {};

  // `end ;` or `end label ;` closes the body; `end generate` (or a misspelling of it) is the statement's.
  std::optional<EndLabel> end_label;
  if (p.at(K::End)) {
    const TokenIndex next = p.cursor() + 1;
    const bool plain_end = p.is_kind_at(next, K::Semicolon);
    const bool labelled_end = p.is_kind_at(next, K::Identifier) && p.is_kind_at(next + 1, K::Semicolon) &&
                              !p.is_misspelled_keyword(next, K::Generate, alternative_label);
    if (plain_end || labelled_end) {
      p.advance();
      if (const auto closing = closing_simple_name(p)) end_label = end_label_of(*closing);
      if (p.expect_semicolon()) return {};
    }
  }
  const NodeId node =
      p.builder().build(vhdl_ast::GenerateStatementBody{.name = label_designator(alternative_label),
                                                        .declarations = declarations,
                                                        .statements = *statements},
                        first, p.cursor());
  if (alternative_label) p.builder().set_designator_span(node, label_token);
  p.builder().check_end_label(node, alternative_label, end_label);
  return node;
}

}  // namespace vhdl_parser
