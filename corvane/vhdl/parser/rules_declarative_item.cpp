// The declarative item: dispatch on the first token to the declaration, body or specification rules.
#include "vhdl/parser/declaration_sets.h"
#include "vhdl/parser/parser.h"
#include "vhdl/parser/rules_declarations.h"

namespace vhdl_parser {

using K = TokenKind;

namespace {

NodeId single_item(Parser& p, TokenKind kind) {
  TokenIndex c = p.cursor();
  switch (kind) {
    case K::Function:
    case K::Procedure:
      if (p.is_kind_at(c + 2, K::Is) && p.is_kind_at(c + 3, K::New))
        return subprogram_instantiation_declaration(p);
      return parse_subprogram_item(p);
    case K::Pure:
    case K::Impure:
      if (p.is_kind_at(c + 1, K::Function) && p.is_kind_at(c + 3, K::Is) && p.is_kind_at(c + 4, K::New))
        return subprogram_instantiation_declaration(p);
      return parse_subprogram_item(p);
    case K::Type:
      return parse_type_declaration(p);
    case K::Subtype:
      return parse_subtype_declaration(p);
    case K::Alias:
      return parse_alias_declaration(p);
    case K::Attribute:
      if (p.is_kind_at(c + 2, K::Colon)) return attribute_declaration(p);
      return parse_attribute_specification(p);
    case K::Component:
      return parse_component_declaration(p);
    case K::Group:
      if (p.is_kind_at(c + 2, K::Is)) return group_template_declaration(p);
      return parse_group_declaration(p);
    case K::Package:
      return package_unit(p, c, NodeList{});
    case K::Use:
      return use_clause(p);
    case K::Disconnect:
      return parse_disconnection_specification(p);
    case K::For:
      return parse_configuration_specification(p);
    default:
      p.at_construct(construct::DECLARATIVE_ITEM);
      p.note_failure();
      return NodeId{};
  }
}

}  // namespace

bool parse_declarative_item(Parser& p, std::vector<NodeId>& out) {
  std::optional<TokenKind> kind = p.current_kind();
  if (!kind) {
    p.at_construct(construct::DECLARATIVE_ITEM);
    p.note_failure();
    return false;
  }
  switch (*kind) {
    case K::Constant:
    case K::File:
    case K::Signal:
    case K::Shared:
    case K::Variable:
      return parse_object_declaration(p, out);
    default:
      break;
  }
  NodeId node = single_item(p, *kind);
  if (!node) return false;
  out.push_back(node);
  return true;
}

}  // namespace vhdl_parser
