// Executable memory for native code: shared anonymous memory (or a memory file) mapped twice, committed page
// by page as it is written, a writable view the installer writes through and a read-execute view the code
// runs from (no address is both); installs are packed side by side from cache-line boundaries, from the start
// up, and their cold code from the end down. And the perf map that names the pieces.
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
inline constexpr std::uint64_t LINE = 64;

class CodeArena {
 public:
  explicit CodeArena(std::uint64_t reservation = ARENA_SIZE) : reservation_(reservation) {}
  ~CodeArena();
  CodeArena(const CodeArena&) = delete;
  CodeArena& operator=(const CodeArena&) = delete;

  std::uint32_t used() const { return used_; }
  std::uint32_t cold_used() const { return cold_used_; }
  std::uint8_t* base() const { return base_; }
  std::uint64_t reservation() const { return reservation_; }

  // Copies the pieces at their offsets from the next cache line, through the writable view, and applies
  // their relocations; answers the start in the executable view, or the first relocation error (the bytes
  // stay used).
  util::Result<std::uint8_t*, std::string> install_code(std::uint64_t total,
                                                        std::span<const CompiledCode* const> pieces,
                                                        std::span<const std::uint64_t> offsets);
  // Copies the pieces' cold code at `cold_offsets` from a cache line below the cold code installed so far,
  // and moves the displacements between each piece's code (installed at `code` + its offset) and its cold
  // code to their places; answers the start of the cold code in the executable view.
  util::Result<std::uint8_t*, std::string> install_cold(std::uint64_t total,
                                                        std::span<const CompiledCode* const> pieces,
                                                        std::span<const std::uint64_t> cold_offsets,
                                                        std::uint8_t* code,
                                                        std::span<const std::uint64_t> offsets);

 private:
  void map();

  std::uint64_t reservation_;
  std::uint8_t* base_ = nullptr;
  std::uint8_t* writable_ = nullptr;
  std::uint32_t used_ = 0;
  std::uint32_t cold_used_ = 0;  // bytes at the end of the reservation
};

// The perf map: looked for at the first installation, then appended to with one write per installation.
class PerfMap {
 public:
  PerfMap() = default;
  ~PerfMap();
  PerfMap(const PerfMap&) = delete;
  PerfMap& operator=(const PerfMap&) = delete;

  // One "address size name" line per piece, and one for its cold code, if any, at `cold` plus its cold
  // offset, named with ".cold" after the piece's name; in one write. The file is opened on the first call
  // when TAVIK_JIT_PERF_MAP is set.
  void write(std::span<const std::uint64_t> addresses, std::span<const CompiledCode* const> pieces,
             std::span<const std::string> names, EventSink* events, std::uint64_t cold = 0,
             std::span<const std::uint64_t> cold_offsets = {});
  static std::string path();

 private:
  bool looked_for_ = false;
  int fd_ = -1;
};

struct InstallState {
  CodeArena arena;
  PerfMap perf_map;
};

// Lays the pieces out side by side, installs them and writes the perf map; one address per piece.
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
