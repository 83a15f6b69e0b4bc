// Executable memory for native code: one address-space reservation, committed page by page, written while
// writable and then made read-execute (never both); and the perf map that names the installed pieces.
#pragma once

#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include "jit/events.h"
#include "jit/install/code.h"
#include "util/result.h"

namespace jit::install {

inline constexpr std::uint64_t ARENA_SIZE = 0x40000000;  // 1 GiB
inline constexpr std::uint32_t PAGE = 4096;

class CodeArena {
 public:
  explicit CodeArena(std::uint64_t reservation = ARENA_SIZE) : reservation_(reservation) {}
  ~CodeArena();
  CodeArena(const CodeArena&) = delete;
  CodeArena& operator=(const CodeArena&) = delete;

  std::uint32_t used() const { return used_; }
  std::uint8_t* base() const { return base_; }
  std::uint64_t reservation() const { return reservation_; }

  // Copies the pieces to fresh pages at their offsets, applies their relocations and makes the pages
  // read-execute; answers the start of the pages, or the first relocation error (the pages stay used).
  util::Result<std::uint8_t*, std::string> install_code(std::uint64_t total,
                                                        std::span<const CompiledCode* const> pieces,
                                                        std::span<const std::uint64_t> offsets);

 private:
  std::uint64_t reservation_;
  std::uint8_t* base_ = nullptr;
  std::uint32_t used_ = 0;
};

// The perf map: looked for at the first installation, then appended to with one write per installation.
class PerfMap {
 public:
  PerfMap() = default;
  ~PerfMap();
  PerfMap(const PerfMap&) = delete;
  PerfMap& operator=(const PerfMap&) = delete;

  // One "address size name" line per piece, in one write; the file is opened on the first call when
  // TAVIK_JIT_PERF_MAP is set.
  void write(std::span<const std::uint64_t> addresses, std::span<const CompiledCode* const> pieces,
             std::span<const std::string> names, EventSink* events);
  static std::string path();

 private:
  bool looked_for_ = false;
  int fd_ = -1;
};

struct InstallState {
  CodeArena arena;
  PerfMap perf_map;
  std::uint64_t installs = 0;
};

// Lays the pieces out side by side, from a cache line of their first page that changes from install to
// install, installs them and writes the perf map; one address per piece.
util::Result<std::vector<std::uint64_t>, std::string> define_code(InstallState& state,
                                                                  std::span<const CompiledCode* const> pieces,
                                                                  std::span<const std::string> names,
                                                                  EventSink* events);

// Patches one relocation into the piece's code at `code` of `length` bytes.
util::Status<std::string> apply_relocation(std::uint8_t* code, std::uint64_t length,
                                           const Relocation& relocation);

// The perf-map line of one piece: address and size in lower-case hexadecimal, then the name.
std::string perf_map_line(std::uint64_t address, std::uint64_t size, std::string_view name);

}  // namespace jit::install
