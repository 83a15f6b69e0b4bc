// Block and component configurations, with their own recovery over nested `for ... end for`.
#include <algorithm>

#include "vhdl/parser/declaration_sets.h"
#include "vhdl/parser/declaration_support.h"
#include "vhdl/parser/parser.h"
#include "vhdl/parser/rules_declarations.h"
#include "vhdl/parser/rules_expressions.h"

namespace vhdl_parser {

using K = TokenKind;
namespace sets = declaration_sets;
namespace support = declaration_support;

namespace {

// `end for ;` closing a configuration (a missing `end` is reported and accepted); false on failure.
bool close_for(Parser& p) {
  switch (p.expect_end()) {
    case EndResult::Failed:
      return false;
    case EndResult::Missing:
      return true;
    case EndResult::AtEnd:
      p.advance();
      return !p.expect_keyword(K::For, std::nullopt) && !p.expect_semicolon();
  }
  return false;
}

// Whether the `for` at the cursor begins a component configuration (`for others|all|label, ... :`).
bool component_configuration_ahead(const Parser& p) {
  TokenIndex i = p.cursor() + 1;
  if (p.is_kind_at(i, K::Others) || p.is_kind_at(i, K::All)) return true;
  while (p.is_kind_at(i, K::Identifier)) {
    if (p.is_kind_at(i + 1, K::Colon)) return true;
    if (!p.is_kind_at(i + 1, K::Comma)) return false;
    i += 2;
  }
  return false;
}

NodeId component_configuration(Parser& p) {
  TokenIndex first = p.cursor();
  ConstructScope open(p, construct::COMPONENT_CONFIGURATION, first);
  if (!support::require(p, K::For)) return NodeId{};
  vhdl_ast::ComponentConfiguration payload;
  payload.component_specification = component_specification(p);
  if (!payload.component_specification) return NodeId{};
  bool binding = (support::current_is(p, K::Use) && !p.is_kind_at(p.cursor() + 1, K::Vunit)) ||
                 p.at(K::Generic) || p.at(K::Port) || p.at(K::Semicolon);
  if (binding) {
    ConstructScope indication(p, sets::BINDING_INDICATION, p.cursor());
    payload.binding_indication = binding_indication(p);
    if (!payload.binding_indication || p.expect(K::Semicolon, token_sets::STATEMENT_OR_DECLARATION_START)) {
      return NodeId{};
    }
  }
  std::optional<NodeList> units = support::verification_unit_bindings(p);
  if (!units) return NodeId{};
  payload.verification_units = *units;
  if (p.at(K::For)) {
    payload.block_configuration = block_configuration(p);
    if (!payload.block_configuration) return NodeId{};
  }
  if (!close_for(p)) return NodeId{};
  return p.builder().build(payload, first, p.cursor());
}

// After a broken item that began at `start`: skips it with its own `end for ;` (nested pairs counted).
NodeId recover_item(Parser& p, TokenIndex start) {
  TokenIndex limit = std::max(support::failure_position(p), p.cursor());
  DiagnosticIndex diagnostic = p.report_pending_failure();
  TokenIndex i = start;
  while (i < limit && i < p.end()) i = p.step_over(i);
  std::uint32_t open_fors = 0;
  while (i < p.end()) {
    if (i > start && starts_design_unit(p.document(), i)) break;
    if (p.is_kind_at(i, K::For)) {
      ++open_fors;
    } else if (p.is_kind_at(i, K::End)) {
      if (!p.is_kind_at(i + 1, K::For)) break;
      i += 2;
      if (open_fors > 0) {
        --open_fors;
        continue;
      }
      if (p.is_kind_at(i, K::Semicolon)) ++i;
      break;
    }
    i = p.step_over(i);
  }
  i = std::min(i, p.end());
  if (i > p.cursor()) p.set_cursor(i);
  if (p.cursor() == start && start < p.end()) p.advance();
  return p.builder().build_error(diagnostic, start, p.cursor());
}

}  // namespace

NodeId block_configuration(Parser& p) {
  NestingGuard nesting(p);
  if (!nesting.ok()) return NodeId{};
  TokenIndex first = p.cursor();
  ConstructScope open(p, construct::BLOCK_CONFIGURATION, first);
  if (!support::require(p, K::For)) return NodeId{};
  vhdl_ast::BlockConfiguration payload;
  payload.block_specification = name(p);
  if (!payload.block_specification) {
    if (p.speculating() || p.pending_is_nesting_too_deep()) return NodeId{};
    payload.block_specification = support::skip_to_error(p, first + 1, TokenSet{K::End, K::For, K::Use});
  }
  std::vector<NodeId> uses;
  while (p.at(K::Use)) {
    TokenIndex use = p.cursor();
    p.push_recovery(p.innermost_recovery() | TokenSet{K::End, K::For});
    NodeId clause = use_clause(p);
    p.pop_recovery();
    if (clause) {
      uses.push_back(clause);
    } else {
      if (p.speculating()) return NodeId{};
      p.recover(use, TokenSet{K::End, K::For}, sets::SEMICOLON);
    }
  }
  std::vector<NodeId> items;
  while (p.at_construct(construct::CONFIGURATION_ITEM)) {
    TokenIndex item_start = p.cursor();
    p.push_recovery(p.innermost_recovery() | sets::END);
    NodeId item = component_configuration_ahead(p) ? component_configuration(p) : block_configuration(p);
    p.pop_recovery();
    if (!item) {
      if (p.speculating()) return NodeId{};
      item = recover_item(p, item_start);
    }
    items.push_back(item);
  }
  if (!close_for(p)) return NodeId{};
  payload.use_clauses = p.builder().list(uses);
  payload.items = p.builder().list(items);
  return p.builder().build(payload, first, p.cursor());
}

}  // namespace vhdl_parser
