#include "archive/expanded_body.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <optional>

#include "archive/archive_file.h"
#include "archive/temporary_file.h"

namespace archive {
namespace {

constexpr std::uint8_t KEPT_MAGIC[8] = {'C', 'O', 'R', 'V', 'B', 'O', 'D', 'Y'};
// Magic, format version, then the archive's identity: device, inode, size, modification and change times
// (seconds and nanoseconds each), then the body's length.
constexpr std::size_t IDENTITY_FIELDS = 7;
constexpr std::size_t KEPT_HEADER_SIZE = sizeof KEPT_MAGIC + 4 + 8 * (IDENTITY_FIELDS + 1);

using Identity = std::array<std::uint64_t, IDENTITY_FIELDS>;
constexpr std::size_t SIZE_FIELD = 2;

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

MappedBody::~MappedBody() { ::munmap(base_, length_); }

std::filesystem::path expanded_body_path(const std::filesystem::path& archive) {
  std::filesystem::path path = archive;
  path += ".expanded";
  return path;
}

std::optional<TemporaryFile> draft_kept_body(const std::filesystem::path& archive,
                                             std::span<const std::uint8_t> body) {
  auto draft = TemporaryFile::create(expanded_body_path(archive));
  if (!draft) return std::nullopt;
  const std::array<std::uint8_t, KEPT_HEADER_SIZE> room{};
  if (!draft->append(room) || !draft->append(body) || !draft->flush()) return std::nullopt;
  return std::move(*draft);
}

bool finish_kept_body(const std::filesystem::path& archive, std::size_t file_size, std::size_t body_size,
                      TemporaryFile draft) {
  std::optional<Identity> identity = identity_of(archive);
  if (!identity || (*identity)[SIZE_FIELD] != file_size) return false;
  return draft.write_at(0, header_of(*identity, body_size)) && draft.replace_target(Flushed::Yes);
}

std::shared_ptr<const MappedBody> map_expanded_body(const std::filesystem::path& archive) {
  std::optional<Identity> identity = identity_of(archive);
  if (!identity) return nullptr;
  const std::filesystem::path path = expanded_body_path(archive);
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat info {};
  void* base = MAP_FAILED;
  std::size_t length = 0;
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
      static_cast<std::size_t>(info.st_size) >= KEPT_HEADER_SIZE) {
    length = static_cast<std::size_t>(info.st_size);
    base = ::mmap(nullptr, length, PROT_READ, MAP_PRIVATE, fd, 0);
  }
  ::close(fd);
  if (base == MAP_FAILED) return nullptr;
  auto mapped = std::make_shared<const MappedBody>(base, length, KEPT_HEADER_SIZE);
  const auto* bytes = static_cast<const std::uint8_t*>(base);
  if (!std::equal(bytes, bytes + KEPT_HEADER_SIZE, header_of(*identity, length - KEPT_HEADER_SIZE).begin()))
    return nullptr;
  return mapped;
}

}  // namespace archive
