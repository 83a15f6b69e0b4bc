// The library archive as the preparation of a built-in library uses it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "archive/library_reader.h"
#include "builtin/builtin_library.h"
#include "session/library_session.h"

namespace session {

// The embedded text of a STD source by its built-in name ("standard.vhdl"); none for any other name.
std::optional<archive::BuiltinSource> embedded_std_source(std::string_view name);

struct SessionArchives {
  util::Result<archive::Installed, archive::ArchiveError> read(LibrarySession& session,
                                                               const std::filesystem::path& path,
                                                               names::Identifier name);
  LibraryKey library(const archive::Installed& read) { return read.library; }
  // The displays of the findings about source files, taken out of the reading.
  std::vector<std::string> take_source_findings(archive::Installed& read);
  // Saves the library; true when units were left out.
  util::Result<bool, archive::ArchiveError> write(LibrarySession& session, LibraryKey library,
                                                  const std::filesystem::path& path);
  // Removes the library's files and units; the units that used them are created again.
  void empty_library(LibrarySession& session, LibraryKey library);
  // No SystemVerilog front end yet: no SystemVerilog unit is ever analysed.
  std::size_t systemverilog_errors(const LibrarySession&) { return 0; }
  void configure(LibrarySession&) {}
};

struct PreparedBuiltin {
  LibraryKey library;
  std::vector<archive::StaleReason> stale;
  std::optional<std::string> warning;
};

// Brings the built-in library into the session from its cache, rebuilding the cache when it is missing or
// stale.
util::Result<PreparedBuiltin, archive::ArchiveError> prepare_builtin_library(
    LibrarySession& session, const std::filesystem::path& cache, const builtin::BuiltinLibrary& library);

}  // namespace session
