// Statement lists: the loops over sequential and concurrent statements and the recovery between them.
#include "vhdl/parser/parser.h"
#include "vhdl/parser/rules_declarations.h"
#include "vhdl/parser/rules_statements.h"
#include "vhdl/parser/statement_support.h"

namespace vhdl_parser {

namespace {

enum class ListKind : std::uint8_t { Sequential, Concurrent };

// A process or block (possibly labelled) ahead: the enclosing sequential construct lacks its `end`.
bool concurrent_statement_ahead(const Parser& p) {
  TokenIndex i = p.cursor();
  if (p.is_kind_at(i, TokenKind::Identifier) && p.is_kind_at(i + 1, TokenKind::Colon)) i += 2;
  return p.is_kind_at(i, TokenKind::Block) || p.is_kind_at(i, TokenKind::Postponed) ||
         p.is_kind_at(i, TokenKind::Process);
}

std::optional<NodeList> statement_list(Parser& p, TokenSet stop, ListKind kind) {
  const ConstructId construct =
      kind == ListKind::Sequential ? construct::SEQUENTIAL_STATEMENT : construct::CONCURRENT_STATEMENT;
  std::vector<NodeId> items;
  for (;;) {
    const TokenIndex start = p.cursor();
    if (p.at_stray_end()) {
      const StrayEnd stray = skip_stray_end(p, stop);
      if (stray.failed) return std::nullopt;
      items.push_back(stray.node);
      continue;
    }
    if (p.at_follow(stop, true)) break;
    if (kind == ListKind::Sequential && !p.speculating() && concurrent_statement_ahead(p)) break;
    if (!p.at_construct(construct)) {
      if (p.speculating()) break;
      {
        RecoveryScope recovery(p, stop | p.innermost_recovery());
        p.note_failure();
      }
      items.push_back(p.recover(start, stop, statement_sets::SEMICOLON));
      continue;
    }
    NodeId node;
    {
      RecoveryScope recovery(p, stop | p.innermost_recovery());
      ConstructScope scope(p, construct, start);
      NestingGuard nesting(p);
      if (nesting.ok())
        node = kind == ListKind::Sequential ? sequential_statement(p) : concurrent_statement(p);
    }
    if (node) {
      items.push_back(node);
      continue;
    }
    if (p.speculating()) return std::nullopt;
    items.push_back(p.recover(start, stop, statement_sets::SEMICOLON));
  }
  return p.builder().list(items);
}

}  // namespace

std::optional<NodeList> sequence_of_statements(Parser& p, TokenSet stop) {
  return statement_list(p, stop, ListKind::Sequential);
}

std::optional<NodeList> concurrent_statement_part(Parser& p, TokenSet stop) {
  return statement_list(p, stop, ListKind::Concurrent);
}

}  // namespace vhdl_parser
