// Errors of the library archive layer: ten kinds with their fields and messages.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "ast-core/names.h"

namespace archive {

enum class ArchiveErrorKind : std::uint8_t {
  Io,
  NotAnArchive,
  FormatMismatch,
  Corrupt,
  LibraryCycle,
  UnsupportedSource,
  Encode,
  ReadOnlyLibrary,
  LibraryMismatch,
  Builtin,
};

// The kebab-case code of a kind ("not-an-archive").
std::string_view code(ArchiveErrorKind kind);

// One error value; only the fields of its kind are set. Library names are kept in source form (an
// extended identifier between backslashes, inner backslashes doubled).
struct ArchiveError {
  ArchiveErrorKind kind = ArchiveErrorKind::Io;
  std::filesystem::path path;
  std::error_code io;              // io
  std::string message;             // corrupt, encode, builtin; the I/O error's text when it has no code
  std::uint32_t found = 0;         // format-mismatch
  std::uint32_t expected = 0;      // format-mismatch
  std::vector<std::string> chain;  // library-cycle
  std::string source;              // unsupported-source: the source file's displayed name
  std::string library;             // read-only-library, builtin; library-mismatch: the name expected
  std::string found_library;       // library-mismatch: the name the archive holds

  static ArchiveError io_error(const std::filesystem::path& path, std::error_code error);
  // An I/O failure that the operating system did not number, with its text.
  static ArchiveError io_text(const std::filesystem::path& path, std::string text);
  static ArchiveError not_an_archive(const std::filesystem::path& path);
  static ArchiveError format_mismatch(const std::filesystem::path& path, std::uint32_t found);
  static ArchiveError corrupt(const std::filesystem::path& path, std::string message);
  static ArchiveError library_cycle(std::vector<std::string> chain);
  static ArchiveError unsupported_source(std::string source);
  static ArchiveError encode(std::string message);
  static ArchiveError read_only_library(names::Identifier library);
  static ArchiveError library_mismatch(const std::filesystem::path& path, names::Identifier found,
                                       names::Identifier expected);
  static ArchiveError builtin(names::Identifier library, std::string message);

  // The message the user reads.
  std::string display() const;
};

inline constexpr std::uint32_t FORMAT_VERSION = 124;

// A path's text, with U+FFFD for bytes that are not UTF-8.
std::string display_path(const std::filesystem::path& path);

}  // namespace archive
