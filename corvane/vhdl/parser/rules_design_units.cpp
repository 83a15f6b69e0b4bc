// The design-unit rule: context clause, then an entity, architecture, configuration, context or package.
#include <algorithm>

#include "vhdl/parser/declaration_sets.h"
#include "vhdl/parser/declaration_support.h"
#include "vhdl/parser/parser.h"
#include "vhdl/parser/rules_declarations.h"
#include "vhdl/parser/rules_expressions.h"
#include "vhdl/parser/rules_statements.h"

namespace vhdl_parser {

using K = TokenKind;
using vhdl_ast::Designator;
namespace sets = declaration_sets;
namespace support = declaration_support;

namespace {

NodeId architecture_body(Parser& p, TokenIndex start, NodeList context) {
  TokenIndex keyword = p.cursor();
  ConstructScope open(p, construct::ARCHITECTURE_BODY, keyword);
  p.advance();
  std::optional<names::Identifier> name = identifier(p);
  if (!name || !support::require(p, K::Of)) return NodeId{};
  NodeId entity = selected_name(p);
  if (!entity || p.expect_or_skip(K::Is, sets::BODY_DECLARATIONS_FOLLOW)) return NodeId{};
  std::optional<NodeList> declarations = declarative_part(p, DeclarativeRegion::Architecture);
  if (!declarations || p.expect_or_skip(K::Begin, sets::CONCURRENT_STATEMENTS_FOLLOW)) return NodeId{};
  std::optional<NodeList> statements = concurrent_statement_part(p, sets::END);
  if (!statements) return NodeId{};
  UnitEnd end = design_unit_end(p, K::Architecture, *name);
  if (end.failed) return NodeId{};
  vhdl_ast::ArchitectureBody body;
  body.name = Designator::of(*name);
  body.context_items = context;
  body.entity_name = entity;
  body.declarations = *declarations;
  body.statements = *statements;
  return support::build_library_unit(p, body, start, keyword + 1, end.name);
}

NodeId entity_declaration(Parser& p, TokenIndex start, NodeList context) {
  TokenIndex keyword = p.cursor();
  ConstructScope open(p, construct::ENTITY_DECLARATION, keyword);
  p.advance();
  std::optional<names::Identifier> name = identifier(p);
  if (!name || p.expect_or_skip(K::Is, sets::ENTITY_HEADER_FOLLOW)) return NodeId{};
  vhdl_ast::EntityDeclaration entity;
  if (p.at(K::Generic)) {
    std::optional<NodeList> generics = parse_generic_clause(p);
    if (!generics) return NodeId{};
    entity.generics = *generics;
  }
  if (p.at(K::Port)) {
    std::optional<NodeList> ports = parse_port_clause(p);
    if (!ports) return NodeId{};
    entity.ports = *ports;
  }
  std::optional<NodeList> declarations = declarative_part(p, DeclarativeRegion::Entity);
  if (!declarations) return NodeId{};
  if (p.accept(K::Begin)) {
    std::optional<NodeList> statements = concurrent_statement_part(p, sets::END);
    if (!statements) return NodeId{};
    entity.statements = *statements;
  }
  UnitEnd end = design_unit_end(p, K::Entity, *name);
  if (end.failed) return NodeId{};
  entity.name = Designator::of(*name);
  entity.context_items = context;
  entity.declarations = *declarations;
  return support::build_library_unit(p, entity, start, keyword + 1, end.name);
}

NodeId configuration_declaration(Parser& p, TokenIndex start, NodeList context) {
  TokenIndex keyword = p.cursor();
  ConstructScope open(p, construct::CONFIGURATION_DECLARATION, keyword);
  p.advance();
  std::optional<names::Identifier> name = identifier(p);
  if (!name || !support::require(p, K::Of)) return NodeId{};
  NodeId entity = selected_name(p);
  if (!entity || p.expect_or_skip(K::Is, sets::CONFIGURATION_HEADER_FOLLOW)) return NodeId{};
  std::optional<NodeList> declarations = declarative_part(p, DeclarativeRegion::Configuration);
  if (!declarations) return NodeId{};
  TokenIndex bindings_start = p.cursor();
  std::optional<NodeList> bindings = support::verification_unit_bindings(p);
  if (!bindings) {
    if (p.speculating()) return NodeId{};
    TokenIndex limit = std::max(support::failure_position(p), p.cursor());
    p.report_pending_failure();
    p.skip_to(bindings_start, limit, TokenSet{K::End, K::For});
    bindings = NodeList{};
  }
  NodeId block;
  if (p.at(K::For)) {
    block = parse_block_configuration_or_error(p);
    if (!block) return NodeId{};
  } else if (p.speculating()) {
    p.note_failure();
    return NodeId{};
  } else {
    block = p.report_failure_node();
  }
  UnitEnd end = design_unit_end(p, K::Configuration, *name);
  if (end.failed) return NodeId{};
  vhdl_ast::ConfigurationDeclaration configuration;
  configuration.name = Designator::of(*name);
  configuration.context_items = context;
  configuration.entity_name = entity;
  configuration.declarations = *declarations;
  configuration.verification_units = *bindings;
  configuration.block_configuration = block;
  return support::build_library_unit(p, configuration, start, keyword + 1, end.name);
}

NodeId context_declaration(Parser& p, TokenIndex start, NodeList context) {
  TokenIndex keyword = p.cursor();
  ConstructScope open(p, construct::CONTEXT_DECLARATION, keyword);
  p.advance();
  std::optional<names::Identifier> name = identifier(p);
  if (!name || !support::require(p, K::Is)) return NodeId{};
  std::optional<NodeList> items = context_clause(p, sets::CONTEXT_ITEMS_STOP);
  if (!items) return NodeId{};
  UnitEnd end = design_unit_end(p, K::Context, *name);
  if (end.failed) return NodeId{};
  vhdl_ast::ContextDeclaration declaration;
  declaration.name = Designator::of(*name);
  declaration.context_clause = context;
  declaration.items = *items;
  return support::build_library_unit(p, declaration, start, keyword + 1, end.name);
}

}  // namespace

NodeId parse_design_unit(Parser& p) {
  TokenIndex start = p.cursor();
  std::optional<NodeList> context = context_clause(p, sets::LIBRARY_UNIT_START);
  if (!context) return NodeId{};
  if (!p.at_construct(construct::LIBRARY_UNIT)) {
    p.note_failure();
    return NodeId{};
  }
  switch (*p.current_kind()) {
    case K::Architecture:
      return architecture_body(p, start, *context);
    case K::Entity:
      return entity_declaration(p, start, *context);
    case K::Configuration:
      return configuration_declaration(p, start, *context);
    case K::Context:
      return context_declaration(p, start, *context);
    default:
      return package_unit(p, start, *context);
  }
}

}  // namespace vhdl_parser
