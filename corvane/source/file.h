// Source files: names, digests, decoded text, line tables, positions, spans and excerpts.
#pragma once

#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "util/result.h"
#include "util/sha256.h"

namespace source::file {

// A byte range [start, end) of a decoded text.
struct Span {
  std::uint32_t start = 0;
  std::uint32_t end = 0;

  static Span join(Span a, Span b);
  std::string fmt() const;  // "12..15"
  friend bool operator==(Span, Span) = default;
};

// 1-based line, character column and byte column.
struct Position {
  std::uint32_t line = 1;
  std::uint32_t column = 1;
  std::uint32_t byte_column = 1;

  std::string fmt() const;  // "7:3"
  friend bool operator==(Position, Position) = default;
};

struct Located {
  std::uint32_t line_index = 0;
  std::uint32_t line_start = 0;
  std::uint32_t characters = 0;
};

enum class SourceEncoding : std::uint8_t { Latin1 = 0, Utf8 = 1 };

// NotText: a file read from disk that holds a NUL byte on its first line, outside a comment (a binary file,
// or text in UTF-16 or UTF-32).
enum class SourceError : std::uint8_t { TooLarge = 0, InvalidUtf8 = 1, NotText = 2 };
std::string_view render(SourceError error);      // display text
std::string_view debug_name(SourceError error);  // variant name

struct PathName {
  std::filesystem::path path;
};
struct BuiltinName {
  std::string_view name;  // lives as long as the program
};
struct MemoryName {
  std::string name;
};
using SourceName = std::variant<PathName, BuiltinName, MemoryName>;

// Decoded UTF-8 text with its line-start tables.
class SourceText {
 public:
  static util::Result<SourceText, SourceError> create(std::span<const std::uint8_t> bytes,
                                                      SourceEncoding encoding);

  std::string_view text() const { return text_; }
  std::span<const std::uint32_t> line_starts() const { return line_starts_; }
  bool has_file_line_starts() const { return !file_line_starts_.empty(); }
  std::uint32_t length() const { return static_cast<std::uint32_t>(text_.size()); }

  Located locate(std::uint32_t offset) const;
  Position position(std::uint32_t offset) const;
  std::uint32_t file_offset(std::uint32_t offset) const;
  // The characters (UTF-8 sequences) before an offset.
  std::uint32_t character_offset(std::uint32_t offset) const;
  std::string_view slice(std::uint32_t start, std::uint32_t end) const;
  bool range_is_valid(std::uint32_t start, std::uint32_t end) const;
  bool is_char_boundary(std::uint32_t offset) const;
  // The lines of a span, each followed by a line of carets under the span. At most `max_lines` lines; a
  // line longer than `max_columns` characters is cut to a window of that width around the span's start
  // on it, with "..." where text was left out.
  std::string excerpt(std::uint32_t start, std::uint32_t end,
                      std::uint32_t max_lines = std::numeric_limits<std::uint32_t>::max(),
                      std::uint32_t max_columns = std::numeric_limits<std::uint32_t>::max()) const;

 private:
  std::string text_;
  std::vector<std::uint32_t> line_starts_;
  std::vector<std::uint32_t> file_line_starts_;  // empty unless Latin1 with bytes >= 0x80
  std::vector<std::uint32_t> line_characters_;   // characters before each line, for UTF-8 beyond ASCII
  // Beyond ASCII: the characters before each block of 256 bytes, so that counting the characters
  // up to an offset reads at most one block, however long its line.
  std::vector<std::uint32_t> block_characters_;
  std::uint32_t characters_before(std::uint32_t offset) const;
  bool ascii_ = false;  // every character is one byte, so columns are byte differences
};

// A source file, shared by reference counting.
class SourceFile {
 public:
  static util::Result<std::shared_ptr<SourceFile>, SourceError> create(std::string name,
                                                                       std::span<const std::uint8_t> bytes);
  static util::Result<std::shared_ptr<SourceFile>, SourceError> create_named(
      SourceName name, std::span<const std::uint8_t> bytes, SourceEncoding encoding);
  static util::Result<std::shared_ptr<SourceFile>, SourceError> from_parts(
      SourceName name, std::span<const std::uint8_t> bytes, SourceEncoding encoding,
      const util::Sha256Digest& digest);
  // A file recreated from an archive: its text is read from disk on first use and checked against the digest.
  static std::shared_ptr<SourceFile> restored(SourceName name, SourceEncoding encoding,
                                              const util::Sha256Digest& digest);
  // A restored file whose bytes the program carries (they have the digest and live as long as the
  // program): its text is made from them on first use, without reading the file back.
  static std::shared_ptr<SourceFile> restored_carried(SourceName name, SourceEncoding encoding,
                                                      const util::Sha256Digest& digest,
                                                      std::span<const std::uint8_t> carried);

  const SourceName& name() const { return name_; }
  const util::Sha256Digest& digest() const { return digest_; }
  SourceEncoding encoding() const { return encoding_; }
  bool is_restored() const { return restored_; }

  // The decoded text; nothing when a restored file could not be loaded.
  const SourceText* contents() const;
  std::string fmt_name() const;

  SourceFile(SourceName name, const util::Sha256Digest& digest, SourceEncoding encoding, bool restored);

 private:
  void load_text() const;

  SourceName name_;
  util::Sha256Digest digest_;
  SourceEncoding encoding_;
  bool restored_;
  std::span<const std::uint8_t> carried_;
  // Set for a file made from its text, which needs no loading: its first readers then skip the once
  // flag, whose ending wakes possible waiters through a system call.
  bool made_with_text_ = false;
  mutable std::once_flag loaded_;
  mutable std::optional<SourceText> contents_;
};

// Largest file that is read: texts are addressed by 32-bit offsets.
inline constexpr std::uint64_t MAX_SOURCE_BYTES = 0xFFFFFFFFull;

enum class ReadError : std::uint8_t { NotARegularFile, TooLarge, Io };
std::string render(ReadError error, const std::filesystem::path& path);

// Reads a regular file of fewer than 4 GiB; refuses anything else before reading.
util::Result<std::vector<std::uint8_t>, ReadError> read_source_bytes(const std::filesystem::path& path);

}  // namespace source::file
