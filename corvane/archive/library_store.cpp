#include "archive/library_store.h"

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>

#include "archive/archived_units.h"
#include "util/fatal.h"

namespace archive {

using session::LibraryKey;
using session::LibrarySession;
using session::OwnedIdentifier;

util::Result<LibraryKey, ArchiveError> ArchiveStore::load_library(LibrarySession& session,
                                                                  names::Identifier name) {
  LibraryKey known = session.find_library(name);
  if (known && !session.take_deferred_library(known)) return known;
  if (auto cycle = check_library_cycle(session, name); !cycle) return util::Err{std::move(cycle).error()};
  if (session.has_failed_library(name)) return known;
  const LibrarySession::LibraryLocator& locator = session.library_locator();
  std::optional<std::filesystem::path> path = locator ? locator(name) : std::nullopt;
  if (!path && !(builtins_ && builtins_->has(name))) {
    session.mark_failed_library(name);
    return known;
  }
  // The analysis stack is set aside while another library is read, and put back whatever the outcome.
  std::vector<session::AnalysisFrame> aside = session.set_aside_analysis();
  std::optional<util::Result<LoadedLibrary, ArchiveError>> loaded;
  if (path) {
    // An archive on the search path wins over the built-in library of the same name.
    auto read = read_library_archive(session, *path, name, install_options(session));
    if (read)
      loaded.emplace(LoadedLibrary{read->library, std::move(read->stale), std::nullopt});
    else
      loaded.emplace(util::Err{std::move(read).error()});
  } else {
    loaded.emplace(builtins_->prepare(session, name));
  }
  session.restore_analysis(std::move(aside));
  if (!*loaded) return util::Err{std::move(*loaded).error()};
  LoadedLibrary& library = **loaded;
  if (!library.stale.empty()) problems_.push_back({OwnedIdentifier::of(name), std::move(library.stale)});
  if (library.warning)
    problems_.push_back({OwnedIdentifier::of(name), BuiltinInMemory{std::move(*library.warning)}});
  return library.library;
}

LibraryKey ArchiveStore::load_library_or_record(LibrarySession& session, names::Identifier name) {
  auto loaded = load_library(session, name);
  if (loaded) return *loaded;
  problems_.push_back({OwnedIdentifier::of(name), std::move(loaded).error()});
  session.mark_failed_library(name);
  return LibraryKey::none();
}

void ArchiveStore::load_deferred_libraries(LibrarySession& session) {
  while (LibraryKey next = session.next_deferred_library()) {
    OwnedIdentifier name = session.library(next).name;
    auto loaded = load_library(session, name.view());
    if (!loaded) problems_.push_back({std::move(name), std::move(loaded).error()});
  }
}

session::SharedAnalyzedUnit ArchiveStore::decode(const session::EncodedUnit& unit,
                                                 names::Identifier library) const {
  auto decoded = decode_archived_unit(archived_units_of(unit), unit.position);
  if (decoded) return std::move(*decoded);
  // Reported once; the record is not decoded again.
  problems_.push_back({OwnedIdentifier::of(library), std::move(decoded).error()});
  return nullptr;
}

session::SharedAnalyzedUnit ArchiveStore::decode_unrecorded(const session::EncodedUnit& unit) const {
  auto decoded = decode_archived_unit(archived_units_of(unit), unit.position);
  return decoded ? std::move(*decoded) : nullptr;
}

InstallOptions ArchiveStore::install_options(const LibrarySession& session) const {
  InstallOptions options;
  options.trust_sources = session.archive_source_mode();
  if (builtins_) options.builtin_source = [this](std::string_view name) { return builtins_->source(name); };
  return options;
}

ArchiveStore& archive_store(LibrarySession& session) {
  if (session.store() == nullptr) session.set_store(std::make_unique<ArchiveStore>());
  auto* store = dynamic_cast<ArchiveStore*>(session.store());
  TAVIK_ASSERT(store != nullptr, "a session whose libraries come from archives has the archive store");
  return *store;
}

util::Result<LibraryKey, ArchiveError> load_library(LibrarySession& session, names::Identifier name) {
  return archive_store(session).load_library(session, name);
}

util::Status<ArchiveError> check_library_cycle(const LibrarySession& session, names::Identifier name) {
  std::span<const OwnedIdentifier> stack = session.loading_stack();
  auto at = std::find_if(stack.begin(), stack.end(),
                         [&](const OwnedIdentifier& each) { return each.view() == name; });
  if (at == stack.end()) return util::Unit{};
  std::vector<std::string> chain;
  for (auto it = at; it != stack.end(); ++it) chain.push_back(it->display());
  chain.push_back(name.display());
  return util::Err{ArchiveError::library_cycle(std::move(chain))};
}

std::span<const LibraryProblem> library_problems(const LibrarySession& session) {
  const auto* store = dynamic_cast<const ArchiveStore*>(session.store());
  return store == nullptr ? std::span<const LibraryProblem>{} : store->problems();
}

std::vector<LibraryProblem> take_library_problems(LibrarySession& session) {
  auto* store = dynamic_cast<ArchiveStore*>(session.store());
  if (store == nullptr) return {};
  std::vector<LibraryProblem> problems = store->take_problems();
  // Units analysed on several threads meet libraries in no fixed order: problems go by library name (ASCII
  // letters folded), then by kind, then by text, whatever the order they were met in.
  using Key = std::tuple<std::string, std::size_t, std::string>;
  std::vector<std::pair<Key, std::size_t>> keys;
  keys.reserve(problems.size());
  for (std::size_t i = 0; i < problems.size(); ++i) {
    const LibraryProblem& problem = problems[i];
    std::string name = problem.library.display();
    for (char& c : name)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    const auto* error = std::get_if<ArchiveError>(&problem.problem);
    keys.push_back({{std::move(name), problem.problem.index(), error ? error->display() : std::string()}, i});
  }
  std::ranges::stable_sort(keys, {}, &std::pair<Key, std::size_t>::first);
  std::vector<LibraryProblem> sorted;
  sorted.reserve(problems.size());
  for (const auto& [key, at] : keys) sorted.push_back(std::move(problems[at]));
  return sorted;
}

util::Result<Installed, ArchiveError> read_archive(LibrarySession& session, const std::filesystem::path& path,
                                                   std::optional<names::Identifier> expected) {
  return read_library_archive(session, path, expected, archive_store(session).install_options(session));
}

util::Result<SaveOutcome, ArchiveError> save_library(LibrarySession& session, LibraryKey library,
                                                     const std::filesystem::path& path, KeptBody kept,
                                                     Flushed flushed) {
  if (session.library(library).read_only)
    return util::Err{ArchiveError::read_only_library(session.library(library).name.view())};
  if (!session.pending().empty()) session.analyze_all();
  session.drop_failed_units(library);
  // Units still encoded are written from their records; one that turns out not to decode is left out of a
  // second attempt.
  auto saved = write_library_archive(session, library, path, kept, flushed);
  if (!saved && session.drop_failed_units(library))
    saved = write_library_archive(session, library, path, kept, flushed);
  if (saved) session.library_mut(library).archive_stamp = saved->revision;
  return saved;
}

}  // namespace archive
