// VHDL diagnostics into analysis reports: code, message, unit, location, related and delimiter notes.
#pragma once

#include <memory>
#include <optional>

#include "report/analysis_report.h"
#include "vhdl/ast/diagnostic.h"
#include "vhdl/ast/diagnostic_message.h"

namespace report {

// Where a node lies: its unit's source (null when the text is not at hand) and its span.
struct NodeSite {
  std::shared_ptr<const source::file::SourceFile> source;
  source::file::Span span;
};

// What reporting needs of the session besides message texts.
class ReportContext : public session::MessageContext {
 public:
  // The site of a node when its unit's analysed or pending form holds it; none for a removed unit or a
  // missing node.
  virtual std::optional<NodeSite> node_site(ast_core::EntityRef node) const = 0;
};

// The report of a diagnostic of a unit (0 for none) found in a source (null when unknown).
AnalysisReport report_vhdl_diagnostic(const ReportContext& context, ast_core::UnitId unit,
                                      const std::shared_ptr<const source::file::SourceFile>& source,
                                      const vhdl_diagnostic::Diagnostic& diagnostic);

// The note of a related declaration: its label at the node, or "{label}, in {unit} (removed)".
ReportNote related_note(const ReportContext& context, const vhdl_diagnostic::RelatedDeclaration& related);
// The note of a construct a parse error leaves open, located in the source when it is known.
ReportNote delimiter_note(const std::shared_ptr<const source::file::SourceFile>& source,
                          const vhdl_diagnostic::RelatedNote& note);

ReportSeverity report_severity(vhdl_diagnostic::Severity severity);

}  // namespace report
