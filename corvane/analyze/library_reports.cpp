#include "analyze/library_reports.h"

#include <algorithm>

#include "archive/library_store.h"
#include "report/error_reports.h"
#include "report/session_report_context.h"
#include "report/text_form.h"

namespace analyze {
namespace {

using report::AnalysisReport;
using session::LibrarySession;

// "<library>.<unit>" with the library in source form.
std::string unit_field(const LibrarySession& session, UnitKey unit) {
  const session::UnitRecord& record = session.unit(unit);
  return session.library(record.library).name.display() + "." + record.name.text();
}

// A report about a whole unit, located at its first line.
AnalysisReport unit_report(const LibrarySession& session, UnitKey unit, report::ReportSeverity severity,
                           std::string code, std::string_view reason) {
  const session::UnitRecord& record = session.unit(unit);
  const session::SourceFileRecord& file = session.file(record.file);
  AnalysisReport out;
  out.severity = severity;
  out.code = std::move(code);
  out.unit = unit_field(session, unit);
  out.message = "design unit " + *out.unit + " of " + file.name + std::string(reason);
  if (file.text) {
    std::uint32_t end = record.end;
    if (const source::file::SourceText* text = file.text->contents()) {
      std::string_view body = text->slice(record.start, record.end);
      std::size_t line_end = body.find_first_of("\r\n");
      if (line_end != std::string_view::npos) end = record.start + static_cast<std::uint32_t>(line_end);
    }
    out.location = report::ReportLocation::from_span(file.text, record.start, end);
  }
  return out;
}

bool analysed_vhdl(const LibrarySession& session, UnitKey unit) {
  return session.unit_exists(unit) && session.analyzed_vhdl_unit(unit) != nullptr;
}

}  // namespace

std::vector<AnalysisReport> take_library_reports(LibrarySession& session) {
  std::vector<AnalysisReport> reports;
  for (const archive::LibraryProblem& problem : archive::take_library_problems(session)) {
    names::Identifier library = problem.library.view();
    if (const auto* error = std::get_if<archive::ArchiveError>(&problem.problem)) {
      reports.push_back(report::library_failure_report(library, *error));
    } else if (const auto* stale = std::get_if<std::vector<archive::StaleReason>>(&problem.problem)) {
      std::vector<report::StaleUnits> records;
      for (const archive::StaleReason& reason : *stale) {
        report::StaleUnits& record = records.emplace_back();
        record.reason = reason.display();
        if (reason.kind == archive::StaleReason::Kind::SourceChanged ||
            reason.kind == archive::StaleReason::Kind::SourceMissing)
          record.file = reason.subject;
        record.dropped = reason.dropped;
      }
      for (report::AnalysisReport& each : report::library_load_reports(library, records))
        reports.push_back(std::move(each));
    } else {
      report::AnalysisReport warning;
      warning.severity = report::ReportSeverity::Warning;
      warning.code = "builtin";
      warning.message = std::get<archive::BuiltinInMemory>(problem.problem).warning;
      reports.push_back(std::move(warning));
    }
  }
  return reports;
}

std::vector<UnitKey> obsolete_units(const LibrarySession& session,
                                    const std::unordered_set<UnitKey>& analysed_files_units,
                                    const std::unordered_set<UnitKey>& held_before) {
  std::vector<UnitKey> obsolete;
  for (std::size_t i = 0; i < session.unit_count(); ++i) {
    UnitKey unit = UnitKey::from_index(i);
    if (session.unit(unit).state == session::UnitState::Removed) continue;
    if (analysed_files_units.contains(unit) || held_before.contains(unit)) continue;
    // Frozen units are judged by their facts, which units still encoded in an archive (never with an error)
    // give without being decoded; pending ones by their syntax.
    if (std::optional<session::FrozenFacts> facts = session.frozen_facts(unit)) {
      if (facts->has_error) obsolete.push_back(unit);
      continue;
    }
    const vhdl_ast::DesignUnit* syntax = session.unit_syntax(unit);
    if (!syntax) continue;
    bool has_error = std::ranges::any_of(syntax->diagnostics(), [](const vhdl_diagnostic::Diagnostic& d) {
      return d.severity == vhdl_diagnostic::Severity::Error;
    });
    if (has_error) obsolete.push_back(unit);
  }
  return obsolete;
}

std::vector<AnalysisReport> obsolete_unit_reports(std::span<const UnitKey> units,
                                                  const LibrarySession& session) {
  std::vector<AnalysisReport> reports;
  for (UnitKey unit : units)
    if (analysed_vhdl(session, unit))
      reports.push_back(
          unit_report(session, unit, report::ReportSeverity::Warning, "obsolete-design-unit",
                      " is obsolete and not saved, because a design unit it depends on changed; "
                      "analyze its file again"));
  return reports;
}

std::vector<AnalysisReport> dependent_not_saved_reports(std::span<const UnitKey> units,
                                                        const std::unordered_set<UnitKey>& selected,
                                                        const LibrarySession& session) {
  std::vector<AnalysisReport> reports;
  for (UnitKey unit : units)
    if (selected.contains(unit) && analysed_vhdl(session, unit))
      reports.push_back(unit_report(session, unit, report::ReportSeverity::Error, "dependent-not-saved",
                                    " is not saved, because a design unit it depends on has errors"));
  return reports;
}

AnalysisReport work_not_saved_report(const LibrarySession& session, session::LibraryKey library) {
  AnalysisReport report;
  report.severity = report::ReportSeverity::Error;
  report.code = "work-library-not-saved";
  report.message = "library " + session.library(library).name.view().display() +
                   " is not saved: its archive holds design units that could not be loaded, and is left as "
                   "it was";
  return report;
}

AnalysisReport unit_diagnostic_report(const LibrarySession& session, UnitKey unit,
                                      const vhdl_diagnostic::Diagnostic& diagnostic) {
  std::shared_ptr<const source::file::SourceFile> source;
  if (session.unit_syntax(unit) != nullptr) source = session.file(session.unit(unit).file).text;
  return report::report_session_diagnostic(session, unit, source, diagnostic);
}

AnalysisReport file_diagnostic_report(const LibrarySession& session, session::FileKey file,
                                      const vhdl_diagnostic::Diagnostic& diagnostic) {
  return report::report_session_diagnostic(session, UnitKey::none(), session.file(file).text, diagnostic);
}

bool write_reports_text(std::span<const AnalysisReport> reports, std::ostream& out, bool colour) {
  report::RenderOptions options;
  options.colour = colour;
  for (const AnalysisReport& each : reports) {
    std::string text = report::render_text(each, options);
    if (!out.write(text.data(), static_cast<std::streamsize>(text.size()))) return false;
  }
  return static_cast<bool>(out.flush());
}

}  // namespace analyze
