// Failures of the library session and of library archives as analysis reports.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "archive/error.h"
#include "ast-core/names.h"
#include "report/analysis_report.h"

namespace report {

// An error report: the kind's code, the error's text, and a path-only location for the kinds that
// concern a file (io, not-an-archive, format-mismatch, corrupt, unsupported-source, library-mismatch).
AnalysisReport archive_error_report(const archive::ArchiveError& error);

// The report of a library that failed to load: the error's report with the note "library {name}", the
// name in source form, without location.
AnalysisReport library_failure_report(names::Identifier library, const archive::ArchiveError& error);

// What loading a library dropped as stale, as its report reads it: the reason's text, the source file the
// reason concerns (when it concerns one), and the dropped units' own names (without library) in order.
struct StaleUnits {
  std::string reason;
  std::optional<std::filesystem::path> file;
  std::vector<std::string> dropped;
};

// The "stale-design-units" warning: "{reason}, so design units of library {name} were dropped: {units}", or
// "{reason}, but no design units of library {name} were dropped"; the name in source form.
AnalysisReport stale_units_report(names::Identifier library, const StaleUnits& stale);
// The reports of a library that loaded: one warning per stale-units record, in order.
std::vector<AnalysisReport> library_load_reports(names::Identifier library,
                                                 std::span<const StaleUnits> stale);

}  // namespace report
