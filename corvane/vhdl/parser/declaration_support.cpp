// Helpers shared by the declaration rules.
#include "vhdl/parser/declaration_support.h"

#include <algorithm>

#include "vhdl/parser/declaration_sets.h"
#include "vhdl/parser/rules_declarations.h"

namespace vhdl_parser::declaration_support {

using K = TokenKind;

DiagnosticIndex report_and_skip(Parser& p, TokenIndex start, TokenSet follow) {
  TokenIndex limit = std::max(failure_position(p), p.cursor());
  DiagnosticIndex diagnostic = p.report_pending_failure();
  p.skip_to(start, limit, follow);
  return diagnostic;
}

NodeId skip_to_error(Parser& p, TokenIndex start, TokenSet follow) {
  DiagnosticIndex diagnostic = report_and_skip(p, start, follow);
  return p.builder().build_error(diagnostic, start, p.cursor());
}

std::optional<vhdl_ast::NodeList> verification_unit_bindings(Parser& p) {
  std::vector<NodeId> names;
  while (p.at(K::Use) && p.is_kind_at(p.cursor() + 1, K::Vunit)) {
    p.advance();
    p.advance();
    std::optional<vhdl_ast::NodeList> list = selected_name_list(p);
    if (!list) return std::nullopt;
    names.insert(names.end(), list->begin(), list->end());
    if (p.expect(K::Semicolon, declaration_sets::ITEM_FOLLOW)) return std::nullopt;
  }
  return p.builder().list(names);
}

}  // namespace vhdl_parser::declaration_support
