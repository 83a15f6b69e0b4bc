// The store that a session's libraries come from when they are not analysed in it: archives found by the
// session's locator, or built-in libraries; the problems met on the way; the decoding of units entered still
// encoded.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "archive/error.h"
#include "archive/expanded_body.h"
#include "archive/flushed.h"
#include "archive/library_reader.h"
#include "archive/library_writer.h"
#include "session/library_session.h"
#include "session/library_store.h"
#include "util/result.h"

namespace archive {

struct BuiltinInMemory {
  std::string warning;
};

// A library that loading met trouble with: the stale units its archive dropped, the error met, or the
// reason a built-in library was analysed in memory instead of coming from its cache.
struct LibraryProblem {
  session::OwnedIdentifier library;
  std::variant<std::vector<StaleReason>, ArchiveError, BuiltinInMemory> problem;
};

// A library brought into a session by name: its key, the units its archive dropped, and why a built-in
// library was analysed in memory instead of coming from its cache.
struct LoadedLibrary {
  session::LibraryKey library;
  std::vector<StaleReason> stale;
  std::optional<std::string> warning;
};

// The built-in libraries that a store may bring in, given by the layer that prepares them.
class BuiltinLibraries {
 public:
  virtual ~BuiltinLibraries() = default;
  virtual bool has(names::Identifier name) const = 0;
  virtual util::Result<LoadedLibrary, ArchiveError> prepare(session::LibrarySession& session,
                                                            names::Identifier name) = 0;
  // The embedded text of a built-in source by its built-in name; none for any other name.
  virtual std::optional<BuiltinSource> source(std::string_view name) const = 0;
};

class ArchiveStore final : public session::LibraryStore {
 public:
  session::LibraryKey load_library_or_record(session::LibrarySession& session,
                                             names::Identifier name) override;
  session::SharedAnalyzedUnit decode(const session::EncodedUnit& unit,
                                     names::Identifier library) const override;
  session::SharedAnalyzedUnit decode_unrecorded(const session::EncodedUnit& unit) const override;

  // The library of a library clause: a known library, or none; a missing name is remembered. A library
  // named while an archive is read is deferred: asking for it loads it now.
  util::Result<session::LibraryKey, ArchiveError> load_library(session::LibrarySession& session,
                                                               names::Identifier name);
  // Loads the session's deferred libraries in order; failures become library problems.
  void load_deferred_libraries(session::LibrarySession& session);
  // How archives are installed into the session: its source mode, and the built-in sources.
  InstallOptions install_options(const session::LibrarySession& session) const;
  void set_builtins(std::unique_ptr<BuiltinLibraries> builtins) { builtins_ = std::move(builtins); }

  void add_problem(LibraryProblem problem) { problems_.push_back(std::move(problem)); }
  std::span<const LibraryProblem> problems() const { return problems_; }
  std::vector<LibraryProblem> take_problems() { return std::exchange(problems_, {}); }

 private:
  std::unique_ptr<BuiltinLibraries> builtins_;
  // Also grows when a unit's record fails to decode on first use, which a const look-up may cause.
  mutable std::vector<LibraryProblem> problems_;
};

// The session's archive store, given to it on first use.
ArchiveStore& archive_store(session::LibrarySession& session);

// As ArchiveStore::load_library with the session's store.
util::Result<session::LibraryKey, ArchiveError> load_library(session::LibrarySession& session,
                                                             names::Identifier name);
// The library-cycle error when the name's archive is being read.
util::Status<ArchiveError> check_library_cycle(const session::LibrarySession& session,
                                               names::Identifier name);
// The problems that loading libraries into the session met, in order; none before anything was loaded.
std::span<const LibraryProblem> library_problems(const session::LibrarySession& session);
// Takes the problems, ordered by library name, kind and text.
std::vector<LibraryProblem> take_library_problems(session::LibrarySession& session);
// Reads an archive into the session: whatever library it holds, or only the expected one.
util::Result<Installed, ArchiveError> read_archive(session::LibrarySession& session,
                                                   const std::filesystem::path& path,
                                                   std::optional<names::Identifier> expected = std::nullopt);
// Saves a writable library, analysing the pending units first; the library keeps the archive's revision.
util::Result<SaveOutcome, ArchiveError> save_library(session::LibrarySession& session,
                                                     session::LibraryKey library,
                                                     const std::filesystem::path& path,
                                                     KeptBody kept = KeptBody::No,
                                                     Flushed flushed = Flushed::No);

}  // namespace archive
