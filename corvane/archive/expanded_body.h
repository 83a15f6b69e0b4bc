// The expanded body of an archive kept in a file beside it, so that an archive read by every session (the
// built-in libraries) is decompressed once rather than at each start. The kept body is taken only while the
// archive is the very file it was expanded from, and it is mapped rather than read: a session touches only
// the pages of the units it decodes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "archive/temporary_file.h"

namespace archive {

// Whether a write of an archive also keeps its expanded body beside it, for an archive that every session
// reads.
enum class KeptBody : std::uint8_t { No, Yes };

// A read-only mapping of a kept body; unmapped when the last holder lets go.
class MappedBody {
 public:
  MappedBody(void* base, std::size_t length, std::size_t offset)
      : base_(base), length_(length), offset_(offset) {}
  ~MappedBody();
  MappedBody(const MappedBody&) = delete;
  MappedBody& operator=(const MappedBody&) = delete;

  std::span<const std::uint8_t> bytes() const {
    return {static_cast<const std::uint8_t*>(base_) + offset_, length_ - offset_};
  }

 private:
  void* base_;
  std::size_t length_;  // of the whole mapping
  std::size_t offset_;  // where the body begins in it
};

// The file beside the archive that holds its expanded body: the archive's name followed by ".expanded".
std::filesystem::path expanded_body_path(const std::filesystem::path& archive);

// Begins keeping a body beside the archive at the path, which may still be being written: the body is
// written and flushed to a temporary file, after room for its header. None when it cannot be.
std::optional<TemporaryFile> draft_kept_body(const std::filesystem::path& archive,
                                             std::span<const std::uint8_t> body);
// Ends keeping the drafted body of `body_size` bytes beside the archive just written at the path, whose file
// image had `file_size` bytes: its header names the file, and it takes its place beside it. False when the
// file at the path is no longer of that size (another writer replaced it) or the body could not be kept,
// which costs only the speed-up.
bool finish_kept_body(const std::filesystem::path& archive, std::size_t file_size, std::size_t body_size,
                      TemporaryFile draft);

// The kept body of the archive, when one was kept of the file now at the path; none otherwise.
std::shared_ptr<const MappedBody> map_expanded_body(const std::filesystem::path& archive);

}  // namespace archive
