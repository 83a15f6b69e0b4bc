// Comparing and writing materialised sources.
#include "builtin/materialise.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "archive/live_temporaries.h"
#include "builtin/cache_paths.h"

namespace builtin {

namespace {

// How many threads write the sources of a library at once.
constexpr std::size_t MATERIALISING_THREADS = 8;

std::error_code last_error() { return {errno, std::generic_category()}; }

// Reads exactly `size` bytes into `buffer`; false on a short read or an error.
bool read_exactly(int fd, char* buffer, std::size_t size) {
  std::size_t done = 0;
  while (done < size) {
    ssize_t n = ::read(fd, buffer + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

bool write_all(int fd, std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// A name that no other writer in this or another process picks: process id, a process-wide counter and
// random bits.
std::filesystem::path temporary_name(const std::filesystem::path& target) {
  static std::atomic<std::uint64_t> counter{0};
  thread_local std::mt19937_64 random(
      std::random_device{}() ^
      static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  char suffix[64];
  std::snprintf(suffix, sizeof suffix, ".%ld.%llu.%016llx.tmp", static_cast<long>(::getpid()),
                static_cast<unsigned long long>(counter.fetch_add(1)),
                static_cast<unsigned long long>(random()));
  std::filesystem::path name = target;
  name += suffix;
  return name;
}

}  // namespace

bool is_materialised(const std::filesystem::path& path, std::string_view text) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
  if (info.st_mtim.tv_sec != SOURCE_MODIFICATION_TIME || info.st_mtim.tv_nsec != 0) return false;
  if (static_cast<std::uint64_t>(info.st_size) != text.size()) return false;
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  std::string content(text.size(), '\0');
  bool read = read_exactly(fd, content.data(), content.size());
  ::close(fd);
  return read && content == text;
}

util::Status<CacheIoError> write_materialised(const std::filesystem::path& path, std::string_view text) {
  std::filesystem::path temporary;
  int fd = -1;
  for (int attempt = 0; attempt < 9 && fd < 0; ++attempt) {
    temporary = temporary_name(path);
    fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) return util::Err(CacheIoError{temporary, last_error()});
  archive::LiveTemporary live(temporary);
  const struct timespec times[2] = {{SOURCE_MODIFICATION_TIME, 0}, {SOURCE_MODIFICATION_TIME, 0}};
  bool written = write_all(fd, text) && ::futimens(fd, times) == 0 && ::fsync(fd) == 0;
  std::error_code error = written ? std::error_code() : last_error();
  if (::close(fd) != 0 && written) {
    written = false;
    error = last_error();
  }
  if (!written) {
    ::unlink(temporary.c_str());
    return util::Err(CacheIoError{temporary, error});
  }
  if (::rename(temporary.c_str(), path.c_str()) != 0) {
    error = last_error();
    ::unlink(temporary.c_str());
    return util::Err(CacheIoError{path, error});
  }
  return util::Unit{};
}

util::Result<std::size_t, CacheIoError> materialise_sources(const BuiltinLibrary& library,
                                                            const std::filesystem::path& cache) {
  const std::size_t count = library.sources.size();
  std::vector<std::filesystem::path> paths;
  paths.reserve(count);
  for (const BuiltinSource& source : library.sources) {
    paths.push_back(source_path(library, cache, source.name));
    std::error_code error;
    std::filesystem::create_directories(paths.back().parent_path(), error);
    if (error) return util::Err(CacheIoError{paths.back().parent_path(), error});
  }
  // Each write waits for the storage device: the sources are written by a few threads at once, so that the
  // waits overlap. The first failure in the order of the sources is the one returned.
  std::vector<std::optional<CacheIoError>> failures(count);
  std::vector<char> written(count, 0);
  std::atomic<std::size_t> next{0};
  const auto write_next = [&] {
    for (std::size_t i = next++; i < count; i = next++) {
      if (is_materialised(paths[i], library.sources[i].text)) continue;
      util::Status<CacheIoError> status = write_materialised(paths[i], library.sources[i].text);
      if (status)
        written[i] = 1;
      else
        failures[i] = status.error();
    }
  };
  std::vector<std::thread> writers;
  try {
    for (std::size_t i = 1; i < std::min(count, MATERIALISING_THREADS); ++i) writers.emplace_back(write_next);
  } catch (const std::system_error&) {
    // The threads that started and this one write them all.
  }
  write_next();
  for (std::thread& writer : writers) writer.join();
  for (const std::optional<CacheIoError>& failure : failures)
    if (failure) return util::Err(*failure);
  return static_cast<std::size_t>(std::count(written.begin(), written.end(), 1));
}

}  // namespace builtin
