// Interface declarations, default expressions, and the generic and port clauses that hold them.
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

namespace {

NodeId interface_type(Parser& p) {
  TokenIndex first = p.cursor();
  p.advance();
  std::optional<names::Identifier> name = identifier(p);
  if (!name) return NodeId{};
  vhdl_ast::InterfaceTypeDeclaration payload;
  payload.name = Designator::of(*name);
  NodeId node = p.builder().build(payload, first, p.cursor());
  p.builder().set_designator_span(node, first + 1);
  return node;
}

NodeId interface_subprogram(Parser& p) {
  NestingGuard nesting(p);
  if (!nesting.ok()) return NodeId{};
  std::optional<SubprogramSpecification> spec = subprogram_specification(p, true);
  if (!spec) return NodeId{};
  vhdl_ast::InterfaceSubprogramDeclaration payload;
  if (p.accept(K::Is)) {
    if (p.accept(K::Box)) {
      payload.default_subprogram.kind = vhdl_ast::SubprogramDefault::Kind::Box;
    } else {
      payload.default_subprogram.kind = vhdl_ast::SubprogramDefault::Kind::Name;
      payload.default_subprogram.name = name(p);
      if (!payload.default_subprogram.name) return NodeId{};
    }
  }
  payload.name = spec->designator.designator;
  payload.is_function = spec->is_function;
  payload.purity = spec->purity;
  payload.parameters = spec->parameters;
  payload.return_type = spec->return_type;
  NodeId node = p.builder().build(payload, spec->start, p.cursor());
  p.builder().set_designator_span(node, spec->designator.first);
  p.builder().report_invalid_operator_symbol(node, spec->designator.invalid);
  return node;
}

// generic map ( <> | default | association_list ) of an interface package; false on failure.
bool interface_package_map(Parser& p, vhdl_ast::PackageGenericMap& map) {
  ConstructScope open(p, sets::GENERIC_MAP_ASPECT, p.cursor());
  if (!support::require(p, K::Generic) || !support::require(p, K::Map)) return false;
  if (!p.at(K::LeftParenthesis)) {
    p.note_failure();
    return false;
  }
  TokenIndex i = p.cursor();
  if (p.is_kind_at(i + 2, K::RightParenthesis) &&
      (p.is_kind_at(i + 1, K::Box) || p.is_kind_at(i + 1, K::Default))) {
    map.kind = p.is_kind_at(i + 1, K::Box) ? vhdl_ast::PackageGenericMap::Kind::Box
                                           : vhdl_ast::PackageGenericMap::Kind::Default;
    p.set_cursor(i + 3);
    return true;
  }
  std::optional<NodeList> associations = association_list_nodes(p);
  if (!associations) return false;
  map.associations = *associations;
  return true;
}

NodeId interface_package(Parser& p) {
  TokenIndex first = p.cursor();
  p.advance();
  std::optional<names::Identifier> name = identifier(p);
  if (!name) return NodeId{};
  TokenIndex after_name = p.cursor();
  vhdl_ast::InterfacePackageDeclaration payload;
  bool ok = support::require(p, K::Is) && support::require(p, K::New);
  if (ok) {
    payload.uninstantiated_name = selected_name(p);
    ok = payload.uninstantiated_name && interface_package_map(p, payload.generic_map);
  }
  if (!ok) {
    if (p.speculating()) return NodeId{};
    payload.uninstantiated_name = support::skip_to_error(p, after_name, sets::SEMICOLON);
    payload.generic_map = vhdl_ast::PackageGenericMap{};
  }
  payload.name = Designator::of(*name);
  NodeId node = p.builder().build(payload, first, p.cursor());
  p.builder().set_designator_span(node, first + 1);
  return node;
}

bool interface_object(Parser& p, std::vector<NodeId>& out) {
  TokenIndex first = p.cursor();
  SharedDeclarationParts parts;
  if (p.accept(K::Constant)) {
    parts.object_class = vhdl_ast::ObjectClass::Constant;
  } else if (p.accept(K::Signal)) {
    parts.object_class = vhdl_ast::ObjectClass::Signal;
  } else if (p.accept(K::Variable)) {
    parts.object_class = vhdl_ast::ObjectClass::Variable;
  } else if (p.accept(K::File)) {
    parts.object_class = vhdl_ast::ObjectClass::File;
  }
  std::optional<IdentifierList> names = identifier_list(p);
  if (!names) return false;
  TokenIndex colon = p.cursor();
  bool ok = false;
  if (p.accept(K::Colon)) {
    if (p.accept(K::In)) {
      parts.mode = vhdl_ast::Mode::In;
    } else if (p.accept(K::Out)) {
      parts.mode = vhdl_ast::Mode::Out;
    } else if (p.accept(K::Inout)) {
      parts.mode = vhdl_ast::Mode::Inout;
    } else if (p.accept(K::Buffer)) {
      parts.mode = vhdl_ast::Mode::Buffer;
    } else if (p.accept(K::Linkage)) {
      parts.mode = vhdl_ast::Mode::Linkage;
    }
    parts.subtype = subtype_indication(p);
    ok = static_cast<bool>(parts.subtype);
  } else {
    p.note_failure();
  }
  if (!ok) {
    if (p.speculating()) return false;
    parts.subtype = support::skip_to_error(p, colon, sets::SEMICOLON);
  } else {
    parts.bus = p.accept(K::Bus);
    TokenIndex after = p.cursor();
    DefaultExpression value = default_expression(p);
    if (value.failed) {
      if (p.speculating()) return false;
      parts.default_value = support::skip_to_error(p, after, sets::SEMICOLON);
    } else {
      parts.default_value = value.value;
    }
  }
  std::vector<NodeId> nodes =
      p.builder().declare_each(*names, parts, DeclarationClass::InterfaceObject, first, p.cursor());
  out.insert(out.end(), nodes.begin(), nodes.end());
  return true;
}

// Reports a broken clause that began at `start`, skips to a clause boundary and yields an empty list.
std::optional<NodeList> recover_clause(Parser& p, TokenIndex start) {
  if (p.speculating()) return std::nullopt;
  support::report_and_skip(p, start, sets::CLAUSE_RECOVERY);
  return NodeList{};
}

// generic ( interface_list ) ;  or  port ( interface_list ) ;
std::optional<NodeList> interface_clause(Parser& p, TokenKind keyword, vhdl_ast::ConstructId clause) {
  TokenIndex start = p.cursor();
  std::optional<NodeList> list;
  {
    ConstructScope open(p, clause, start);
    if (p.accept(keyword)) {
      list = parse_interface_list(p);
      if (list && p.expect(K::Semicolon, sets::ITEM_FOLLOW)) list.reset();
    } else {
      p.note_failure();
    }
  }
  if (list) return list;
  return recover_clause(p, start);
}

}  // namespace

bool interface_declaration(Parser& p, std::vector<NodeId>& out) {
  if (!p.at_construct(construct::INTERFACE_DECLARATION)) {
    p.note_failure();
    return false;
  }
  NodeId node;
  switch (*p.current_kind()) {
    case K::Type:
      node = interface_type(p);
      break;
    case K::Function:
    case K::Impure:
    case K::Procedure:
    case K::Pure:
      node = interface_subprogram(p);
      break;
    case K::Package:
      node = interface_package(p);
      break;
    default:
      return interface_object(p, out);
  }
  if (!node) return false;
  out.push_back(node);
  return true;
}

DefaultExpression default_expression(Parser& p) {
  if (!p.accept(K::VariableAssign)) return DefaultExpression{};
  NodeId value = parse_expression(p);
  return DefaultExpression{!value, value};
}

std::optional<NodeList> parse_generic_clause(Parser& p) {
  return interface_clause(p, K::Generic, sets::GENERIC_CLAUSE);
}

std::optional<NodeList> parse_port_clause(Parser& p) {
  return interface_clause(p, K::Port, sets::PORT_CLAUSE);
}

std::optional<NodeList> parse_package_header_generic_map(Parser& p) {
  TokenIndex start = p.cursor();
  std::optional<NodeList> map = generic_map_aspect(p);
  if (map && !p.expect(K::Semicolon, sets::ITEM_FOLLOW)) return map;
  return recover_clause(p, start);
}

}  // namespace vhdl_parser
