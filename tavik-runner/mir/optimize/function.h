// The function under optimisation: its flat or block form, its frame and its pass switches.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "mir/instruction.h"
#include "mir/terminator.h"

namespace optimize {

using mir::BlockId;
using mir::FunctionId;
using mir::Instruction;

// A run of consecutive locals that holds a composite local in place.
struct MemoryRange {
  std::uint32_t first = 0;
  std::uint32_t words = 0;
  friend constexpr bool operator==(MemoryRange, MemoryRange) = default;
};

// Values bound into a specialised process copy, keyed by constant and signal id.
struct Binding {
  std::unordered_map<std::uint32_t, std::uint64_t> constants;
  std::unordered_map<std::uint32_t, std::uint64_t> signals;
};

// The nine pass switches, one byte per row of the optional pass table.
using PassSwitches = std::array<std::uint8_t, 9>;
inline constexpr std::size_t SWITCH_SPECIALIZE_PROCESSES = 8;

struct FrameDescription {
  // Absent when the frame pointer was taken: then every local may be addressed.
  std::optional<std::vector<MemoryRange>> memory_ranges;
  const Binding* binding = nullptr;
  std::uint32_t parameters = 0;
  std::uint32_t results = 0;
  std::uint32_t locals = 0;
  bool forbids_wait_in_callees = false;
  bool simulation_only = false;
  bool insert_heads = false;
};

// A basic block: ordinary instructions closed by one terminator.
struct Block {
  std::vector<Instruction> instructions;
  mir::Terminator terminator;
};

struct Cfg {
  std::vector<Block> blocks;
  BlockId entry{0};
};

struct OptFunction {
  // The block form; no blocks while the function is flat.
  Cfg cfg;
  std::vector<Instruction> instructions;
  FrameDescription frame;
  FunctionId function;
  bool flat = true;
  PassSwitches switches{};
};

}  // namespace optimize
