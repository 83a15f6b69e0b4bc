// Loading a library archive into the session: the reader's library checks, the staleness of files and
// dependency units, the consistency of the decoded units, and entering them into the session's tables.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "archive/archive_file.h"
#include "archive/error.h"
#include "session/library_session.h"
#include "util/result.h"
#include "util/sha256.h"

namespace archive {

// Why archived units were dropped at installation, with the units dropped for it (display names).
struct StaleReason {
  enum class Kind : std::uint8_t {
    SourceChanged,
    SourceMissing,
    LibraryMissing,
    UnitMissing,
    // A unit of another library that its archive holds, but dropped because a library it depends on does
    // not exist: a unit that could not be loaded, not one that was removed.
    UnitUnloaded,
    UnitChanged,
    UnitAppeared
  };
  Kind kind = Kind::SourceChanged;
  std::string subject;  // a file's path or built-in name, or a library name in source form
  std::string unit;     // the unit's name, for the unit reasons
  std::vector<std::uint32_t> seeds;
  std::vector<std::string> dropped;
  std::vector<session::DesignUnitName> dropped_names;  // the same units, for looking them up again

  // "source file a.vhd changed since the archive was saved", ...
  std::string display() const;
  // Whether the units were dropped because something they depend on could not be loaded, and may come
  // back as they were once it can.
  bool unloaded() const { return kind == Kind::LibraryMissing || kind == Kind::UnitUnloaded; }
};

// "stale design units were dropped:" and each reason's text followed by ";".
std::string display_stale_reasons(const std::vector<StaleReason>& reasons);

// A source that the program carries: its name and text live as long as the program.
struct BuiltinSource {
  std::string_view name;
  std::string_view text;
  // The text's digest when the program carries it too; it is taken from the text otherwise.
  std::optional<util::Sha256Digest> digest;
};

struct InstallOptions {
  // Take source files as archived without reading them.
  bool trust_sources = false;
  // Refuse an archive whose units hold analysis slots that were never filled (off until the session's
  // analysis fills every slot of a frozen unit).
  bool check_unresolved_slots = false;
  // The built-in source of a name; none for an unknown name.
  std::function<std::optional<BuiltinSource>(std::string_view)> builtin_source;
  // The text that the program carries with a digest, none when it carries none: a file taken as archived
  // with that digest gets this text rather than reading itself back.
  std::function<std::optional<std::string_view>(const util::Sha256Digest&)> carried_text;
};

struct Installed {
  session::LibraryKey library;
  std::vector<StaleReason> stale;
};

// Reads the archive at the path and installs it: the file's own checks, the expected library name, the
// library cycles through the work library and through archives being read, then installation. Libraries
// deferred while archives were read are loaded when the outermost read ends.
util::Result<Installed, ArchiveError> read_library_archive(session::LibrarySession& session,
                                                           const std::filesystem::path& path,
                                                           std::optional<names::Identifier> expected_name,
                                                           const InstallOptions& options);

// Installs a read archive: loads its dependency libraries, drops what is stale, checks the headers of the
// other units, and enters them into the session with their records still encoded; the session decodes and
// checks a unit's record when it first asks for the unit (archived_units.h).
util::Result<Installed, ArchiveError> install_library(session::LibrarySession& session,
                                                      const std::filesystem::path& path, ArchiveImage image,
                                                      const InstallOptions& options);

}  // namespace archive
