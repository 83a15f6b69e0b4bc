// Reading source files from disk with the stamp that tells later runs whether a file changed.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <system_error>
#include <variant>
#include <vector>

#include "source/file.h"
#include "util/result.h"
#include "util/sha256.h"

namespace session {

// Size and last modification time of a file that had been quiet for two seconds when it was read.
struct FileStamp {
  std::uint64_t size = 0;
  std::int64_t seconds = 0;
  std::uint32_t nanoseconds = 0;
  friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

struct ReadFile {
  std::vector<std::uint8_t> bytes;
  std::optional<FileStamp> stamp;
};

// Reads the whole file. The stamp is given only when the bytes read match the size its metadata gave, and
// the file was last modified at least two whole seconds before the read began, not before 1970.
util::Result<ReadFile, std::error_code> read_source_file(const std::filesystem::path& path);

// The file's stamp from its metadata alone, by the rule of read_source_file; none when the file was modified
// less than two seconds ago.
util::Result<std::optional<FileStamp>, std::error_code> read_file_stamp(const std::filesystem::path& path);

struct LoadedFile {
  std::shared_ptr<source::file::SourceFile> file;
  std::optional<FileStamp> stamp;
};
struct ReadFailure {
  std::error_code error;
  std::filesystem::path path;
};
struct TextFailure {
  source::file::SourceName name;
  source::file::SourceError error;
};
using LoadFailure = std::variant<ReadFailure, TextFailure>;

// Reads the file and builds its source text, strict UTF-8 or with every byte one Latin-1 character; the
// file is named by the path as given.
util::Result<LoadedFile, LoadFailure> load_source_file(const std::filesystem::path& path, bool require_utf8);

// A file's text known before the file is read (one being written meanwhile), with the stamp that it has on
// disk once written.
struct KnownFileText {
  std::string_view text;
  FileStamp stamp;
  // The text's digest when it is known too; it is taken from the text otherwise.
  std::optional<util::Sha256Digest> digest;
};

// The source text of the known text, strict UTF-8, named by the path as given.
util::Result<LoadedFile, LoadFailure> known_source_file(const std::filesystem::path& path,
                                                        const KnownFileText& known);

// Whether a modification time allows a stamp for a read that began at `now` (both since the epoch).
bool stamp_allowed(std::chrono::nanoseconds modified, std::chrono::nanoseconds now);

}  // namespace session
