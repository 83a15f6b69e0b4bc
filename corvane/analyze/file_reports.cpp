#include "analyze/file_reports.h"

#include "analyze/library_reports.h"

namespace analyze {

bool reported_diagnostic(const vhdl_diagnostic::Diagnostic& diagnostic) {
  return diagnostic.marker == 0 || diagnostic.relaxable;
}

std::vector<report::AnalysisReport> unit_reports(const session::LibrarySession& session,
                                                 std::span<const session::UnitKey> units) {
  std::vector<report::AnalysisReport> out;
  for (session::UnitKey unit : units) {
    if (!session.unit_exists(unit)) continue;
    vhdl_analyzer::SharedUnit analysed = session.analyzed_vhdl_unit(unit);
    if (!analysed) continue;
    for (const vhdl_diagnostic::Diagnostic& diagnostic : analysed->diagnostics())
      if (reported_diagnostic(diagnostic)) out.push_back(unit_diagnostic_report(session, unit, diagnostic));
  }
  return out;
}

std::vector<report::AnalysisReport> file_reports(const session::LibrarySession& session,
                                                 session::FileKey file) {
  std::vector<report::AnalysisReport> out;
  if (!file || file.index() >= session.file_count()) return out;
  for (const vhdl_diagnostic::Diagnostic& diagnostic : session.file(file).diagnostics)
    out.push_back(file_diagnostic_report(session, file, diagnostic));
  return out;
}

std::vector<report::AnalysisReport> source_file_reports(const session::LibrarySession& session,
                                                        session::FileKey file) {
  std::vector<report::AnalysisReport> out;
  if (!file || file.index() >= session.file_count()) return out;
  out = unit_reports(session, session.units_of_file(file));
  for (report::AnalysisReport& each : file_reports(session, file)) out.push_back(std::move(each));
  return out;
}

std::optional<std::filesystem::path> canonical_path(const std::optional<std::filesystem::path>& path) {
  if (!path) return std::nullopt;
  return session::canonical_path(*path);
}

}  // namespace analyze
