// Context clauses (library clauses, use clauses, context references) and selected-name lists.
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

// library logical_name { , logical_name } ;
NodeId library_clause(Parser& p) {
  TokenIndex first = p.cursor();
  p.advance();
  std::vector<vhdl_ast::LibraryName> names;
  do {
    if (!p.expect_token(K::Identifier)) return NodeId{};
    TokenIndex token = p.cursor() - 1;
    Span span = p.builder().single_token_span(token);
    names.push_back(vhdl_ast::LibraryName{p.builder().token_identifier(token), span.start, span.end, {}});
  } while (p.accept(K::Comma));
  if (p.expect(K::Semicolon, token_sets::STATEMENT_OR_DECLARATION_START)) return NodeId{};
  vhdl_ast::LibraryClause clause;
  clause.names = p.builder().array<vhdl_ast::LibraryName>(names);
  return p.builder().build(clause, first, p.cursor());
}

// context selected_name { , selected_name } ;
NodeId context_reference(Parser& p) {
  TokenIndex first = p.cursor();
  p.advance();
  std::optional<NodeList> names = selected_name_list(p);
  if (!names) return NodeId{};
  if (p.expect(K::Semicolon, token_sets::STATEMENT_OR_DECLARATION_START)) return NodeId{};
  return p.builder().build(vhdl_ast::ContextReference{*names}, first, p.cursor());
}

NodeId context_item(Parser& p) {
  if (p.at(K::Library)) return library_clause(p);
  if (p.at(K::Use)) return use_clause(p);
  if (p.at(K::Context)) return context_reference(p);
  p.note_failure();
  return NodeId{};
}

}  // namespace

std::optional<NodeList> context_clause(Parser& p, TokenSet recovery) {
  std::vector<NodeId> items;
  while (p.at_construct(construct::CONTEXT_ITEM)) {
    TokenIndex first = p.cursor();
    if (p.is_kind_at(first, K::Context) && p.is_kind_at(first + 1, K::Identifier) &&
        p.is_kind_at(first + 2, K::Is)) {
      break;
    }
    NodeId item;
    {
      RecoveryScope scope(p, recovery | p.innermost_recovery());
      ConstructScope open(p, construct::CONTEXT_ITEM, first);
      item = context_item(p);
    }
    if (!item) {
      if (p.speculating()) return std::nullopt;
      item = p.recover(first, recovery, sets::SEMICOLON);
    }
    items.push_back(item);
  }
  return p.builder().list(items);
}

NodeId use_clause(Parser& p) {
  TokenIndex first = p.cursor();
  ConstructScope open(p, sets::USE_CLAUSE, first);
  if (!support::require(p, K::Use)) return NodeId{};
  std::optional<NodeList> names = selected_name_list(p);
  if (!names) return NodeId{};
  if (p.expect(K::Semicolon, token_sets::STATEMENT_OR_DECLARATION_START)) return NodeId{};
  vhdl_ast::UseClause clause;
  clause.names = *names;
  return p.builder().build(clause, first, p.cursor());
}

std::optional<NodeList> selected_name_list(Parser& p) {
  std::vector<NodeId> names;
  do {
    NodeId name = selected_name(p);
    if (!name) return std::nullopt;
    names.push_back(name);
  } while (p.accept(K::Comma));
  return p.builder().list(names);
}

}  // namespace vhdl_parser
