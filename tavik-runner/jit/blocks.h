// A function's encoded code decoded into instructions and basic blocks, the form every translation reads.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "mir/code/code.h"
#include "mir/instruction.h"

namespace jit::blocks {

inline constexpr std::uint32_t NO_BLOCK = 0xFFFFFFFFu;

struct DecodedFunction {
  std::vector<std::pair<std::uint32_t, mir::Instruction>> instructions;  // (code offset, instruction)
  std::vector<std::pair<std::uint32_t, std::uint32_t>> blocks;           // instruction indexes, end exclusive
  std::vector<std::uint32_t> block_of;  // per instruction index (and the end): the block starting there

  const mir::Instruction& instruction(std::uint32_t index) const { return instructions[index].second; }
  std::uint32_t offset(std::uint32_t index) const { return instructions[index].first; }
};

// The instruction index of the instruction's branch target (the taken target of a branch, a jump's target,
// a wait's resume target), or none.
std::optional<std::uint32_t> branch_target(const mir::Instruction& instruction);

// Whether the instruction ends its block (the next instruction starts one).
bool ends_block(const mir::Instruction& instruction);

DecodedFunction decode_function(const mir::Code& code);

}  // namespace jit::blocks
