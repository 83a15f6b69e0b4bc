// Machine code of one piece as the code generator returns it: bytes, relocations and the start alignment,
// and the cold code that is installed apart from them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace jit::install {

enum class RelocationKind : std::uint8_t { Absolute64 = 0, Other = 1 };

// A patch of the piece's code at `offset`: the address of library routine `target` (1 to 10) plus the
// addend; any other target or kind is refused at installation.
struct Relocation {
  RelocationKind kind = RelocationKind::Absolute64;
  std::uint32_t offset = 0;
  std::uint32_t target = 0;
  std::int64_t addend = 0;

  std::string debug_text() const;
};

struct CompiledCode {
  std::vector<std::uint8_t> bytes;
  std::vector<Relocation> relocations;  // of `bytes`
  std::uint32_t alignment = 16;
  // The cold code (slow paths and the error exit), laid out away from the code that runs on every entry.
  // The 32-bit relative displacements between the two are resolved for the cold code lying
  // `cold_distance` bytes after the start of `bytes`: those at `to_cold` in `bytes` and at `to_hot` in
  // `cold`.
  std::vector<std::uint8_t> cold;
  std::uint64_t cold_distance = 0;
  std::vector<std::uint32_t> to_cold;
  std::vector<std::uint32_t> to_hot;
};

}  // namespace jit::install
