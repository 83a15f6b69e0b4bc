// `tavik analyze`: analyses files into the work library on a large stack and writes the reports.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "analyze/options.h"
#include "report/analysis_report.h"
#include "session/library_session.h"
#include "util/result.h"

namespace analyze {

// A failure of the command itself (not of the design): writing the reports.
struct IoError {
  std::string message;
};

// "<context>: <message of the wrapped error>".
IoError with_context(const IoError& error, std::string_view context);

// Writes the reports and returns the exit status: 0, 1 when a report is an error, 120 when the reports
// cannot be written.
int run(const AnalyzeOptions& options);

// The analysis and the writing of its reports: JSON lines to `json_out`, or text to `text_out`.
util::Result<int, IoError> analyze_and_report(const AnalyzeOptions& options, std::FILE* json_out,
                                              std::FILE* text_out, bool colour);

// `drive` on a stack of at least 8 MiB.
std::vector<report::AnalysisReport> run_on_analysis_stack(const AnalyzeOptions& options);

// Sets up the session, adds the files, analyses, saves the work library; every failure becomes a report.
// The session is handed to `keep` when it is given, else dropped.
std::vector<report::AnalysisReport> drive(const AnalyzeOptions& options,
                                          std::unique_ptr<session::LibrarySession>* keep = nullptr);

}  // namespace analyze
