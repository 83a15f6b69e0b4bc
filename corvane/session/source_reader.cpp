#include "session/source_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <new>
#include <span>

namespace session {
namespace {

std::error_code last_error() { return {errno, std::generic_category()}; }

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

// Whether a NUL byte comes on the first line, after a byte order mark and before a comment starts: never
// in VHDL or Verilog text, but early in binary files and in ASCII text written as UTF-16 or UTF-32.
bool nul_on_first_line(std::span<const std::uint8_t> bytes) {
  std::size_t i = 0;
  if (bytes.size() >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF)
    i = 3;
  else if (bytes.size() >= 2 &&
           ((bytes[0] == 0xFF && bytes[1] == 0xFE) || (bytes[0] == 0xFE && bytes[1] == 0xFF)))
    i = 2;
  for (; i < bytes.size(); ++i) {
    std::uint8_t c = bytes[i];
    if (c == 0) return true;
    if (c == '\n' || c == '\r' || c == '\v' || c == '\f') return false;
    std::uint8_t next = i + 1 < bytes.size() ? bytes[i + 1] : 0;
    if ((c == '-' && next == '-') || (c == '/' && (next == '*' || next == '/'))) return false;
  }
  return false;
}

}  // namespace

bool stamp_allowed(std::chrono::nanoseconds modified, std::chrono::nanoseconds now) {
  using std::chrono::seconds;
  if (modified.count() < 0 || now < modified) return false;
  return now - modified >= seconds(2);
}

util::Result<ReadFile, std::error_code> read_source_file(const std::filesystem::path& path) {
  auto now = std::chrono::system_clock::now().time_since_epoch();
  FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) return util::Err{last_error()};
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0) return util::Err{last_error()};
  if (S_ISDIR(info.st_mode)) return util::Err{std::make_error_code(std::errc::is_a_directory)};
  auto size = static_cast<std::uint64_t>(info.st_size);

  ReadFile read;
  // One byte beyond the size the metadata gives, so that a file that grew while it is read is seen to; the
  // buffer grows only then (and for files whose metadata gives no size, such as pipes).
  auto grow = [&read](std::size_t to) -> bool {
    try {
      read.bytes.resize(to);
    } catch (const std::bad_alloc&) {
      return false;
    } catch (const std::length_error&) {
      return false;
    }
    return true;
  };
  // A source is smaller than 4 GiB: a larger file, or an endless one such as /dev/zero, is refused before
  // more than that is held.
  constexpr std::size_t LIMIT = source::file::MAX_SOURCE_BYTES + 1;
  if (size >= LIMIT) return util::Err{std::make_error_code(std::errc::file_too_large)};
  if (!grow(static_cast<std::size_t>(size) + 1))
    return util::Err{std::make_error_code(std::errc::not_enough_memory)};
  std::size_t length = 0;
  for (;;) {
    if (length == read.bytes.size()) {
      if (length >= LIMIT) return util::Err{std::make_error_code(std::errc::file_too_large)};
      if (!grow(std::min(std::max<std::size_t>(2 * length, 65536), LIMIT)))
        return util::Err{std::make_error_code(std::errc::not_enough_memory)};
    }
    ssize_t n = ::read(fd.get(), read.bytes.data() + length, read.bytes.size() - length);
    if (n < 0) {
      if (errno == EINTR) continue;
      return util::Err{last_error()};
    }
    if (n == 0) break;
    length += static_cast<std::size_t>(n);
  }
  read.bytes.resize(length);

  auto modified = std::chrono::seconds(info.st_mtim.tv_sec) + std::chrono::nanoseconds(info.st_mtim.tv_nsec);
  if (length == size && stamp_allowed(modified, now))
    read.stamp = FileStamp{size, static_cast<std::int64_t>(info.st_mtim.tv_sec),
                           static_cast<std::uint32_t>(info.st_mtim.tv_nsec)};
  return read;
}

util::Result<std::optional<FileStamp>, std::error_code> read_file_stamp(const std::filesystem::path& path) {
  auto now = std::chrono::system_clock::now().time_since_epoch();
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return util::Err{last_error()};
  if (S_ISDIR(info.st_mode)) return util::Err{std::make_error_code(std::errc::is_a_directory)};
  auto modified = std::chrono::seconds(info.st_mtim.tv_sec) + std::chrono::nanoseconds(info.st_mtim.tv_nsec);
  if (!stamp_allowed(modified, now)) return std::optional<FileStamp>{};
  return std::optional<FileStamp>{FileStamp{static_cast<std::uint64_t>(info.st_size),
                                            static_cast<std::int64_t>(info.st_mtim.tv_sec),
                                            static_cast<std::uint32_t>(info.st_mtim.tv_nsec)}};
}

util::Result<LoadedFile, LoadFailure> load_source_file(const std::filesystem::path& path, bool require_utf8) {
  auto read = read_source_file(path);
  source::file::SourceName name = source::file::PathName{path};
  // Too long a file is a text that cannot be held, not a failed read.
  if (!read && read.error() == std::errc::file_too_large)
    return util::Err{LoadFailure{TextFailure{std::move(name), source::file::SourceError::TooLarge}}};
  if (!read) return util::Err{LoadFailure{ReadFailure{read.error(), path}}};
  if (nul_on_first_line(read->bytes))
    return util::Err{LoadFailure{TextFailure{std::move(name), source::file::SourceError::NotText}}};
  auto encoding = require_utf8 ? source::file::SourceEncoding::Utf8 : source::file::SourceEncoding::Latin1;
  auto file = source::file::SourceFile::create_named(name, read->bytes, encoding);
  if (!file) return util::Err{LoadFailure{TextFailure{std::move(name), file.error()}}};
  return LoadedFile{std::move(file).value(), read->stamp};
}

util::Result<LoadedFile, LoadFailure> known_source_file(const std::filesystem::path& path,
                                                        const KnownFileText& known) {
  source::file::SourceName name = source::file::PathName{path};
  std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(known.text.data()),
                                      known.text.size());
  auto file = source::file::SourceFile::from_parts(name, bytes, source::file::SourceEncoding::Utf8,
                                                   known.digest ? *known.digest : util::sha256(bytes));
  if (!file) return util::Err{LoadFailure{TextFailure{std::move(name), file.error()}}};
  return LoadedFile{std::move(file).value(), known.stamp};
}

}  // namespace session
