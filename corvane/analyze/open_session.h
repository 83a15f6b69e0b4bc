// Setting a session up for the analyze command and the runner: the work library with its archive, the
// library search path, the built-in cache and the relaxed rules.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "archive/library_reader.h"
#include "archive/library_store.h"
#include "report/analysis_report.h"
#include "session/library_session.h"

namespace analyze {

// The options shared by `tavik analyze` and `tavik run` that the set-up reads.
struct SessionOptions {
  std::optional<std::string> work;               // default "work"
  std::optional<std::filesystem::path> workdir;  // default "."
  std::vector<std::filesystem::path> library_paths;
  bool relaxed = false;
  std::vector<std::string> features;
};

struct SessionSetup {
  std::unique_ptr<session::LibrarySession> session;
  std::filesystem::path work_archive_path;
  // What reading the work library's archive dropped as stale.
  std::vector<archive::StaleReason> work_stale_units;
  // Reading the work library's archive failed on another library's account (a dependency that cannot be
  // read, a library cycle), the archive holds another library, or the file could not be read at all (no
  // permission, a device error): the archive itself may be intact.
  bool work_archive_unread = false;
  // Why the work library's archive, which exists, was not read; the work library is then empty.
  std::optional<archive::ArchiveError> work_archive_error;
  std::vector<report::AnalysisReport> reports;
  // What loading the other libraries met, which `reports` gives as text.
  std::vector<archive::LibraryProblem> library_problems;
  session::LibraryKey work_library;
};

// The set-up with the cache directory of the environment; archive-source mode is on for the runner.
util::Result<SessionSetup, report::AnalysisReport> open_session(const SessionOptions& options,
                                                                bool archive_source_mode);
// The same with a given cache directory (none: the built-in libraries cannot be had).
util::Result<SessionSetup, report::AnalysisReport> open_session_with_cache(
    const SessionOptions& options, bool archive_source_mode,
    const std::optional<std::filesystem::path>& cache);

// <directory>/<library name in lower case>.clib
std::filesystem::path library_archive_path(const std::filesystem::path& directory, names::Identifier library);
// The first directory that holds the library's archive; never for an extended identifier.
std::optional<std::filesystem::path> find_library_archive(std::span<const std::filesystem::path> directories,
                                                          names::Identifier library);

// Whether saving the work library now would leave out units of its archive that could not be loaded
// because another library could not be read or found, and that the session does not hold again.
bool save_would_lose_units(const SessionSetup& setup);

// The "stale-design-units" warning of a stale-unit record of a library, given after the analysis: it lists
// the dropped units that the session no longer holds, in recorded order; none when it holds them all again
// (their files were analysed anew). A record that dropped nothing says so.
std::optional<report::AnalysisReport> stale_unit_report(const archive::StaleReason& stale,
                                                        const session::LibrarySession& session,
                                                        session::LibraryKey library);

}  // namespace analyze
