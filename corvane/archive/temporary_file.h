// A file written under a fresh temporary name in the folder of its target and renamed over the target once
// complete, so that readers see the old file or the new one, never a part.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

#include "archive/error.h"
#include "archive/flushed.h"
#include "archive/live_temporaries.h"
#include "util/result.h"

namespace archive {

class TemporaryFile {
 public:
  // Creates the temporary file beside the target, empty.
  static util::Result<TemporaryFile, ArchiveError> create(const std::filesystem::path& target);

  TemporaryFile(TemporaryFile&& other) noexcept;
  TemporaryFile& operator=(TemporaryFile&& other) noexcept;
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  // Removes the temporary file unless it was renamed over its target.
  ~TemporaryFile();

  // Appends the bytes.
  util::Status<ArchiveError> append(std::span<const std::uint8_t> bytes);
  // Writes the bytes at the offset, within what was appended.
  util::Status<ArchiveError> write_at(std::uint64_t offset, std::span<const std::uint8_t> bytes);
  // Waits until the bytes written so far are on the device.
  util::Status<ArchiveError> flush();
  // Flushes the file when asked, closes it and renames it over the target; on failure it is removed.
  util::Status<ArchiveError> replace_target(Flushed flushed);

 private:
  TemporaryFile(int fd, std::filesystem::path target, std::filesystem::path temporary)
      : fd_(fd), target_(std::move(target)), temporary_(std::move(temporary)), live_(temporary_) {}
  // Closes and removes the file, and gives the error of the path.
  ArchiveError abandon(ArchiveError error);

  int fd_ = -1;
  std::filesystem::path target_;
  std::filesystem::path temporary_;
  LiveTemporary live_;
};

}  // namespace archive
