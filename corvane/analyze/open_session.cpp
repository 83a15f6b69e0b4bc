#include "analyze/open_session.h"

#include <algorithm>

#include "analyze/library_reports.h"
#include "archive/archive_prefetch.h"
#include "archive/library_store.h"
#include "builtin/cache_paths.h"
#include "builtin/session_archives.h"
#include "report/error_reports.h"
#include "session/library_name.h"

namespace analyze {
namespace {

report::AnalysisReport setup_failure(std::string code, std::string message) {
  report::AnalysisReport failure;
  failure.code = std::move(code);
  failure.message = std::move(message);
  return failure;
}

bool relaxed_rules(const SessionOptions& options) {
  return options.relaxed || std::ranges::any_of(options.features, [](const std::string& feature) {
           return feature == "relaxed" || feature == "relaxed-rules";
         });
}

// Has the work library's archive read on another thread while STD is set up, and after it the archives of the
// libraries it depends on, where the session will look for them: on the search path, else built in. STD comes
// first of all and is not read ahead.
void read_ahead(const std::filesystem::path& work_archive,
                const std::vector<std::filesystem::path>& directories, const std::filesystem::path& cache) {
  archive::prefetch_archive_files({work_archive}, [directories, cache](const archive::ArchiveImage& image) {
    std::vector<std::filesystem::path> next;
    for (const archive::LibraryEntry& entry : image.library.libraries) {
      if (!entry.dependency) continue;
      names::Identifier name = entry.name.view();
      const builtin::BuiltinLibrary* builtin = builtin::find_builtin_library(name.text(), name.is_extended());
      if (builtin && builtin::is_std(*builtin)) continue;
      if (auto found = find_library_archive(directories, name))
        next.push_back(std::move(*found));
      else if (builtin)
        next.push_back(builtin::archive_path(*builtin, cache));
    }
    return next;
  });
}

}  // namespace

std::filesystem::path library_archive_path(const std::filesystem::path& directory,
                                           names::Identifier library) {
  std::string file(library.text());
  for (char& c : file)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return directory / (file + ".clib");
}

std::optional<std::filesystem::path> find_library_archive(std::span<const std::filesystem::path> directories,
                                                          names::Identifier library) {
  if (library.is_extended()) return std::nullopt;
  for (const std::filesystem::path& directory : directories) {
    std::filesystem::path path = library_archive_path(directory, library);
    std::error_code error;
    if (std::filesystem::is_regular_file(path, error)) return path;
  }
  return std::nullopt;
}

bool save_would_lose_units(const SessionSetup& setup) {
  if (setup.work_archive_unread) return true;
  return std::ranges::any_of(setup.work_stale_units, [&](const archive::StaleReason& stale) {
    return stale.unloaded() &&
           std::ranges::any_of(stale.dropped_names, [&](const session::DesignUnitName& name) {
             return !setup.session->find_unit(setup.work_library, name);
           });
  });
}

std::optional<report::AnalysisReport> stale_unit_report(const archive::StaleReason& stale,
                                                        const session::LibrarySession& session,
                                                        session::LibraryKey library) {
  TAVIK_ASSERT(stale.dropped.size() == stale.dropped_names.size(),
               "a stale record names each dropped unit once for display and once for lookup");
  report::StaleUnits record;
  record.reason = stale.display();
  if (stale.kind == archive::StaleReason::Kind::SourceChanged ||
      stale.kind == archive::StaleReason::Kind::SourceMissing)
    record.file = stale.subject;
  for (std::size_t i = 0; i < stale.dropped.size(); ++i)
    if (!session.find_unit(library, stale.dropped_names[i])) record.dropped.push_back(stale.dropped[i]);
  if (record.dropped.empty() && !stale.dropped.empty()) return std::nullopt;
  return report::stale_units_report(session.library(library).name.view(), record);
}

util::Result<SessionSetup, report::AnalysisReport> open_session(const SessionOptions& options,
                                                                bool archive_source_mode) {
  return open_session_with_cache(options, archive_source_mode, builtin::cache_directory());
}

util::Result<SessionSetup, report::AnalysisReport> open_session_with_cache(
    const SessionOptions& options, bool archive_source_mode,
    const std::optional<std::filesystem::path>& cache) {
  std::string work_text = options.work.value_or("work");
  auto parsed = names::parse_library_name(work_text);
  if (!parsed) return util::Err{setup_failure("invalid-library-name", parsed.error())};
  session::OwnedIdentifier work_name = session::OwnedIdentifier::of(*parsed);
  if (!cache)
    return util::Err{
        setup_failure("no-cache-directory",
                      "no cache directory for the built-in libraries: set XDG_CACHE_HOME, HOME or "
                      "LOCALAPPDATA to an absolute path")};
  std::filesystem::path workdir = options.workdir.value_or(".");
  std::vector<std::filesystem::path> directories{workdir};
  directories.insert(directories.end(), options.library_paths.begin(), options.library_paths.end());
  std::filesystem::path work_archive = library_archive_path(workdir, work_name.view());
  std::error_code error;
  const bool work_archive_exists = std::filesystem::is_regular_file(work_archive, error);
  if (work_archive_exists) read_ahead(work_archive, directories, *cache);

  auto created = builtin::session_with_builtin_cache(*cache);
  if (!created) return util::Err{report::archive_error_report(created.error())};

  SessionSetup setup;
  setup.session = std::move(created).value();
  session::LibrarySession& session = *setup.session;
  session.set_archive_source_mode(archive_source_mode);
  session.set_relaxed(relaxed_rules(options));
  session.set_library_locator([directories = std::move(directories)](names::Identifier name) {
    return find_library_archive(directories, name);
  });
  setup.work_library = session.add_library(work_name.view());
  session.set_work_library(setup.work_library);
  setup.work_archive_path = std::move(work_archive);

  if (work_archive_exists) {
    // An archive of another library under the work library's file name is left as it is.
    auto read = archive::read_archive(session, setup.work_archive_path, work_name.view());
    if (read) {
      setup.work_stale_units = std::move(read->stale);
    } else {
      // So is one of a newer format, which a newer toolchain wrote and still reads.
      setup.work_archive_unread = read.error().path != setup.work_archive_path ||
                                  read.error().kind == archive::ArchiveErrorKind::LibraryMismatch ||
                                  read.error().kind == archive::ArchiveErrorKind::Io ||
                                  (read.error().kind == archive::ArchiveErrorKind::FormatMismatch &&
                                   read.error().found > read.error().expected);
      report::AnalysisReport failure = report::archive_error_report(read.error());
      // A library it depends on failed to load: say that the work library was left empty because of it.
      if (read.error().path != setup.work_archive_path)
        failure.notes.push_back(report::ReportNote{
            "library " + work_name.display() + " depends on it, so none of its design units were loaded",
            std::nullopt});
      setup.reports.push_back(std::move(failure));
      setup.work_archive_error = std::move(read).error();
    }
  }
  std::span<const archive::LibraryProblem> problems = archive::library_problems(session);
  setup.library_problems.assign(problems.begin(), problems.end());
  for (report::AnalysisReport& each : take_library_reports(session)) setup.reports.push_back(std::move(each));
  return setup;
}

}  // namespace analyze
