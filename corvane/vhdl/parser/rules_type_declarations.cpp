// Type, subtype and alias declarations, and the `is` part of a full type declaration.
#include <algorithm>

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

NodeId parse_type_definition_part(Parser& p, TypeDefinitionSlot& slot, names::Identifier type_name) {
  if (slot.reported) return p.builder().build_error(slot.diagnostic.index(), p.cursor(), p.cursor());
  TokenIndex start = p.cursor();
  if (p.accept(K::Is)) {
    NodeId definition = type_definition(p, type_name);
    if (definition && !p.check_construct_end(sets::EMPTY)) return definition;
  } else {
    p.note_failure();
  }
  if (p.speculating()) return NodeId{};
  DiagnosticIndex diagnostic = support::report_and_skip(p, start, sets::SEMICOLON);
  slot.reported = true;
  slot.diagnostic = vhdl_ast::DiagnosticId::from_index(diagnostic);
  return p.builder().build_error(diagnostic, start, p.cursor());
}

NodeId parse_type_declaration(Parser& p) {
  TokenIndex start = p.cursor();
  ConstructScope open(p, sets::TYPE_DECLARATION, start);
  if (!support::require(p, K::Type)) return NodeId{};
  std::optional<names::Identifier> name = identifier(p);
  if (!name) return NodeId{};
  NodeId definition;
  bool recovered = false;
  if (p.at(K::Semicolon)) {
    definition = p.builder().build(vhdl_ast::IncompleteTypeDefinition{}, p.cursor(), p.cursor());
  } else {
    TypeDefinitionSlot slot;
    definition = parse_type_definition_part(p, slot, *name);
    recovered = slot.reported;
  }
  if (!definition || !finish_item(p, recovered)) return NodeId{};
  vhdl_ast::TypeDeclaration payload;
  payload.name = Designator::of(*name);
  payload.definition = definition;
  NodeId node = p.builder().build(payload, start, p.cursor());
  p.builder().set_designator_span(node, start + 1);
  return node;
}

NodeId parse_subtype_declaration(Parser& p) {
  TokenIndex start = p.cursor();
  ConstructScope open(p, sets::SUBTYPE_DECLARATION, start);
  if (!support::require(p, K::Subtype)) return NodeId{};
  std::optional<names::Identifier> name = identifier(p);
  if (!name) return NodeId{};
  TokenIndex is = p.cursor();
  vhdl_ast::SubtypeDeclaration payload;
  bool ok = false;
  if (p.accept(K::Is)) {
    payload.subtype = subtype_indication(p);
    ok = payload.subtype && !p.check_construct_end(sets::EMPTY);
  } else {
    p.note_failure();
  }
  if (!ok) {
    if (p.speculating()) return NodeId{};
    payload.subtype = support::skip_to_error(p, is, sets::SEMICOLON);
  }
  if (!finish_item(p, !ok)) return NodeId{};
  payload.name = Designator::of(*name);
  NodeId node = p.builder().build(payload, start, p.cursor());
  p.builder().set_designator_span(node, start + 1);
  return node;
}

NodeId parse_alias_declaration(Parser& p) {
  TokenIndex start = p.cursor();
  ConstructScope open(p, sets::ALIAS_DECLARATION, start);
  if (!support::require(p, K::Alias)) return NodeId{};
  std::optional<DesignatorResult> designator = parse_designator(p);
  if (!designator) return NodeId{};
  vhdl_ast::AliasDeclaration payload;
  bool recovered = false;

  TokenIndex colon = p.cursor();
  bool subtype_ok = true;
  if (p.accept(K::Colon)) {
    payload.subtype = subtype_indication(p);
    subtype_ok = payload.subtype && !p.check_construct_end(TokenSet{K::Is});
  }
  if (!subtype_ok) {
    if (p.speculating()) return NodeId{};
    DiagnosticIndex diagnostic = support::report_and_skip(p, colon, sets::SEMICOLON);
    payload.subtype = p.builder().build_error(diagnostic, colon, p.cursor());
    payload.aliased_name = p.builder().build_error(diagnostic, p.cursor(), p.cursor());
    recovered = true;
  } else {
    TokenIndex is = p.cursor();
    bool name_ok = false;
    if (p.accept(K::Is)) {
      payload.aliased_name = name(p);
      name_ok = payload.aliased_name && !p.check_construct_end(TokenSet{K::LeftBracket});
    } else {
      p.note_failure();
    }
    if (!name_ok) {
      if (p.speculating()) return NodeId{};
      payload.aliased_name = support::skip_to_error(p, is, sets::SEMICOLON);
      recovered = true;
    } else if (p.at(K::LeftBracket)) {
      TokenIndex bracket = p.cursor();
      payload.signature = signature(p);
      if (!payload.signature || p.check_construct_end(sets::EMPTY)) {
        if (p.speculating()) return NodeId{};
        payload.signature = support::skip_to_error(p, bracket, sets::SEMICOLON);
        recovered = true;
      }
    }
  }
  if (!finish_item(p, recovered)) return NodeId{};
  payload.name = designator->designator;
  NodeId node = p.builder().build(payload, start, p.cursor());
  p.builder().set_designator_span(node, start + 1);
  p.builder().report_invalid_operator_symbol(node, designator->invalid);
  return node;
}

}  // namespace vhdl_parser
