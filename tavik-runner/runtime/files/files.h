// The open files of one run: VHDL file objects by 64-bit ID, opened on disk files, standard input or
// standard output; buffered byte reads with one byte of look-ahead, buffered writes, ENDFILE and state
// checks. One thread uses the table at a time: elaboration's, then the simulation's; nothing takes a lock.
#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace runtime::files {

enum class OpenStatus : std::uint8_t { OpenOk = 0, StatusError = 1, NameError = 2, ModeError = 3 };
enum class Access : std::uint8_t { Read = 0, Write = 1, Flush = 2, Endfile = 3 };

struct FileInfo {
  std::uint64_t element_layout = 0;
  bool is_binary = false;
  bool unconstrained = false;
};

class Files {
 public:
  // Where text written to STD_OUTPUT goes (the report writer's standard output); by default stdout.
  using OutputFunction = void (*)(std::string_view bytes);
  explicit Files(OutputFunction output = nullptr) : output_(output) {}
  // Sends STD_OUTPUT text to `output` from now on.
  void set_output(OutputFunction output) { output_ = output; }
  Files(const Files&) = delete;
  Files& operator=(const Files&) = delete;
  ~Files();

  std::uint64_t create(std::uint64_t element_layout, bool is_binary, bool unconstrained);
  // FILE_OPEN with the name's ISO 8859-1 bytes and the FILE_OPEN_KIND position.
  OpenStatus open(std::uint64_t id, std::string_view name, std::uint32_t kind);
  // Opens for writing (kind 1) or appending (kind 2) a file whose disk file `create_deferred` makes later:
  // until then what is written to it is kept, so that code run while a design elaborates can write to it
  // and a design that fails to elaborate creates no file; closing or flushing it creates it at once.
  // STD_OUTPUT opens at once.
  OpenStatus open_deferred(std::uint64_t id, std::string_view name, std::uint32_t kind);
  // Creates the disk file of a deferred open, which keeps what was written to it; a file closed since
  // (its disk file made then) or open otherwise is left alone.
  OpenStatus create_deferred(std::uint64_t id);
  void close(std::uint64_t id);
  // The violated precondition of an access, or none.
  std::optional<std::string_view> check(std::uint64_t id, Access access);
  // The file's element form with the violated precondition of an access, or none: one look-up for the
  // check and the form a READ or WRITE needs.
  struct Checked {
    FileInfo info;
    std::optional<std::string_view> refused;
  };
  Checked check_with_info(std::uint64_t id, Access access);
  // Fills `bytes` from the file; false when the file ends first (the bytes read so far are consumed).
  [[nodiscard]] bool read(std::uint64_t id, std::span<std::uint8_t> bytes);
  // Reads bytes up to and with the next line feed or to the end of the file, keeps the first ones that fit
  // in `into` and answers how many it read.
  std::uint64_t read_line(std::uint64_t id, std::span<std::uint8_t> into);
  // Reads into `into` until it is full, after a line feed, or at the end of the file, with CR LF and lone
  // CR read as LF; answers how many it stored.
  std::uint64_t read_line_part(std::uint64_t id, std::span<std::uint8_t> into);
  void write(std::uint64_t id, std::string_view bytes);
  void flush(std::uint64_t id);
  bool endfile(std::uint64_t id);
  // Writes out every writer's buffer (end of the run).
  void flush_all();

 private:
  // Deferred: a writer of `open_deferred` without its disk file yet.
  enum class State : std::uint8_t { Closed, Reader, Writer, StandardOutput, Deferred };
  struct Entry {
    FileInfo info;
    State state = State::Closed;
    // The open of a deferred writer: ISO 8859-1 name and FILE_OPEN_KIND position.
    std::string deferred_name;
    std::uint32_t deferred_kind = 0;
    int fd = -1;
    bool standard_input = false;
    bool has_lookahead = false;
    std::uint8_t lookahead = 0;
    // A writer's bytes not yet written out; a reader's bytes read ahead from the disk file, taken from
    // `read_at` on.
    std::vector<std::uint8_t> buffer;
    std::size_t read_at = 0;
  };

  Entry& entry(std::uint64_t id);
  OpenStatus open_entry(Entry& entry, std::string_view name, std::uint32_t kind);
  OpenStatus create_disk_file(Entry& entry);
  std::optional<std::string_view> check_entry(Entry& entry, Access access);
  std::optional<std::uint8_t> read_one(Entry& entry, const char* failure);
  std::optional<std::uint8_t> take_byte(Entry& entry);
  Entry& reader(std::uint64_t id);
  void write_out(Entry& entry, const char* failure);
  void emit_standard_output(std::string_view bytes);

  // Debug builds check that no call enters the table while another, on any thread, is inside it.
  struct Exclusive {
#ifndef NDEBUG
    explicit Exclusive(Files& files);
    ~Exclusive();
    Exclusive(const Exclusive&) = delete;
    Exclusive& operator=(const Exclusive&) = delete;
    Files& files;
#else
    explicit Exclusive(Files&) {}
#endif
  };
#ifndef NDEBUG
  std::atomic<bool> in_use_{false};
#endif
  // File ID n is entry n - 1: IDs are handed out in order and never reused.
  std::vector<Entry> entries_;
  OutputFunction output_;
};

// The open status as elaboration's message writes it: "OpenOk", "StatusError", "NameError", "ModeError".
std::string_view status_name(OpenStatus status);

}  // namespace runtime::files
