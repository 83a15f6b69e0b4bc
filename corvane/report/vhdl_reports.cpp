#include "report/vhdl_reports.h"

#include <string>
#include <vector>

namespace report {

namespace {

constexpr std::size_t MAX_CANDIDATE_NOTES = 4;

bool shown_at(const std::vector<ReportLocation>& shown, const ReportLocation& location) {
  for (const ReportLocation& other : shown)
    if (other.file_display() == location.file_display() && other.start_byte == location.start_byte &&
        other.end_byte == location.end_byte)
      return true;
  return false;
}

}  // namespace

ReportSeverity report_severity(vhdl_diagnostic::Severity severity) {
  switch (severity) {
    case vhdl_diagnostic::Severity::Error:
      return ReportSeverity::Error;
    case vhdl_diagnostic::Severity::Warning:
      return ReportSeverity::Warning;
    case vhdl_diagnostic::Severity::Note:
      break;
  }
  return ReportSeverity::Note;
}

ReportNote related_note(const ReportContext& context, const vhdl_diagnostic::RelatedDeclaration& related) {
  std::optional<NodeSite> site = context.node_site(related.declaration);
  if (!site)
    return ReportNote{session::removed_unit_note(related.label, context.unit_text(related.declaration.unit)),
                      std::nullopt};
  ReportNote note{std::string(vhdl_diagnostic::note_label_text(related.label)), std::nullopt};
  if (site->source) note.location = ReportLocation::from_span(site->source, site->span.start, site->span.end);
  return note;
}

ReportNote delimiter_note(const std::shared_ptr<const source::file::SourceFile>& source,
                          const vhdl_diagnostic::RelatedNote& note) {
  ReportNote out{session::delimiter_note_message(note.label), std::nullopt};
  if (source) out.location = ReportLocation::from_span(source, note.span.start, note.span.end);
  return out;
}

AnalysisReport report_vhdl_diagnostic(const ReportContext& context, ast_core::UnitId unit,
                                      const std::shared_ptr<const source::file::SourceFile>& source,
                                      const vhdl_diagnostic::Diagnostic& diagnostic) {
  AnalysisReport report;
  report.code = std::string(vhdl_diagnostic::code(diagnostic.kind));
  report.message = session::diagnostic_message(context, diagnostic);
  report.severity = report_severity(diagnostic.severity);
  report.relaxable = diagnostic.relaxable;
  if (unit.is_some()) report.unit = context.unit_text(unit);
  if (source) report.location = ReportLocation::from_span(source, diagnostic.span.start, diagnostic.span.end);
  report.notes.reserve(diagnostic.related.size() + diagnostic.notes.size());
  // A name with dozens of overloads shows a few of them and counts the rest; candidates declared at a place
  // already shown (the implicit operations of one type) are counted, not shown again.
  std::vector<ReportLocation> shown;
  std::size_t listed = 0;
  std::size_t rest = 0;
  for (const vhdl_diagnostic::RelatedDeclaration& related : diagnostic.related) {
    ReportNote note = related_note(context, related);
    if (related.label == vhdl_diagnostic::NoteLabel::Candidate) {
      if (listed == MAX_CANDIDATE_NOTES || (note.location && shown_at(shown, *note.location))) {
        ++rest;
        continue;
      }
      ++listed;
      if (note.location) shown.push_back(*note.location);
    }
    report.notes.push_back(std::move(note));
  }
  if (rest != 0)
    report.notes.push_back(ReportNote{
        "and " + std::to_string(rest) + (rest == 1 ? " more candidate" : " more candidates"), std::nullopt});
  for (const vhdl_diagnostic::RelatedNote& note : diagnostic.notes)
    report.notes.push_back(delimiter_note(source, note));
  return report;
}

}  // namespace report
