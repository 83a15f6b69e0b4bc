// Failures of the library session and of library archives as analysis reports.
#pragma once

#include <vector>

#include "archive/error.h"
#include "report/analysis_report.h"
#include "session/names.h"

namespace report {

// An error report: the kind's code, the error's text, and a path-only location for the kinds that
// concern a file (io, not-an-archive, format-mismatch, corrupt, unsupported-source, library-mismatch).
AnalysisReport archive_error_report(const archive::ArchiveError& error);

// The report of a library that failed to load: the error's report with the note "library {name}", the
// name in source form, without location.
AnalysisReport library_failure_report(names::Identifier library, const archive::ArchiveError& error);

}  // namespace report
