// Helpers shared by the statement rules.
#include "vhdl/parser/statement_support.h"

#include <algorithm>

namespace vhdl_parser {

std::optional<DiagnosticIndex> report_part_failure(Parser& p, TokenIndex first, TokenSet follow) {
  if (p.speculating()) return std::nullopt;
  const TokenIndex position = p.has_pending() ? p.pending_position() : p.cursor();
  const DiagnosticIndex diagnostic = p.report_pending_failure();
  p.skip_to(first, std::max(position, p.cursor()), follow);
  return diagnostic;
}

std::optional<DiagnosticIndex> report_missing_label(Parser& p, ConstructId construct) {
  const auto identifier = TokenDescription::of_construct(construct::IDENTIFIER);
  if (p.speculating()) {
    p.fail_missing(identifier);
    return std::nullopt;
  }
  Diagnostic diagnostic;
  diagnostic.kind = vhdl_diagnostic::VhdlDiagnosticKind::MissingToken;
  diagnostic.payload = vhdl_diagnostic::MissingToken{identifier, construct};
  diagnostic.span = p.builder().span_of_tokens(p.cursor(), p.cursor());
  return p.report(p.cursor(), std::move(diagnostic));
}

EndLabel end_label_of(const EndName& closing) {
  return EndLabel{closing.designator.identifier, closing.first, closing.end};
}

}  // namespace vhdl_parser
