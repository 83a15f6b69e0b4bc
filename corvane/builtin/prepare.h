// Preparing a built-in library into a session: read its cached archive, or materialise the sources, analyse
// them in a private session, save the archive and read it; analyse in memory when the cache is unusable.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "archive/error.h"
#include "builtin/builtin_library.h"
#include "builtin/cache_paths.h"
#include "builtin/embedded_session.h"
#include "builtin/materialise.h"
#include "platform/file_lock.h"
#include "session/library_session.h"
#include "util/result.h"

namespace builtin {

// The archive error of kind builtin: "cannot prepare builtin library <name>: <message>".
archive::ArchiveError builtin_error(const BuiltinLibrary& library, std::string message);

// The displays of findings joined with "; ".
std::string join_findings(const std::vector<std::string>& displays);

// Holds the lock that lets one preparation at a time rebuild a library's cache, across threads and
// processes; the lock file sits in the library directory, which is created first.
util::Result<platform::FileLock, CacheIoError> lock_library_cache(const BuiltinLibrary& library,
                                                                  const std::filesystem::path& cache);

// A prepared library. `read` is the reading of the cached archive, as the archive layer gave it; it is
// none, and `warning` says why, when the library was analysed in memory because the cache is unusable;
// `cache_problem` is then the display of the failure that the warning quotes.
template <class Read>
struct Prepared {
  session::LibraryKey library;
  std::optional<Read> read;
  std::optional<std::string> warning;
  std::optional<std::string> cache_problem;
};

// The archive operations that preparing uses, given by the caller (the session wires the library archive):
//   util::Result<Read, archive::ArchiveError> read(LibrarySession&, const path& archive, names::Identifier
//   name) session::LibraryKey library(const Read&) std::vector<std::string> take_source_findings(Read&)
//   displays of the findings about source files,
//                                                           removed from the reading
//   util::Result<bool, archive::ArchiveError> write(LibrarySession&, LibraryKey, const path& archive)
//                                                           true when units were left out
//   void empty_library(LibrarySession&, LibraryKey)         empties it and invalidates its dependents
//   std::size_t systemverilog_errors(const LibrarySession&)
//   void configure(LibrarySession&)                         sets up a private session (its analyzers)
template <class Archives>
using PreparedBy =
    Prepared<std::remove_cvref_t<decltype(std::declval<Archives&>()
                                              .read(std::declval<session::LibrarySession&>(),
                                                    std::declval<const std::filesystem::path&>(),
                                                    std::declval<names::Identifier>())
                                              .value())>>;

// How many threads analyse a library's units in its private session: the processors, up to eight.
std::size_t preparation_threads();

// The paths of a library's sources in the cache, with their embedded texts as the files hold them once
// written.
struct CachedSources {
  std::vector<std::filesystem::path> paths;
  std::vector<session::KnownFileText> texts;
};
CachedSources cached_sources(const BuiltinLibrary& library, const std::filesystem::path& cache);

// The library's sources read and parsed from their embedded texts, as its preparation adds them.
session::SourcesRead read_library_sources(const BuiltinLibrary& library, const std::filesystem::path& cache);

namespace detail {

template <class Archives>
class Preparation {
 public:
  using Result = util::Result<PreparedBy<Archives>, archive::ArchiveError>;
  using Read = std::remove_cvref_t<decltype(*std::declval<PreparedBy<Archives>>().read)>;

  Preparation(Archives& archives, session::LibrarySession& session, const std::filesystem::path& cache,
              const BuiltinLibrary& library, std::optional<session::SourcesRead> read_ahead = std::nullopt)
      : archives_(archives),
        session_(session),
        cache_(cache),
        library_(library),
        name_(names::Identifier::basic(library.name)),
        archive_(archive_path(library, cache)),
        read_ahead_(std::move(read_ahead)) {}

  Result run() {
    if (std::optional<Result> done = read_cached()) return std::move(*done);
    util::Result<platform::FileLock, CacheIoError> lock = lock_library_cache(library_, cache_);
    if (!lock.ok()) return in_memory(display(lock.error()));
    // Another preparation may have rebuilt the cache while this one waited for the lock.
    if (!stale_) {
      if (std::optional<Result> done = read_cached()) return std::move(*done);
    }
    return rebuild();
  }

 private:
  static std::string display(const CacheIoError& error) {
    return archive::ArchiveError::io_error(error.path, error.error).display();
  }

  // The cached archive when it reads clean; none to go on (a failed read is never reported).
  std::optional<Result> read_cached() {
    util::Result<Read, archive::ArchiveError> read = archives_.read(session_, archive_, name_);
    if (!read.ok()) return std::nullopt;
    session::LibraryKey key = archives_.library(read.value());
    if (archives_.take_source_findings(read.value()).empty())
      return Result(PreparedBy<Archives>{key, std::move(read).value(), std::nullopt, std::nullopt});
    stale_ = key;
    return std::nullopt;
  }

  // Writes the sources while they are analysed from their embedded texts, which they are the same as: the
  // archive is written only once they are on disk.
  Result rebuild() {
    std::optional<util::Result<std::size_t, CacheIoError>> materialised;
    const auto materialise = [&] { materialised = materialise_sources(library_, cache_); };
    std::optional<std::jthread> writer;
    try {
      writer.emplace(materialise);
    } catch (const std::system_error&) {
      materialise();
    }
    {
      auto owned = std::make_unique<session::LibrarySession>();
      session::LibrarySession& private_session = *owned;
      archives_.configure(private_session);
      private_session.set_analysis_threads(preparation_threads());
      if (!is_std(library_)) {
        auto standard = Preparation(archives_, private_session, cache_, std_library()).run();
        if (!standard.ok()) return fail(std::move(standard).error());
        // STD analysed in memory cannot be referenced by a saved archive.
        if (standard.value().cache_problem) return in_memory(*standard.value().cache_problem);
      }
      session::LibraryKey key = private_session.add_library(name_);
      private_session.set_work_library(key);
      CachedSources sources = cached_sources(library_, cache_);
      session::SourcesRead read = read_ahead_ ? std::exchange(read_ahead_, std::nullopt).value()
                                              : read_library_sources(library_, cache_);
      for (const auto& file : private_session.add_read_files(key, sources.paths, std::move(read)))
        if (!file.ok()) return fail(builtin_error(library_, file.error().fmt()));
      private_session.analyze_all();
      if (std::size_t errors = archives_.systemverilog_errors(private_session))
        return fail(
            builtin_error(library_, "the embedded sources have " + std::to_string(errors) + " errors"));
      if (writer) writer->join();
      if (!materialised->ok()) return in_memory(display(materialised->error()));
      util::Result<bool, archive::ArchiveError> written = archives_.write(private_session, key, archive_);
      if (!written.ok()) {
        if (written.error().kind == archive::ArchiveErrorKind::Io)
          return in_memory(written.error().display());
        return fail(builtin_error(library_, written.error().display()));
      }
      if (written.value()) {
        std::error_code ignored;
        std::filesystem::remove(archive_, ignored);
        return fail(builtin_error(library_, "saving left out design units because of errors"));
      }
      session_.keep_until_freed(std::move(owned));
    }
    util::Result<Read, archive::ArchiveError> read = archives_.read(session_, archive_, name_);
    if (!read.ok()) return fail(std::move(read).error());
    session::LibraryKey key = archives_.library(read.value());
    std::vector<std::string> findings = archives_.take_source_findings(read.value());
    if (!findings.empty()) {
      stale_ = key;
      return fail(builtin_error(library_,
                                "the rebuilt archive drops stale design units: " + join_findings(findings)));
    }
    return Result(PreparedBy<Archives>{key, std::move(read).value(), std::nullopt, std::nullopt});
  }

  // Fails; a stale archive installed by the first read leaves its library empty.
  Result fail(archive::ArchiveError error) {
    if (stale_) archives_.empty_library(session_, *stale_);
    return util::Err(std::move(error));
  }

  // The cache cannot be used: the embedded texts are analysed in the caller's session.
  Result in_memory(const std::string& reason) {
    if (stale_) archives_.empty_library(session_, *stale_);
    session::LibraryKey key = analyse_in_memory(session_, library_);
    return Result(PreparedBy<Archives>{key, std::nullopt, in_memory_warning(library_, reason), reason});
  }

  Archives& archives_;
  session::LibrarySession& session_;
  const std::filesystem::path& cache_;
  const BuiltinLibrary& library_;
  names::Identifier name_;
  std::filesystem::path archive_;
  std::optional<session::LibraryKey> stale_;
  // The sources read and parsed before the preparation began, taken by its rebuild.
  std::optional<session::SourcesRead> read_ahead_;
};

}  // namespace detail

template <class Archives>
util::Result<PreparedBy<Archives>, archive::ArchiveError> prepare_library(
    Archives& archives, session::LibrarySession& session, const std::filesystem::path& cache,
    const BuiltinLibrary& library, std::optional<session::SourcesRead> read_ahead = std::nullopt) {
  return detail::Preparation<Archives>(archives, session, cache, library, std::move(read_ahead)).run();
}

}  // namespace builtin
