// The reports of one source file for the language server: its units' diagnostics, then its own.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "report/analysis_report.h"
#include "session/library_session.h"

namespace analyze {

// Whether a diagnostic of an analysed unit is reported: a marked one (repeating a diagnostic of an
// instantiated unit, or relaxable under relaxed rules) only when it is relaxable, as the analyze command
// does.
bool reported_diagnostic(const vhdl_diagnostic::Diagnostic& diagnostic);

// The reports of the reported diagnostics of each analysed VHDL unit, units and diagnostics in order.
std::vector<report::AnalysisReport> unit_reports(const session::LibrarySession& session,
                                                 std::span<const session::UnitKey> units);
// The reports of the file's own VHDL diagnostics, in stored order.
std::vector<report::AnalysisReport> file_reports(const session::LibrarySession& session,
                                                 session::FileKey file);
// The reports published for a file: unit_reports over the file's units, then file_reports.
std::vector<report::AnalysisReport> source_file_reports(const session::LibrarySession& session,
                                                        session::FileKey file);

// The identity of an optional path: none stays none; else the session's path key (canonical_path).
std::optional<std::filesystem::path> canonical_path(const std::optional<std::filesystem::path>& path);

}  // namespace analyze
