// The file of a dump: plain text behind an 8 KiB buffer, or one zstd frame at level 1 when the path ends
// in ".zst".
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "util/result.h"

namespace dump {

class DumpFile {
 public:
  // Creates or truncates the file; missing directories are not created. The error is the system's.
  static util::Result<std::unique_ptr<DumpFile>, std::string> open(const std::filesystem::path& path);
  DumpFile(const DumpFile&) = delete;
  DumpFile& operator=(const DumpFile&) = delete;
  ~DumpFile();

  // False once a write failed; nothing more is written then.
  bool write(std::string_view text);
  // Ends the zstd frame and flushes; the first error of the file.
  util::Status<std::string> finish();
  const std::string& error() const { return error_; }

 private:
  DumpFile(int fd, bool compressed);
  bool flush_buffer();
  bool compress(std::string_view text, bool end);

  int fd_ = -1;
  void* zstd_ = nullptr;
  std::vector<char> buffer_;
  std::string error_;
};

}  // namespace dump
