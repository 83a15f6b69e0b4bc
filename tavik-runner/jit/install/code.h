// Machine code of one piece as the code generator returns it: bytes, relocations and the start alignment.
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
  std::vector<Relocation> relocations;
  std::uint32_t alignment = 16;
};

}  // namespace jit::install
