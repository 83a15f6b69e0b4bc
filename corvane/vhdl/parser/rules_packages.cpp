// Package declarations, bodies and instantiations, and the closing `end` of library units and types.
#include "vhdl/parser/declaration_sets.h"
#include "vhdl/parser/declaration_support.h"
#include "vhdl/parser/parser.h"
#include "vhdl/parser/rules_declarations.h"
#include "vhdl/parser/rules_expressions.h"

namespace vhdl_parser {

using K = TokenKind;
using vhdl_ast::Designator;
namespace sets = declaration_sets;
namespace support = declaration_support;

namespace {

// A package's name: a reserved word standing before `is` (reported), else an identifier.
std::optional<names::Identifier> package_name(Parser& p) {
  if (std::optional<names::Identifier> word = p.keyword_as_name(construct::IDENTIFIER, TokenSet{K::Is})) {
    return word;
  }
  return identifier(p);
}

NodeId package_declaration(Parser& p, TokenIndex start, NodeList context) {
  TokenIndex keyword = p.cursor();
  ConstructScope open(p, construct::PACKAGE_DECLARATION, keyword);
  if (!support::require(p, K::Package)) return NodeId{};
  std::optional<names::Identifier> name = package_name(p);
  if (!name || !support::require(p, K::Is)) return NodeId{};
  vhdl_ast::PackageDeclaration package;
  if (p.at(K::Generic)) {
    std::optional<NodeList> generics = parse_generic_clause(p);
    if (!generics) return NodeId{};
    package.generics = *generics;
    if (p.at(K::Generic)) {
      std::optional<NodeList> map = parse_package_header_generic_map(p);
      if (!map) return NodeId{};
      package.generic_map = *map;
    }
  }
  std::optional<NodeList> declarations = declarative_part(p, DeclarativeRegion::Package, *name);
  if (!declarations) return NodeId{};
  UnitEnd end = design_unit_end(p, K::Package, *name);
  if (end.failed) return NodeId{};
  package.name = Designator::of(*name);
  package.context_items = context;
  package.declarations = *declarations;
  return support::build_library_unit(p, package, start, keyword + 1, end.name);
}

NodeId package_body(Parser& p, TokenIndex start, NodeList context) {
  TokenIndex keyword = p.cursor();
  ConstructScope open(p, construct::PACKAGE_BODY, keyword);
  if (!support::require(p, K::Package) || !support::require(p, K::Body)) return NodeId{};
  std::optional<names::Identifier> name = package_name(p);
  if (!name || p.expect_or_skip(K::Is, sets::PACKAGE_BODY_FOLLOW)) return NodeId{};
  std::optional<NodeList> declarations = declarative_part(p, DeclarativeRegion::Package, *name);
  if (!declarations) return NodeId{};
  std::optional<EndName> end_name;
  switch (p.expect_end()) {
    case EndResult::Failed:
      return NodeId{};
    case EndResult::Missing:
      break;
    case EndResult::AtEnd:
      p.advance();
      if (p.accept_keyword(K::Package, *name) && p.expect_keyword(K::Body, *name)) return NodeId{};
      end_name = end_simple_name(p, *name);
      if (p.expect_semicolon()) return NodeId{};
      break;
  }
  vhdl_ast::PackageBody body;
  body.name = Designator::of(*name);
  body.context_items = context;
  body.declarations = *declarations;
  return support::build_library_unit(p, body, start, keyword + 2, end_name);
}

NodeId package_instantiation(Parser& p, TokenIndex start, NodeList context) {
  TokenIndex keyword = p.cursor();
  ConstructScope open(p, sets::PACKAGE_INSTANTIATION, keyword);
  if (!support::require(p, K::Package)) return NodeId{};
  std::optional<names::Identifier> name = identifier(p);
  if (!name || !support::require(p, K::Is) || !support::require(p, K::New)) return NodeId{};
  NodeId uninstantiated = selected_name(p);
  if (!uninstantiated) return NodeId{};
  vhdl_ast::PackageInstantiationDeclaration instance;
  if (p.at(K::Generic)) {
    std::optional<NodeList> map = generic_map_aspect(p);
    if (!map) return NodeId{};
    instance.generic_map = *map;
  }
  if (p.expect_semicolon()) return NodeId{};
  instance.name = Designator::of(*name);
  instance.context_items = context;
  instance.uninstantiated_name = uninstantiated;
  NodeId node = p.builder().build(instance, start, p.cursor());
  p.builder().set_designator_span(node, keyword + 1);
  return node;
}

}  // namespace

NodeId package_unit(Parser& p, TokenIndex start, NodeList context) {
  TokenIndex i = p.cursor();
  if (p.is_kind_at(i + 1, K::Body)) return package_body(p, start, context);
  if (p.is_kind_at(i + 2, K::Is) && p.is_kind_at(i + 3, K::New))
    return package_instantiation(p, start, context);
  return package_declaration(p, start, context);
}

UnitEnd design_unit_end(Parser& p, TokenKind keyword, names::Identifier name) {
  switch (p.expect_end()) {
    case EndResult::Failed:
      return UnitEnd{true, std::nullopt};
    case EndResult::Missing:
      return UnitEnd{};
    case EndResult::AtEnd:
      break;
  }
  p.advance();
  p.accept_keyword(keyword, name);
  std::optional<EndName> end_name = end_simple_name(p, name);
  if (p.expect_semicolon()) return UnitEnd{true, std::nullopt};
  return UnitEnd{false, end_name};
}

UnitEnd type_definition_end(Parser& p, TokenKind keyword, names::Identifier name) {
  switch (p.expect_end()) {
    case EndResult::Failed:
      return UnitEnd{true, std::nullopt};
    case EndResult::Missing:
      return UnitEnd{};
    case EndResult::AtEnd:
      break;
  }
  p.advance();
  if (p.expect_keyword(keyword, name)) return UnitEnd{true, std::nullopt};
  return UnitEnd{false, end_simple_name(p, name)};
}

}  // namespace vhdl_parser
