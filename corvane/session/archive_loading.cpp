// Libraries that come from archives: loading by name through the locator or the built-in cache, reading
// and saving archives, and the problems met on the way.
#include <algorithm>

#include "archive/library_reader.h"
#include "archive/library_writer.h"
#include "session/builtin_archives.h"
#include "session/library_problem.h"
#include "session/library_session.h"

namespace session {
namespace {

// The built-in library of a name: only with a cache directory, and only for the basic names STD and IEEE.
const builtin::BuiltinLibrary* builtin_descriptor(const std::optional<std::filesystem::path>& cache,
                                                  names::Identifier name) {
  if (!cache) return nullptr;
  return builtin::find_builtin_library(name.text(), name.is_extended());
}

}  // namespace

util::Result<std::unique_ptr<LibrarySession>, archive::ArchiveError> LibrarySession::with_builtin_cache(
    const std::filesystem::path& cache) {
  auto session = std::make_unique<LibrarySession>();
  session->builtin_cache_directory_ = cache;
  const builtin::BuiltinLibrary& std_library = builtin::std_library();
  auto prepared = prepare_builtin_library(*session, cache, std_library);
  if (!prepared) return util::Err{std::move(prepared).error()};
  session->set_predefined(prepared->library);
  OwnedIdentifier name = OwnedIdentifier::basic(std_library.name);
  if (!prepared->stale.empty()) session->problems_.push_back({name, std::move(prepared->stale)});
  if (prepared->warning) session->problems_.push_back({name, BuiltinInMemory{std::move(*prepared->warning)}});
  return session;
}

util::Result<LibraryKey, archive::ArchiveError> LibrarySession::load_library(names::Identifier name) {
  LibraryKey known = find_library(name);
  if (known && !take_deferred_library(known)) return known;
  if (auto cycle = check_library_cycle(name); !cycle) return util::Err{std::move(cycle).error()};
  if (has_failed_library(name)) return known;
  std::optional<std::filesystem::path> path = locator_ ? locator_(name) : std::nullopt;
  const builtin::BuiltinLibrary* builtin = builtin_descriptor(builtin_cache_directory_, name);
  if (!path && !builtin) {
    not_found_.insert(OwnedIdentifier::of(name));
    return known;
  }
  // The analysis stack is set aside while another library is read, and put back whatever the outcome.
  std::vector<AnalysisFrame> aside = std::exchange(frames(), {});
  LibraryKey library;
  std::vector<archive::StaleReason> stale;
  std::optional<std::string> warning;
  std::optional<archive::ArchiveError> error;
  if (path) {
    // An archive on the search path wins over the built-in library of the same name.
    archive::InstallOptions options;
    options.trust_sources = archive_source_mode_;
    options.builtin_source = embedded_std_source;
    auto read = archive::read_library_archive(*this, *path, name, options);
    if (read) {
      library = read->library;
      stale = std::move(read->stale);
    } else {
      error = std::move(read).error();
    }
  } else {
    auto prepared = prepare_builtin_library(*this, *builtin_cache_directory_, *builtin);
    if (prepared) {
      library = prepared->library;
      stale = std::move(prepared->stale);
      warning = std::move(prepared->warning);
    } else {
      error = std::move(prepared).error();
    }
  }
  frames() = std::move(aside);
  if (error) return util::Err{std::move(*error)};
  if (!stale.empty()) problems_.push_back({OwnedIdentifier::of(name), std::move(stale)});
  if (warning) problems_.push_back({OwnedIdentifier::of(name), BuiltinInMemory{std::move(*warning)}});
  return library;
}

LibraryKey LibrarySession::load_library_or_record(names::Identifier name) {
  auto loaded = load_library(name);
  if (loaded) return *loaded;
  problems_.push_back({OwnedIdentifier::of(name), std::move(loaded).error()});
  not_found_.insert(OwnedIdentifier::of(name));
  return LibraryKey::none();
}

void LibrarySession::load_deferred_libraries() {
  while (!deferred_.empty()) {
    OwnedIdentifier name = libraries_[deferred_.front()].name;
    auto loaded = load_library(name.view());
    if (!loaded) problems_.push_back({std::move(name), std::move(loaded).error()});
  }
}

std::span<const LibraryProblem> LibrarySession::library_problems() const { return problems_; }

std::vector<LibraryProblem> LibrarySession::take_library_problems() { return std::exchange(problems_, {}); }

void LibrarySession::set_library_locator(LibraryLocator locator) {
  locator_ = std::move(locator);
  not_found_.clear();
}

util::Result<archive::Installed, archive::ArchiveError> LibrarySession::read_archive(
    const std::filesystem::path& path) {
  archive::InstallOptions options;
  options.trust_sources = archive_source_mode_;
  options.builtin_source = embedded_std_source;
  return archive::read_library_archive(*this, path, std::nullopt, options);
}

util::Result<archive::SaveOutcome, archive::ArchiveError> LibrarySession::save_library(
    LibraryKey library, const std::filesystem::path& path, archive::KeptBody kept) {
  if (libraries_[library].read_only)
    return util::Err{archive::ArchiveError::read_only_library(libraries_[library].name.view())};
  if (!pending_.empty()) analyze_all();
  drop_failed_units(library);
  // Units still encoded are written from their records; one that turns out not to decode is left out of a
  // second attempt.
  auto saved = archive::write_library_archive(*this, library, path, kept);
  if (!saved && drop_failed_units(library))
    saved = archive::write_library_archive(*this, library, path, kept);
  if (saved) libraries_[library].archive_stamp = saved->revision;
  return saved;
}

}  // namespace session
