// The library archive as the preparation of a built-in library uses it, and sessions whose built-in
// libraries come from the cache.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "archive/library_store.h"
#include "builtin/builtin_library.h"
#include "session/library_session.h"

namespace builtin {

// The embedded text of a STD source by its built-in name ("standard.vhdl"); none for any other name.
std::optional<archive::BuiltinSource> embedded_std_source(std::string_view name);

// The embedded text of a STD or IEEE source with this digest; none when no embedded text has it.
std::optional<std::string_view> embedded_text(const util::Sha256Digest& digest);

struct SessionArchives {
  util::Result<archive::Installed, archive::ArchiveError> read(session::LibrarySession& session,
                                                               const std::filesystem::path& path,
                                                               names::Identifier name);
  session::LibraryKey library(const archive::Installed& read) { return read.library; }
  // The displays of the findings about source files, taken out of the reading.
  std::vector<std::string> take_source_findings(archive::Installed& read);
  // Saves the library; true when units were left out.
  util::Result<bool, archive::ArchiveError> write(session::LibrarySession& session,
                                                  session::LibraryKey library,
                                                  const std::filesystem::path& path);
  // Removes the library's files and units; the units that used them are created again.
  void empty_library(session::LibrarySession& session, session::LibraryKey library);
  // No SystemVerilog front end yet: no SystemVerilog unit is ever analysed.
  std::size_t systemverilog_errors(const session::LibrarySession&) { return 0; }
  void configure(session::LibrarySession&) {}
};

// Brings the built-in library into the session from its cache, rebuilding the cache when it is missing or
// stale, from the sources read ahead when they are given.
util::Result<archive::LoadedLibrary, archive::ArchiveError> prepare_builtin_library(
    session::LibrarySession& session, const std::filesystem::path& cache, const BuiltinLibrary& library,
    std::optional<session::SourcesRead> read_ahead = std::nullopt);

// A new session whose built-in libraries come from the cache directory, with STD prepared.
util::Result<std::unique_ptr<session::LibrarySession>, archive::ArchiveError> session_with_builtin_cache(
    const std::filesystem::path& cache);

}  // namespace builtin
