// `tavik analyze`: analyses files into the work library on a large stack and writes the reports.
#include "analyze/command.h"

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <unordered_map>
#include <unordered_set>

#include "analyze/file_reports.h"
#include "analyze/library_reports.h"
#include "analyze/open_session.h"
#include "analyze/report_keys.h"
#include "archive/abandoned_temporaries.h"
#include "archive/library_store.h"
#include "archive/library_writer.h"
#include "builtin/prepare.h"
#include "platform/file_lock.h"
#include "platform/stack.h"
#include "platform/worker_pool.h"
#include "report/error_reports.h"
#include "report/text_form.h"
#include "session/order/report_order.h"

namespace analyze {
namespace {

using report::AnalysisReport;
using session::FileKey;
using session::LibrarySession;
using session::UnitKey;

constexpr std::size_t ANALYSIS_STACK = 0x800000;

bool colour_on_stderr() {
  const char* no_colour = std::getenv("NO_COLOR");
  if (no_colour != nullptr && no_colour[0] != '\0') return false;
  return isatty(STDERR_FILENO) == 1;
}

SessionOptions session_options(const AnalyzeOptions& options) {
  SessionOptions out;
  out.work = options.common.work;
  if (options.common.workdir) out.workdir = *options.common.workdir;
  for (const std::string& path : options.common.library_paths) out.library_paths.emplace_back(path);
  out.relaxed = options.common.is_relaxed();
  out.features = options.common.features;
  return out;
}

AnalysisReport file_failure_report(const session::SourceError& error) {
  AnalysisReport out;
  out.severity = report::ReportSeverity::Error;
  out.code =
      std::holds_alternative<session::SourceError::CannotRead>(error.value) ? "io" : "source-not-loaded";
  out.message = error.fmt();
  return out;
}

void append(std::vector<AnalysisReport>& to, std::vector<AnalysisReport> from) {
  for (AnalysisReport& each : from) to.push_back(std::move(each));
}

bool write_all(std::FILE* out, std::string_view text) {
  return std::fwrite(text.data(), 1, text.size(), out) == text.size();
}

IoError io_error_now() { return IoError{std::strerror(errno)}; }

// The command is short-lived and allocates much on one thread: one heap, grown in large steps and never
// given back, spares the system calls and page faults of a thread heap grown and trimmed page by page. The
// threads that analyse a built-in library in parallel have a heap each, so that they do not wait for each
// other's allocations.
void tune_heap() {
  constexpr int HEAP_STEP = 32 << 20;
  mallopt(M_ARENA_MAX, 1 + static_cast<int>(builtin::preparation_threads()));
  mallopt(M_TOP_PAD, HEAP_STEP);
  mallopt(M_TRIM_THRESHOLD, INT_MAX);
  // Large blocks (archive bodies, node arrays) from the same heap too, whose pages are reused once freed.
  mallopt(M_MMAP_THRESHOLD, HEAP_STEP);
}

}  // namespace

IoError with_context(const IoError& error, std::string_view context) {
  return IoError{std::string(context) + ": " + error.message};
}

namespace {

// Files of fewer bytes parse in less time than a thread takes to start on them while the session opens.
constexpr std::uintmax_t READ_WHILE_OPENING = 64 << 10;

bool worth_reading_while_opening(std::span<const std::filesystem::path> paths) {
  std::uintmax_t bytes = 0;
  for (const std::filesystem::path& path : paths) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (!error) bytes += size;
    if (bytes >= READ_WHILE_OPENING) return true;
  }
  return false;
}

// The session opened, with the files read and parsed meanwhile on another thread when there are enough of
// them, as for a library other than STD: parsing reads nothing of the session. The files are read on the
// calling thread after the session when no other thread came.
struct OpenedWithFiles {
  util::Result<SessionSetup, AnalysisReport> setup;
  std::optional<session::SourcesRead> read;
};

OpenedWithFiles open_while_reading(const AnalyzeOptions& options,
                                   std::span<const std::filesystem::path> paths,
                                   const session::AddFilesOptions& reading) {
  std::optional<util::Result<SessionSetup, AnalysisReport>> setup;
  std::optional<session::SourcesRead> read;
  if (!worth_reading_while_opening(paths)) {
    setup.emplace(open_session(session_options(options), false));
    if (*setup) read = session::read_sources(paths, reading, true, true);
    return {std::move(*setup), std::move(read)};
  }
  std::atomic<bool> reading_taken{false};
  const std::thread::id caller = std::this_thread::get_id();
  platform::run_with_helpers(1, [&] {
    // The session on the calling thread: it runs on the analysis stack.
    if (std::this_thread::get_id() == caller) setup.emplace(open_session(session_options(options), false));
    if (!reading_taken.exchange(true)) read = session::read_sources(paths, reading, true, true);
  });
  return {std::move(*setup), std::move(read)};
}

}  // namespace

std::vector<AnalysisReport> drive(const AnalyzeOptions& options, std::unique_ptr<LibrarySession>* keep) {
  const std::vector<std::filesystem::path> paths(options.files.begin(), options.files.end());
  // VHDL's character set is ISO 8859-1: a file that is not UTF-8 is read as Latin-1.
  const session::AddFilesOptions reading{session::SOURCE_UTF8, true, builtin::preparation_threads()};
  // Analyses into one work directory take turns from reading its archive to saving it: two at once, as a
  // parallel make starts them, would each save the library without the other's new units. A directory
  // that cannot be opened is left to the session's set-up to report.
  std::filesystem::path work_directory = options.common.workdir.value_or("");
  if (work_directory.empty()) work_directory = ".";
  const auto work_directory_lock = platform::FileLock::acquire_directory(work_directory);
  auto [setup, read] = open_while_reading(options, paths, reading);
  if (!setup) return {std::move(setup).error()};
  LibrarySession& session = *setup->session;
  const session::LibraryKey work = setup->work_library;
  // The work library is saved at the end: its units are encoded on as many threads as a built-in library's.
  session.set_encoding_threads(builtin::preparation_threads());
  // Package bodies and architectures, which no other unit's analysis asks for, are analysed on as many.
  session.set_leaf_analysis_threads(builtin::preparation_threads());

  std::unordered_set<UnitKey> held_before;
  for (std::size_t index = 0; index < session.unit_count(); ++index) {
    const UnitKey unit = UnitKey::from_index(static_cast<std::uint32_t>(index));
    if (session.unit(unit).state != session::UnitState::Removed) held_before.insert(unit);
  }
  session.set_textual_order(options.analysis_order == AnalysisOrder::Textual);

  std::vector<AnalysisReport> file_failures;
  std::vector<FileKey> added;
  // A work library named STD parses its files as STD does.
  if (read->strict != session.parses_strictly(work))
    read = session::read_sources(paths, reading, true, session.parses_strictly(work));
  for (auto& file : session.add_read_files(work, paths, std::move(*read))) {
    if (!file) {
      file_failures.push_back(file_failure_report(file.error()));
      continue;
    }
    added.push_back(*file);
  }
  session.analyze_pending(work);

  std::unordered_map<FileKey, std::uint32_t> file_index;
  std::unordered_set<UnitKey> added_units;
  for (std::size_t i = 0; i < added.size(); ++i) {
    file_index.emplace(added[i], static_cast<std::uint32_t>(i));
    for (UnitKey unit : session.units_of_file(added[i])) added_units.insert(unit);
  }
  std::vector<UnitKey> obsolete = obsolete_units(session, added_units, held_before);
  const std::unordered_set<UnitKey> obsolete_set(obsolete.begin(), obsolete.end());

  // Diagnostics of the new units of the work library, then those of the added files themselves, ordered by
  // file and offset; units outside the added files come after them, in the order they are met.
  std::vector<KeyedReport> keyed;
  std::unordered_map<FileKey, std::uint32_t> outside_index;
  const auto index_of_file = [&](FileKey file) {
    if (auto found = file_index.find(file); found != file_index.end()) return found->second;
    auto [entry, inserted] =
        outside_index.emplace(file, static_cast<std::uint32_t>(added.size() + outside_index.size()));
    return entry->second;
  };
  for (std::size_t index = 0; index < session.unit_count(); ++index) {
    const UnitKey unit = UnitKey::from_index(static_cast<std::uint32_t>(index));
    const session::UnitRecord& record = session.unit(unit);
    if (record.state == session::UnitState::Removed || record.library != work) continue;
    if (held_before.contains(unit) || obsolete_set.contains(unit)) continue;
    vhdl_analyzer::SharedUnit analysed = session.analyzed_vhdl_unit(unit);
    if (!analysed) continue;
    const std::uint32_t file = index_of_file(record.file);
    for (const vhdl_diagnostic::Diagnostic& diagnostic : analysed->diagnostics()) {
      if (!analyze::reported_diagnostic(diagnostic)) continue;
      keyed.push_back({file, diagnostic.span.start, unit_diagnostic_report(session, unit, diagnostic)});
    }
  }
  for (std::size_t i = 0; i < added.size(); ++i) {
    for (const vhdl_diagnostic::Diagnostic& diagnostic : session.file(added[i]).diagnostics)
      keyed.push_back({i, diagnostic.span.start, file_diagnostic_report(session, added[i], diagnostic)});
  }
  std::vector<AnalysisReport> diagnostics = order_by_file(std::move(keyed));

  std::vector<AnalysisReport> save_reports;
  // Under the lock no other analysis writes the archive: what a killed one left of its own goes.
  if (work_directory_lock) archive::remove_abandoned_temporaries(setup->work_archive_path);
  if (save_would_lose_units(*setup)) {
    save_reports.push_back(work_not_saved_report(session, work));
  } else if (auto saved = archive::save_library(session, work, setup->work_archive_path); saved) {
    save_reports = dependent_not_saved_reports(saved->depending_on_left_out, added_units, session);
    for (UnitKey unit : saved->depending_on_left_out)
      if (!added_units.contains(unit) && std::find(obsolete.begin(), obsolete.end(), unit) == obsolete.end())
        obsolete.push_back(unit);
  } else {
    save_reports.push_back(report::archive_error_report(saved.error()));
  }
  std::vector<AnalysisReport> obsolete_reports = obsolete_unit_reports(obsolete, session);
  order::order_by_unit(obsolete_reports);

  std::vector<AnalysisReport> reports;
  for (const archive::StaleReason& stale : setup->work_stale_units)
    if (auto report = stale_unit_report(stale, session, work)) reports.push_back(std::move(*report));
  append(reports, std::move(setup->reports));
  append(reports, std::move(file_failures));
  append(reports, std::move(diagnostics));
  append(reports, std::move(save_reports));
  append(reports, std::move(obsolete_reports));
  append(reports, take_library_reports(session));
  if (keep != nullptr) *keep = std::move(setup->session);
  return reports;
}

std::vector<AnalysisReport> run_on_analysis_stack(const AnalyzeOptions& options) {
  tune_heap();
  std::unique_ptr<LibrarySession> session;
  // A stack segment on this thread rather than a thread of its own: no hand-over to wait for.
  std::vector<AnalysisReport> reports =
      platform::stack::maybe_grow(ANALYSIS_STACK, ANALYSIS_STACK, [&] { return drive(options, &session); });
  // The command ends soon after, and the system takes the session's memory back whole, much faster than
  // its many blocks are freed one by one; a later analysis in the same process frees it.
  static LibrarySession* kept_until_exit = nullptr;
  delete kept_until_exit;
  kept_until_exit = session.release();
  return reports;
}

util::Result<int, IoError> analyze_and_report(const AnalyzeOptions& options, std::FILE* json_out,
                                              std::FILE* text_out, bool colour) {
  const std::vector<AnalysisReport> reports = run_on_analysis_stack(options);
  const bool json = options.message_format == MessageFormat::Json;
  std::FILE* out = json ? json_out : text_out;
  report::RenderOptions text_options;
  text_options.colour = colour;
  for (const AnalysisReport& each : reports) {
    const std::string text = json ? each.serialize() + "\n" : report::render_text(each, text_options);
    if (!write_all(out, text)) return util::Err(with_context(io_error_now(), "cannot write the reports"));
  }
  if (std::fflush(out) != 0) return util::Err(with_context(io_error_now(), "cannot write the reports"));
  const bool any_error = std::any_of(reports.begin(), reports.end(), [](const AnalysisReport& each) {
    return each.severity == report::ReportSeverity::Error;
  });
  return any_error ? 1 : 0;
}

int run(const AnalyzeOptions& options) {
  auto status = analyze_and_report(options, stdout, stderr, colour_on_stderr());
  if (!status) {
    const std::string line = "tavik analyze: " + status.error().message + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
    return 120;
  }
  return *status >= 256 ? 1 : *status;
}

}  // namespace analyze
