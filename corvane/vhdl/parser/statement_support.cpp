// Helpers shared by the statement rules.
#include "vhdl/parser/statement_support.h"

#include "vhdl/parser/declaration_support.h"

namespace vhdl_parser {

std::optional<DiagnosticIndex> report_part_failure(Parser& p, TokenIndex first, TokenSet follow) {
  if (p.speculating()) return std::nullopt;
  return declaration_support::report_and_skip(p, first, follow);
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

NodeList part_nodes(Parser& p, const ConditionalParts& parts) {
  std::vector<NodeId> nodes;
  nodes.reserve(parts.size());
  for (const ConditionalPart& part : parts) nodes.push_back(part.node);
  return p.builder().list(nodes);
}

const vhdl_ast::ConditionalWaveform* single_unconditional_waveform(const Parser& p,
                                                                   const ConditionalParts& parts) {
  if (parts.size() != 1 || parts[0].has_condition) return nullptr;
  return p.builder().node(parts[0].node).get_if<vhdl_ast::ConditionalWaveform>();
}

EndLabel end_label_of(const EndName& closing) {
  return EndLabel{closing.designator.identifier, closing.first, closing.end};
}

}  // namespace vhdl_parser
