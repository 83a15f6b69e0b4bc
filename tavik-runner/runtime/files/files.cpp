// File objects over POSIX descriptors; standard input through the C stream, standard output through the
// report writer's output function.
#include "runtime/files/files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "util/fatal.h"

namespace runtime::files {

namespace {

constexpr std::size_t BUFFER_BYTES = 8192;

std::string utf8_name(std::string_view name) {
  std::string out;
  for (char c : name) {
    auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      out += c;
    } else {
      out += static_cast<char>(0xC0 | (byte >> 6));
      out += static_cast<char>(0x80 | (byte & 0x3F));
    }
  }
  return out;
}

[[noreturn]] void io_failure(const char* operation, std::string_view what) {
  util::fatal(std::string(operation) + std::string(what));
}

void write_fully(int fd, const std::uint8_t* bytes, std::size_t count, const char* failure) {
  while (count != 0) {
    ssize_t written = ::write(fd, bytes, count);
    if (written < 0) {
      if (errno == EINTR) continue;
      io_failure(failure, std::strerror(errno));
    }
    bytes += written;
    count -= static_cast<std::size_t>(written);
  }
}

}  // namespace

std::string_view status_name(OpenStatus status) {
  switch (status) {
    case OpenStatus::OpenOk:
      return "OpenOk";
    case OpenStatus::StatusError:
      return "StatusError";
    case OpenStatus::NameError:
      return "NameError";
    case OpenStatus::ModeError:
      return "ModeError";
  }
  return "OpenOk";
}

#ifndef NDEBUG
Files::Exclusive::Exclusive(Files& owner) : files(owner) {
  TAVIK_ASSERT(!files.in_use_.exchange(true, std::memory_order_acquire),
               "a call enters the file table before another returns");
}

Files::Exclusive::~Exclusive() { files.in_use_.store(false, std::memory_order_release); }
#endif

Files::~Files() {
  for (Entry& e : entries_) {
    if (e.state == State::Writer) {
      if (!e.buffer.empty()) (void)::write(e.fd, e.buffer.data(), e.buffer.size());
      ::close(e.fd);
    } else if (e.state == State::Reader && !e.standard_input) {
      ::close(e.fd);
    }
  }
}

Files::Entry& Files::entry(std::uint64_t id) {
  if (id == 0 || id > entries_.size()) util::fatal("invalid file ID fi" + std::to_string(id));
  return entries_[id - 1];
}

std::uint64_t Files::create(std::uint64_t element_layout, bool is_binary, bool unconstrained) {
  Exclusive exclusive(*this);
  entries_.emplace_back().info = FileInfo{element_layout, is_binary, unconstrained};
  return entries_.size();
}

OpenStatus Files::open(std::uint64_t id, std::string_view name, std::uint32_t kind) {
  Exclusive exclusive(*this);
  return open_entry(entry(id), name, kind);
}

OpenStatus Files::open_deferred(std::uint64_t id, std::string_view name, std::uint32_t kind) {
  Exclusive exclusive(*this);
  Entry& e = entry(id);
  TAVIK_ASSERT(kind == 1 || kind == 2, "a deferred open writes or appends");
  if (e.state != State::Closed || name == "STD_OUTPUT" || name == "STD_INPUT")
    return open_entry(e, name, kind);
  e.state = State::Deferred;
  e.deferred_name = name;
  e.deferred_kind = kind;
  e.buffer.clear();
  return OpenStatus::OpenOk;
}

OpenStatus Files::create_deferred(std::uint64_t id) {
  Exclusive exclusive(*this);
  Entry& e = entry(id);
  if (e.state != State::Deferred) return OpenStatus::OpenOk;
  OpenStatus status = create_disk_file(e);
  if (status != OpenStatus::OpenOk) e.state = State::Closed;
  return status;
}

OpenStatus Files::create_disk_file(Entry& e) {
  std::vector<std::uint8_t> written = std::move(e.buffer);
  e.state = State::Closed;
  OpenStatus status = open_entry(e, e.deferred_name, e.deferred_kind);
  e.buffer = std::move(written);
  // A disk file that cannot be created leaves the writer deferred, with what was written to it.
  if (status != OpenStatus::OpenOk) {
    e.state = State::Deferred;
    return status;
  }
  e.deferred_name.clear();
  return status;
}

OpenStatus Files::open_entry(Entry& e, std::string_view name, std::uint32_t kind) {
  if (e.state != State::Closed) return OpenStatus::StatusError;
  if (kind >= 3) {
    util::fatal("invalid FILE_OPEN_KIND " + std::to_string(kind) +
                "; expected 0 (READ_MODE), 1 (WRITE_MODE), or 2 (APPEND_MODE)");
  }
  if (name == "STD_OUTPUT") {
    if (kind != 1) return OpenStatus::ModeError;
    e.state = State::StandardOutput;
    return OpenStatus::OpenOk;
  }
  if (name == "STD_INPUT") {
    if (kind != 0) return OpenStatus::ModeError;
    e.state = State::Reader;
    e.standard_input = true;
    e.has_lookahead = false;
    return OpenStatus::OpenOk;
  }
  static constexpr int FLAGS[] = {O_RDONLY, O_WRONLY | O_CREAT | O_TRUNC, O_WRONLY | O_CREAT | O_APPEND};
  int fd = ::open(utf8_name(name).c_str(), FLAGS[kind] | O_CLOEXEC, 0666);
  if (fd < 0) return OpenStatus::NameError;
  // A directory opens for reading but is no file to read.
  if (struct stat info{}; ::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
    ::close(fd);
    return OpenStatus::NameError;
  }
  e.fd = fd;
  e.standard_input = false;
  e.has_lookahead = false;
  e.state = kind == 0 ? State::Reader : State::Writer;
  e.buffer.clear();
  e.read_at = 0;
  if (kind != 0) e.buffer.reserve(BUFFER_BYTES);
  return OpenStatus::OpenOk;
}

void Files::close(std::uint64_t id) {
  Exclusive exclusive(*this);
  Entry& e = entry(id);
  // A deferred writer closed while the design elaborates gets its disk file now.
  if (e.state == State::Deferred && create_disk_file(e) != OpenStatus::OpenOk)
    util::fatal("FILE_CLOSE could not create the file \"" + utf8_name(e.deferred_name) + "\"");
  State state = e.state;
  e.state = State::Closed;
  e.has_lookahead = false;
  if (state == State::Writer) {
    write_out(e, "FILE_CLOSE failed to flush: ");
    ::close(e.fd);
  } else if (state == State::Reader && !e.standard_input) {
    ::close(e.fd);
  }
  e.fd = -1;
  e.standard_input = false;
}

std::optional<std::string_view> Files::check(std::uint64_t id, Access access) {
  Exclusive exclusive(*this);
  return check_entry(entry(id), access);
}

Files::Checked Files::check_with_info(std::uint64_t id, Access access) {
  Exclusive exclusive(*this);
  Entry& e = entry(id);
  return {e.info, check_entry(e, access)};
}

std::optional<std::string_view> Files::check_entry(Entry& e, Access access) {
  bool writer = e.state == State::Writer || e.state == State::StandardOutput || e.state == State::Deferred;
  switch (access) {
    case Access::Read:
      if (e.state == State::Closed) return "READ on a file that is not open";
      if (writer) return "READ on a file that is not open for reading";
      if (!e.has_lookahead) {
        auto byte = read_one(e, "file read failed: ");
        if (!byte) return "READ at the end of the file";
        e.has_lookahead = true;
        e.lookahead = *byte;
      }
      return std::nullopt;
    case Access::Write:
      if (e.state == State::Closed) return "WRITE on a file that is not open";
      if (!writer) return "WRITE on a file that is not open for writing";
      return std::nullopt;
    case Access::Flush:
      if (e.state == State::Closed) return "FLUSH on a file that is not open";
      if (!writer) return "FLUSH on a file that is not open for writing";
      return std::nullopt;
    case Access::Endfile:
      if (e.state == State::Closed) return "ENDFILE on a file that is not open";
      return std::nullopt;
  }
  return std::nullopt;
}

std::optional<std::uint8_t> Files::read_one(Entry& e, const char* failure) {
  if (e.standard_input) {
    std::fflush(stdout);
    int c = std::fgetc(stdin);
    if (c == EOF) {
      if (std::ferror(stdin) && errno != EPIPE) io_failure(failure, std::strerror(errno));
      std::clearerr(stdin);
      return std::nullopt;
    }
    return static_cast<std::uint8_t>(c);
  }
  if (e.read_at < e.buffer.size()) return e.buffer[e.read_at++];
  e.buffer.resize(BUFFER_BYTES);
  e.read_at = 0;
  while (true) {
    ssize_t got = ::read(e.fd, e.buffer.data(), e.buffer.size());
    if (got > 0) {
      e.buffer.resize(static_cast<std::size_t>(got));
      return e.buffer[e.read_at++];
    }
    if (got < 0 && errno == EINTR) continue;
    e.buffer.clear();
    if (got == 0 || errno == EPIPE) return std::nullopt;
    io_failure(failure, std::strerror(errno));
  }
}

Files::Entry& Files::reader(std::uint64_t id) {
  Entry& e = entry(id);
  if (e.state == State::Closed) util::fatal("READ called on a file that is not open");
  if (e.state != State::Reader) util::fatal("READ called on a write-only file");
  return e;
}

std::optional<std::uint8_t> Files::take_byte(Entry& e) {
  if (e.has_lookahead) {
    e.has_lookahead = false;
    return e.lookahead;
  }
  return read_one(e, "file read failed: ");
}

std::uint64_t Files::read_line(std::uint64_t id, std::span<std::uint8_t> into) {
  Exclusive exclusive(*this);
  Entry& e = reader(id);
  std::uint64_t count = 0;
  while (auto byte = take_byte(e)) {
    if (count < into.size()) into[count] = *byte;
    ++count;
    if (*byte == 10) break;
  }
  return count;
}

std::uint64_t Files::read_line_part(std::uint64_t id, std::span<std::uint8_t> into) {
  Exclusive exclusive(*this);
  Entry& e = reader(id);
  std::uint64_t count = 0;
  while (count < into.size()) {
    // Bytes other than line ends come straight from the buffer.
    if (!e.has_lookahead && e.read_at < e.buffer.size()) {
      const std::uint8_t* from = e.buffer.data() + e.read_at;
      std::size_t available = std::min<std::size_t>(e.buffer.size() - e.read_at, into.size() - count);
      std::size_t plain = 0;
      while (plain < available && from[plain] != 10 && from[plain] != 13) ++plain;
      std::copy_n(from, plain, into.begin() + static_cast<std::ptrdiff_t>(count));
      count += plain;
      e.read_at += plain;
      if (plain == available) continue;
    }
    auto byte = take_byte(e);
    if (!byte) break;
    if (*byte == 13) {
      auto next = read_one(e, "file read failed: ");
      if (next && *next != 10) {
        e.has_lookahead = true;
        e.lookahead = *next;
      }
      byte = 10;
    }
    into[count++] = *byte;
    if (*byte == 10) break;
  }
  return count;
}

bool Files::read(std::uint64_t id, std::span<std::uint8_t> bytes) {
  Exclusive exclusive(*this);
  Entry& e = reader(id);
  if (bytes.empty()) return true;
  std::size_t at = 0;
  if (e.has_lookahead) {
    bytes[at++] = e.lookahead;
    e.has_lookahead = false;
  }
  if (!e.standard_input) {
    std::size_t buffered = std::min(bytes.size() - at, e.buffer.size() - e.read_at);
    std::copy_n(e.buffer.begin() + static_cast<std::ptrdiff_t>(e.read_at), buffered, bytes.begin() + at);
    e.read_at += buffered;
    at += buffered;
  }
  while (at < bytes.size()) {
    // The rest of a small read comes through the buffer, a large one straight from the file.
    if (e.standard_input || bytes.size() - at < BUFFER_BYTES) {
      auto byte = read_one(e, "READ failed: ");
      if (!byte) return false;
      bytes[at++] = *byte;
      std::size_t buffered = std::min(bytes.size() - at, e.buffer.size() - e.read_at);
      std::copy_n(e.buffer.begin() + static_cast<std::ptrdiff_t>(e.read_at), buffered, bytes.begin() + at);
      e.read_at += buffered;
      at += buffered;
      continue;
    }
    ssize_t got = ::read(e.fd, bytes.data() + at, bytes.size() - at);
    if (got > 0) {
      at += static_cast<std::size_t>(got);
    } else if (got == 0 || errno == EPIPE) {
      return false;
    } else if (errno != EINTR) {
      io_failure("READ failed: ", std::strerror(errno));
    }
  }
  return true;
}

void Files::write_out(Entry& e, const char* failure) {
  if (e.buffer.empty()) return;
  write_fully(e.fd, e.buffer.data(), e.buffer.size(), failure);
  e.buffer.clear();
}

void Files::emit_standard_output(std::string_view bytes) {
  if (output_ != nullptr) {
    output_(bytes);
  } else if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size()) {
    util::fatal("WRITE failed: standard output refused the text");
  }
}

void Files::write(std::uint64_t id, std::string_view bytes) {
  Exclusive exclusive(*this);
  Entry& e = entry(id);
  switch (e.state) {
    case State::Closed:
      util::fatal("WRITE called on a file that is not open");
    case State::Reader:
      util::fatal("WRITE called on a read-only file");
    case State::StandardOutput:
      emit_standard_output(bytes);
      return;
    case State::Deferred:
      e.buffer.insert(e.buffer.end(), bytes.begin(), bytes.end());
      return;
    case State::Writer:
      break;
  }
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
  if (e.buffer.size() + bytes.size() <= BUFFER_BYTES) {
    e.buffer.insert(e.buffer.end(), data, data + bytes.size());
    return;
  }
  write_out(e, "WRITE failed: ");
  if (bytes.size() >= BUFFER_BYTES) {
    write_fully(e.fd, data, bytes.size(), "WRITE failed: ");
  } else {
    e.buffer.insert(e.buffer.end(), data, data + bytes.size());
  }
}

void Files::flush(std::uint64_t id) {
  Exclusive exclusive(*this);
  Entry& e = entry(id);
  switch (e.state) {
    case State::Closed:
      util::fatal("FLUSH called on a file that is not open");
    case State::Reader:
      util::fatal("FLUSH called on a read-only file");
    case State::StandardOutput:
      std::fflush(stdout);
      return;
    case State::Writer:
      write_out(e, "FLUSH failed: ");
      return;
    case State::Deferred:
      // What a deferred writer holds reaches its disk file now; one that cannot be created yet is
      // reported when elaboration ends.
      if (create_disk_file(e) == OpenStatus::OpenOk) write_out(e, "FLUSH failed: ");
      return;
  }
}

bool Files::endfile(std::uint64_t id) {
  Exclusive exclusive(*this);
  Entry& e = entry(id);
  switch (e.state) {
    case State::Closed:
      util::fatal("ENDFILE called on a file that is not open");
    case State::Writer:
    case State::StandardOutput:
    case State::Deferred:
      return true;
    case State::Reader:
      break;
  }
  if (e.has_lookahead) return false;
  auto byte = read_one(e, "file read failed: ");
  if (!byte) return true;
  e.has_lookahead = true;
  e.lookahead = *byte;
  return false;
}

void Files::flush_all() {
  Exclusive exclusive(*this);
  for (Entry& e : entries_) {
    if (e.state == State::Writer) write_out(e, "FLUSH failed: ");
  }
  std::fflush(stdout);
}

}  // namespace runtime::files
