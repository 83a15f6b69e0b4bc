// File locks with flock: each acquisition opens its own descriptor, so threads of one process exclude
// each other as processes do.
#include "platform/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace platform {

util::Result<FileLock, std::error_code> FileLock::acquire(const std::filesystem::path& path) {
  return open_and_lock(path, O_RDWR | O_CREAT);
}

util::Result<FileLock, std::error_code> FileLock::acquire_directory(const std::filesystem::path& directory) {
  return open_and_lock(directory, O_RDONLY | O_DIRECTORY);
}

util::Result<FileLock, std::error_code> FileLock::open_and_lock(const std::filesystem::path& path,
                                                                int flags) {
  int fd = -1;
  do {
    fd = ::open(path.c_str(), flags | O_CLOEXEC, 0644);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return util::Err(std::error_code(errno, std::generic_category()));
  int rc = 0;
  do {
    rc = ::flock(fd, LOCK_EX);
  } while (rc != 0 && errno == EINTR);
  if (rc != 0) {
    std::error_code error(errno, std::generic_category());
    ::close(fd);
    return util::Err(error);
  }
  return FileLock(fd);
}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
  if (this != &other) {
    release();
    fd_ = other.fd_;
    other.fd_ = -1;
  }
  return *this;
}

FileLock::~FileLock() { release(); }

void FileLock::release() {
  if (fd_ < 0) return;
  ::flock(fd_, LOCK_UN);
  ::close(fd_);
  fd_ = -1;
}

}  // namespace platform
