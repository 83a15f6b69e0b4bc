// An exclusive lock on a file or a directory, shared by the threads and processes that open the same path.
#pragma once

#include <filesystem>
#include <system_error>

#include "util/result.h"

namespace platform {

class FileLock {
 public:
  // Opens (creating when missing) the file and waits until this holder has the lock alone.
  static util::Result<FileLock, std::error_code> acquire(const std::filesystem::path& path);
  // Waits until this holder has the lock of an existing directory alone; creates nothing in it.
  static util::Result<FileLock, std::error_code> acquire_directory(const std::filesystem::path& directory);

  FileLock(FileLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  FileLock& operator=(FileLock&& other) noexcept;
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  ~FileLock();

 private:
  explicit FileLock(int fd) : fd_(fd) {}
  static util::Result<FileLock, std::error_code> open_and_lock(const std::filesystem::path& path, int flags);
  void release();

  int fd_ = -1;
};

}  // namespace platform
