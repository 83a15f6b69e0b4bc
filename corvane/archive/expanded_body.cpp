#include "archive/expanded_body.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <memory>

#include "archive/archive_file.h"

namespace archive {
namespace {

constexpr std::uint8_t KEPT_MAGIC[8] = {'C', 'O', 'R', 'V', 'B', 'O', 'D', 'Y'};
// Magic, format version, then the archive's identity: device, inode, size, modification and change times
// (seconds and nanoseconds each), then the body's length.
constexpr std::size_t IDENTITY_FIELDS = 7;
constexpr std::size_t KEPT_HEADER_SIZE = sizeof KEPT_MAGIC + 4 + 8 * (IDENTITY_FIELDS + 1);

using Identity = std::array<std::uint64_t, IDENTITY_FIELDS>;

std::optional<Identity> identity_of(const std::filesystem::path& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  return Identity{
      static_cast<std::uint64_t>(info.st_dev),          static_cast<std::uint64_t>(info.st_ino),
      static_cast<std::uint64_t>(info.st_size),         static_cast<std::uint64_t>(info.st_mtim.tv_sec),
      static_cast<std::uint64_t>(info.st_mtim.tv_nsec), static_cast<std::uint64_t>(info.st_ctim.tv_sec),
      static_cast<std::uint64_t>(info.st_ctim.tv_nsec)};
}

void put_u64(std::uint8_t* to, std::uint64_t value) {
  for (int i = 0; i < 8; ++i) to[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

bool read_exactly(int fd, std::uint8_t* buffer, std::size_t size) {
  std::size_t done = 0;
  while (done < size) {
    ssize_t n = ::read(fd, buffer + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

std::array<std::uint8_t, KEPT_HEADER_SIZE> header_of(const Identity& identity, std::size_t body_size) {
  std::array<std::uint8_t, KEPT_HEADER_SIZE> header{};
  std::memcpy(header.data(), KEPT_MAGIC, sizeof KEPT_MAGIC);
  for (int i = 0; i < 4; ++i)
    header[sizeof KEPT_MAGIC + i] = static_cast<std::uint8_t>(FORMAT_VERSION >> (8 * i));
  std::uint8_t* field = header.data() + sizeof KEPT_MAGIC + 4;
  for (std::uint64_t value : identity) {
    put_u64(field, value);
    field += 8;
  }
  put_u64(field, body_size);
  return header;
}

}  // namespace

std::filesystem::path expanded_body_path(const std::filesystem::path& archive) {
  std::filesystem::path path = archive;
  path += ".expanded";
  return path;
}

bool keep_expanded_body(const std::filesystem::path& archive) {
  std::optional<Identity> before = identity_of(archive);
  if (!before) return false;
  auto body = expand_archive_file(archive);
  if (!body || identity_of(archive) != before) return false;
  std::array<std::uint8_t, KEPT_HEADER_SIZE> header = header_of(*before, body->size());
  body->insert(body->begin(), header.begin(), header.end());
  return write_file_atomically(expanded_body_path(archive), *body).ok();
}

std::optional<std::vector<std::uint8_t>> read_expanded_body(const std::filesystem::path& archive) {
  std::optional<Identity> identity = identity_of(archive);
  if (!identity) return std::nullopt;
  const std::filesystem::path path = expanded_body_path(archive);
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::optional<std::vector<std::uint8_t>> body;
  struct stat info {};
  std::array<std::uint8_t, KEPT_HEADER_SIZE> header{};
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
      static_cast<std::size_t>(info.st_size) >= KEPT_HEADER_SIZE &&
      read_exactly(fd, header.data(), header.size())) {
    const std::size_t size = static_cast<std::size_t>(info.st_size) - KEPT_HEADER_SIZE;
    if (header == header_of(*identity, size)) {
      body.emplace(size);
      if (!read_exactly(fd, body->data(), size)) body.reset();
    }
  }
  ::close(fd);
  return body;
}

}  // namespace archive
