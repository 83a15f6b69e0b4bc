// The parenthesised interface list of generic clauses, port clauses and formal parameter lists.
#include "vhdl/parser/delimited_list.h"
#include "vhdl/parser/rules_declarations.h"

namespace vhdl_parser {

std::optional<NodeList> parse_interface_list(Parser& p) {
  ListShape shape;
  shape.separator = TokenKind::Semicolon;
  shape.next_element_marker = TokenKind::Colon;
  shape.missing_context = construct::INTERFACE_DECLARATION;
  auto parse = [](Parser& parser, std::vector<NodeId>& out) { return interface_declaration(parser, out); };
  auto list = delimited_list<NodeId>(p, shape, parse, node_error);
  if (!list) return std::nullopt;
  return p.builder().list(list->elements);
}

}  // namespace vhdl_parser
