// Installation of native code into the code arena, and the perf map.
#include "jit/install/arena.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "util/fatal.h"

namespace jit::install {

namespace {

std::string system_error() { return std::strerror(errno); }

// The library routines that relocations may name, by number 1 to 10.
std::uint64_t routine_address(std::uint32_t number) {
  using F1 = float (*)(float);
  using D1 = double (*)(double);
  using F3 = float (*)(float, float, float);
  using D3 = double (*)(double, double, double);
  switch (number) {
    case 1:
      return reinterpret_cast<std::uint64_t>(static_cast<F1>(&::ceilf));
    case 2:
      return reinterpret_cast<std::uint64_t>(static_cast<D1>(&::ceil));
    case 3:
      return reinterpret_cast<std::uint64_t>(static_cast<F1>(&::floorf));
    case 4:
      return reinterpret_cast<std::uint64_t>(static_cast<D1>(&::floor));
    case 5:
      return reinterpret_cast<std::uint64_t>(static_cast<F1>(&::truncf));
    case 6:
      return reinterpret_cast<std::uint64_t>(static_cast<D1>(&::trunc));
    case 7:
      return reinterpret_cast<std::uint64_t>(static_cast<F1>(&::rintf));
    case 8:
      return reinterpret_cast<std::uint64_t>(static_cast<D1>(&::rint));
    case 9:
      return reinterpret_cast<std::uint64_t>(static_cast<F3>(&::fmaf));
    case 10:
      return reinterpret_cast<std::uint64_t>(static_cast<D3>(&::fma));
    default:
      return 0;
  }
}

std::uint64_t round_up(std::uint64_t value, std::uint64_t alignment) {
  return (value + alignment - 1) / alignment * alignment;
}

std::string hex(std::uint64_t value) {
  char text[17];
  int length = std::snprintf(text, sizeof text, "%llx", static_cast<unsigned long long>(value));
  return std::string(text, static_cast<std::size_t>(length));
}

}  // namespace

std::string Relocation::debug_text() const {
  return std::string("Relocation { kind: ") + (kind == RelocationKind::Absolute64 ? "Abs8" : "Other") +
         ", offset: " + std::to_string(offset) + ", target: " + std::to_string(target) +
         ", addend: " + std::to_string(addend) + " }";
}

CodeArena::~CodeArena() {
  if (base_ != nullptr) ::munmap(base_, reservation_);
  if (writable_ != nullptr) ::munmap(writable_, reservation_);
}

namespace {

// The second view of shared anonymous memory, made by remapping the first with a size of 0; profilers take
// such memory for anonymous and read the perf map for it. Null where remapping does not make a second view
// (as under valgrind).
void* anonymous_second_view(void* first, std::uint64_t size) {
  void* second = ::mremap(first, 0, size, MREMAP_MAYMOVE);
  if (second == MAP_FAILED) return nullptr;
  if (::mprotect(second, size, PROT_READ | PROT_EXEC) != 0) {
    ::munmap(second, size);
    return nullptr;
  }
  return second;
}

}  // namespace

// Shared anonymous memory mapped twice; where it cannot be, a memory file mapped twice, whose code a profiler
// shows without names.
void CodeArena::map() {
  void* writable = ::mmap(nullptr, reservation_, PROT_READ | PROT_WRITE,
                          MAP_SHARED | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  void* executable = writable == MAP_FAILED ? nullptr : anonymous_second_view(writable, reservation_);
  if (executable == nullptr) {
    if (writable != MAP_FAILED) ::munmap(writable, reservation_);
    int fd = ::memfd_create("tavik-jit", MFD_CLOEXEC);
    if (fd < 0) util::fatal("failed to create the code arena: " + system_error());
    if (::ftruncate(fd, static_cast<off_t>(reservation_)) != 0)
      util::fatal("failed to size the code arena to " + std::to_string(reservation_) +
                  " bytes: " + system_error());
    writable = ::mmap(nullptr, reservation_, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_NORESERVE, fd, 0);
    executable = writable == MAP_FAILED ? MAP_FAILED
                                        : ::mmap(nullptr, reservation_, PROT_READ | PROT_EXEC,
                                                 MAP_SHARED | MAP_NORESERVE, fd, 0);
    std::string error = system_error();
    ::close(fd);
    if (executable == MAP_FAILED)
      util::fatal("failed to reserve " + std::to_string(reservation_) + " bytes of address space: " + error);
  }
  writable_ = static_cast<std::uint8_t*>(writable);
  base_ = static_cast<std::uint8_t*>(executable);
}

util::Result<std::uint8_t*, std::string> CodeArena::install_code(std::uint64_t total,
                                                                 std::span<const CompiledCode* const> pieces,
                                                                 std::span<const std::uint64_t> offsets) {
  if (total == 0) return util::Err(std::string("no code to install"));
  std::uint64_t start = round_up(used_, LINE);
  if (total > 0xFFFFFFFFull || start + cold_used_ > reservation_ || total > reservation_ - cold_used_ - start)
    return util::Err("the code arena has no room for " + std::to_string(total) + " bytes");
  if (base_ == nullptr) map();
  used_ = static_cast<std::uint32_t>(start + total);
  std::uint8_t* target = writable_ + start;
  for (std::size_t i = 0; i < pieces.size() && i < offsets.size(); ++i) {
    const CompiledCode& piece = *pieces[i];
    TAVIK_ASSERT(offsets[i] + piece.bytes.size() <= total, "a piece lies inside the installed code");
    std::memcpy(target + offsets[i], piece.bytes.data(), piece.bytes.size());
    for (const Relocation& relocation : piece.relocations) {
      util::Status<std::string> applied =
          apply_relocation(target + offsets[i], piece.bytes.size(), relocation);
      if (!applied) return util::Err(applied.error());
    }
  }
  return base_ + start;
}

util::Result<std::uint8_t*, std::string> CodeArena::install_cold(std::uint64_t total,
                                                                 std::span<const CompiledCode* const> pieces,
                                                                 std::span<const std::uint64_t> cold_offsets,
                                                                 std::uint8_t* code,
                                                                 std::span<const std::uint64_t> offsets) {
  std::uint64_t below = round_up(std::uint64_t{cold_used_} + total, LINE);
  if (total == 0 || below > 0xFFFFFFFFull || below + used_ > reservation_)
    return util::Err("the code arena has no room for " + std::to_string(total) + " bytes of cold code");
  if (base_ == nullptr) map();
  cold_used_ = static_cast<std::uint32_t>(below);
  std::uint64_t start = reservation_ - below;
  std::uint8_t* target = writable_ + start;
  // A displacement at `field` of the writable view, moved by `delta`.
  auto move = [](std::uint8_t* field, std::int64_t delta) {
    std::int32_t displacement = 0;
    std::memcpy(&displacement, field, 4);
    std::int64_t moved = displacement + delta;
    TAVIK_ASSERT(moved == static_cast<std::int32_t>(moved), "the arena keeps displacements within 32 bits");
    displacement = static_cast<std::int32_t>(moved);
    std::memcpy(field, &displacement, 4);
  };
  for (std::size_t i = 0; i < pieces.size() && i < cold_offsets.size() && i < offsets.size(); ++i) {
    const CompiledCode& piece = *pieces[i];
    if (piece.cold.empty()) continue;
    TAVIK_ASSERT(cold_offsets[i] + piece.cold.size() <= total, "cold code lies inside the installed code");
    std::uint8_t* cold = target + cold_offsets[i];
    std::uint8_t* hot = writable_ + (code - base_) + offsets[i];
    std::memcpy(cold, piece.cold.data(), piece.cold.size());
    // Where the cold code lies behind the piece's code now, against where its displacements have it.
    std::int64_t delta = (cold - hot) - static_cast<std::int64_t>(piece.cold_distance);
    for (std::uint32_t field : piece.to_cold) {
      TAVIK_ASSERT(std::uint64_t{field} + 4 <= piece.bytes.size(), "a displacement lies in the code");
      move(hot + field, delta);
    }
    for (std::uint32_t field : piece.to_hot) {
      TAVIK_ASSERT(std::uint64_t{field} + 4 <= piece.cold.size(), "a displacement lies in the cold code");
      move(cold + field, -delta);
    }
  }
  return base_ + start;
}

util::Status<std::string> apply_relocation(std::uint8_t* code, std::uint64_t length,
                                           const Relocation& relocation) {
  std::uint64_t routine = routine_address(relocation.target);
  if (relocation.kind != RelocationKind::Absolute64 || routine == 0)
    return util::Err("unsupported relocation " + relocation.debug_text());
  if (std::uint64_t{relocation.offset} + 8 > length)
    return util::Err("relocation outside the code: " + relocation.debug_text());
  std::uint64_t word = routine + static_cast<std::uint64_t>(relocation.addend);
  std::memcpy(code + relocation.offset, &word, 8);
  return util::Unit{};
}

std::string perf_map_line(std::uint64_t address, std::uint64_t size, std::string_view name) {
  return hex(address) + " " + hex(size) + " " + std::string(name) + "\n";
}

PerfMap::~PerfMap() {
  if (fd_ >= 0) ::close(fd_);
}

std::string PerfMap::path() { return "/tmp/perf-" + std::to_string(::getpid()) + ".map"; }

void PerfMap::write(std::span<const std::uint64_t> addresses, std::span<const CompiledCode* const> pieces,
                    std::span<const std::string> names, EventSink* events, std::uint64_t cold,
                    std::span<const std::uint64_t> cold_offsets) {
  auto emit = [&](Event event) {
    if (events != nullptr) events->emit(std::move(event));
  };
  if (!looked_for_) {
    looked_for_ = true;
    if (std::getenv("TAVIK_JIT_PERF_MAP") != nullptr) {
      std::string file = path();
      fd_ = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
      if (fd_ < 0) emit({INSTALL_TARGET, "no perf map", {{"error", system_error()}, {"path", file}}});
    }
  }
  if (fd_ < 0) return;
  std::string lines;
  for (std::size_t i = 0; i < names.size() && i < pieces.size() && i < addresses.size(); ++i) {
    lines += perf_map_line(addresses[i], pieces[i]->bytes.size(), names[i]);
    if (!pieces[i]->cold.empty() && i < cold_offsets.size())
      lines += perf_map_line(cold + cold_offsets[i], pieces[i]->cold.size(), names[i] + ".cold");
  }
  std::size_t written = 0;
  while (written < lines.size()) {
    ssize_t n = ::write(fd_, lines.data() + written, lines.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      emit({INSTALL_TARGET, "cannot write the perf map", {{"error", system_error()}}});
      return;
    }
    written += static_cast<std::size_t>(n);
  }
}

util::Result<std::vector<std::uint64_t>, std::string> define_code(InstallState& state,
                                                                  std::span<const CompiledCode* const> pieces,
                                                                  std::span<const std::string> names,
                                                                  EventSink* events) {
  std::vector<std::uint64_t> offsets;
  offsets.reserve(pieces.size());
  std::uint64_t offset = 0;
  for (const CompiledCode* piece : pieces) {
    TAVIK_ASSERT(piece->alignment != 0 && LINE % piece->alignment == 0,
                 "a piece's alignment divides a cache line");
    offset = round_up(offset, piece->alignment);
    offsets.push_back(offset);
    offset += piece->bytes.size();
  }
  auto region = state.arena.install_code(offset, pieces, offsets);
  if (!region) return util::Err(std::move(region).error());
  std::vector<std::uint64_t> cold_offsets;
  cold_offsets.reserve(pieces.size());
  std::uint64_t cold_total = 0;
  for (const CompiledCode* piece : pieces) {
    cold_total = round_up(cold_total, 16);
    cold_offsets.push_back(cold_total);
    cold_total += piece->cold.size();
  }
  std::uint8_t* cold = nullptr;
  if (cold_total != 0) {
    auto installed = state.arena.install_cold(cold_total, pieces, cold_offsets, *region, offsets);
    if (!installed) return util::Err(std::move(installed).error());
    cold = *installed;
    __builtin___clear_cache(reinterpret_cast<char*>(cold), reinterpret_cast<char*>(cold + cold_total));
  }
  __builtin___clear_cache(reinterpret_cast<char*>(*region), reinterpret_cast<char*>(*region + offset));
  std::vector<std::uint64_t> addresses;
  addresses.reserve(pieces.size());
  for (std::uint64_t piece_offset : offsets)
    addresses.push_back(reinterpret_cast<std::uint64_t>(*region) + piece_offset);
  state.perf_map.write(addresses, pieces, names, events, reinterpret_cast<std::uint64_t>(cold), cold_offsets);
  return addresses;
}

}  // namespace jit::install
