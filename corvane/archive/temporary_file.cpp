#include "archive/temporary_file.h"

#include <fcntl.h>
#include <sys/random.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <string>
#include <utility>

namespace archive {
namespace {

std::atomic<std::uint64_t> temporary_counter{0};

// The per-process key: from the system's random source, which costs one system call (a std::random_device
// costs more to set up), or from the process id and the time when it gives nothing.
std::uint64_t process_key() {
  std::uint64_t key = 0;
  if (::getrandom(&key, sizeof key, 0) == static_cast<ssize_t>(sizeof key)) return key;
  return static_cast<std::uint64_t>(::getpid()) * 0x9E3779B97F4A7C15ull ^
         static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

std::uint64_t temporary_random() {
  static const std::uint64_t key = process_key();
  std::uint64_t x =
      key ^ static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  // splitmix64 finaliser
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}

std::error_code last_error() { return std::error_code(errno, std::generic_category()); }

}  // namespace

util::Result<TemporaryFile, ArchiveError> TemporaryFile::create(const std::filesystem::path& target) {
  std::filesystem::path name = target.filename();
  if (name.empty() || name == "." || name == "..")
    return util::Err{ArchiveError::io_text(target, "the path has no file name")};
  std::filesystem::path folder = target.parent_path();
  if (folder.empty()) folder = ".";
  std::error_code status;
  if (!std::filesystem::is_directory(folder, status))
    return util::Err{
        ArchiveError::io_error(folder, status ? status : std::make_error_code(std::errc::not_a_directory))};
  std::filesystem::path temporary;
  for (int attempt = 0; attempt < 9; ++attempt) {
    char random[17];
    std::snprintf(random, sizeof random, "%016llx", static_cast<unsigned long long>(temporary_random()));
    temporary = folder / (name.native() + "." + std::to_string(::getpid()) + "." +
                          std::to_string(temporary_counter.fetch_add(1)) + "." + random + ".tmp");
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd >= 0) return TemporaryFile(fd, target, std::move(temporary));
    if (errno != EEXIST) return util::Err{ArchiveError::io_error(temporary, last_error())};
  }
  return util::Err{ArchiveError::io_error(temporary, std::make_error_code(std::errc::file_exists))};
}

TemporaryFile::TemporaryFile(TemporaryFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      target_(std::move(other.target_)),
      temporary_(std::move(other.temporary_)),
      live_(std::move(other.live_)) {}

TemporaryFile& TemporaryFile::operator=(TemporaryFile&& other) noexcept {
  if (this == &other) return *this;
  if (fd_ >= 0) {
    ::close(fd_);
    ::unlink(temporary_.c_str());
  }
  fd_ = std::exchange(other.fd_, -1);
  target_ = std::move(other.target_);
  temporary_ = std::move(other.temporary_);
  live_ = std::move(other.live_);
  return *this;
}

TemporaryFile::~TemporaryFile() {
  if (fd_ < 0) return;
  ::close(fd_);
  ::unlink(temporary_.c_str());
}

ArchiveError TemporaryFile::abandon(ArchiveError error) {
  if (fd_ >= 0) ::close(std::exchange(fd_, -1));
  ::unlink(temporary_.c_str());
  return error;
}

util::Status<ArchiveError> TemporaryFile::append(std::span<const std::uint8_t> bytes) {
  std::size_t written = 0;
  while (written < bytes.size()) {
    ssize_t n = ::write(fd_, bytes.data() + written, bytes.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return util::Err{abandon(ArchiveError::io_error(temporary_, last_error()))};
    if (n == 0) return util::Err{abandon(ArchiveError::io_text(temporary_, "failed to write whole buffer"))};
    written += static_cast<std::size_t>(n);
  }
  return util::Unit{};
}

util::Status<ArchiveError> TemporaryFile::write_at(std::uint64_t offset,
                                                   std::span<const std::uint8_t> bytes) {
  std::size_t written = 0;
  while (written < bytes.size()) {
    ssize_t n =
        ::pwrite(fd_, bytes.data() + written, bytes.size() - written, static_cast<off_t>(offset + written));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return util::Err{abandon(ArchiveError::io_error(temporary_, last_error()))};
    if (n == 0) return util::Err{abandon(ArchiveError::io_text(temporary_, "failed to write whole buffer"))};
    written += static_cast<std::size_t>(n);
  }
  return util::Unit{};
}

util::Status<ArchiveError> TemporaryFile::flush() {
  if (::fsync(fd_) != 0) return util::Err{abandon(ArchiveError::io_error(temporary_, last_error()))};
  return util::Unit{};
}

util::Status<ArchiveError> TemporaryFile::replace_target(Flushed flushed) {
  if (flushed == Flushed::Yes)
    if (auto done = flush(); !done) return done;
  if (::close(std::exchange(fd_, -1)) != 0)
    return util::Err{abandon(ArchiveError::io_error(temporary_, last_error()))};
  if (::rename(temporary_.c_str(), target_.c_str()) != 0)
    return util::Err{abandon(ArchiveError::io_error(target_, last_error()))};
  live_.release();
  return util::Unit{};
}

}  // namespace archive
