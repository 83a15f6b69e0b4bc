// Name lists, and wrappers that turn a failed parameter specification, block configuration or a stray
// `end` into a reported Error node.
#include "vhdl/parser/declaration_sets.h"
#include "vhdl/parser/declaration_support.h"
#include "vhdl/parser/parser.h"
#include "vhdl/parser/rules_declarations.h"
#include "vhdl/parser/rules_expressions.h"
#include "vhdl/parser/rules_statements.h"

namespace vhdl_parser {

using K = TokenKind;
namespace sets = declaration_sets;
namespace support = declaration_support;

namespace {

NodeId rule_or_error(Parser& p, NodeRule rule, TokenSet stop) {
  TokenIndex start = p.cursor();
  if (NodeId node = rule(p)) return node;
  if (p.speculating() || p.pending_is_nesting_too_deep()) return NodeId{};
  return support::skip_to_error(p, start, stop);
}

}  // namespace

std::optional<NodeList> parse_name_list(Parser& p) {
  std::vector<NodeId> names;
  do {
    NodeId node = name(p);
    if (!node) return std::nullopt;
    names.push_back(node);
  } while (p.accept(K::Comma));
  return p.builder().list(names);
}

NodeId parse_parameter_specification_or_error(Parser& p, TokenSet stop) {
  return rule_or_error(p, parameter_specification, stop);
}

NodeId parse_block_configuration_or_error(Parser& p) {
  return rule_or_error(p, block_configuration, sets::END);
}

StrayEnd skip_stray_end(Parser& p, TokenSet stop) {
  TokenIndex start = p.cursor();
  p.push_recovery(stop | p.innermost_recovery());
  p.advance();
  std::span<const OpenConstruct> stack = p.construct_stack();
  for (std::size_t i = stack.size(); i-- > 0;) {
    TokenSet keywords = construct_end_keywords(stack[i].construct);
    if (!keywords.empty()) {
      p.note_expected(keywords);
      break;
    }
  }
  p.note_failure();
  p.pop_recovery();
  if (p.speculating()) return StrayEnd{true, NodeId{}};
  return StrayEnd{false, p.recover(start, stop, sets::SEMICOLON)};
}

}  // namespace vhdl_parser
