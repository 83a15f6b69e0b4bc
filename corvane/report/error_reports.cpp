#include "report/error_reports.h"

namespace report {

AnalysisReport archive_error_report(const archive::ArchiveError& error) {
  AnalysisReport report;
  report.severity = ReportSeverity::Error;
  report.code = std::string(archive::code(error.kind));
  report.message = error.display();
  switch (error.kind) {
    case archive::ArchiveErrorKind::Io:
    case archive::ArchiveErrorKind::NotAnArchive:
    case archive::ArchiveErrorKind::FormatMismatch:
    case archive::ArchiveErrorKind::Corrupt:
    case archive::ArchiveErrorKind::LibraryMismatch:
      report.location = ReportLocation::from_path(error.path);
      break;
    case archive::ArchiveErrorKind::UnsupportedSource:
      // The source's name as displayed; a path shows as itself, other names in their bracketed form.
      report.location = ReportLocation::from_path(error.source);
      break;
    case archive::ArchiveErrorKind::LibraryCycle:
    case archive::ArchiveErrorKind::Encode:
    case archive::ArchiveErrorKind::ReadOnlyLibrary:
    case archive::ArchiveErrorKind::Builtin:
      break;
  }
  return report;
}

AnalysisReport library_failure_report(names::Identifier library, const archive::ArchiveError& error) {
  AnalysisReport report = archive_error_report(error);
  report.notes.push_back(ReportNote{"library " + library.display(), std::nullopt});
  return report;
}

AnalysisReport stale_units_report(names::Identifier library, const StaleUnits& stale) {
  AnalysisReport report;
  report.severity = ReportSeverity::Warning;
  report.code = "stale-design-units";
  if (stale.dropped.empty()) {
    report.message = stale.reason + ", but no design units of library " + library.display() + " were dropped";
  } else {
    report.message = stale.reason + ", so design units of library " + library.display() + " were dropped: ";
    for (std::size_t i = 0; i < stale.dropped.size(); ++i) {
      if (i != 0) report.message += ", ";
      report.message += stale.dropped[i];
    }
  }
  if (stale.file) report.location = ReportLocation::from_path(*stale.file);
  return report;
}

std::vector<AnalysisReport> library_load_reports(names::Identifier library,
                                                 std::span<const StaleUnits> stale) {
  std::vector<AnalysisReport> reports;
  reports.reserve(stale.size());
  for (const StaleUnits& record : stale) reports.push_back(stale_units_report(library, record));
  return reports;
}

}  // namespace report
