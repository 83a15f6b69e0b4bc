// The block form: building it from the flat list, walking it and counting its branches.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "mir/optimize/function.h"

namespace optimize::cfg {

// The flat list's labels: the index of a branch target; the list length is the end.
std::uint32_t label_of(mir::InstructionId id);
mir::InstructionId id_of_label(std::size_t label);

// Calls f(InstructionId&) for the target of every branching kind and the resume of a Wait.
template <class F>
void targets_mut(Instruction& instruction, F&& f) {
  instruction.visit([&](auto& kind) {
    using K = std::remove_cvref_t<decltype(kind)>;
    if constexpr (std::is_same_v<K, mir::ins::Wait>) {
      if (kind.resume) f(*kind.resume);
    } else if constexpr (requires { requires std::is_same_v<decltype(kind.target), mir::InstructionId>; }) {
      f(kind.target);
    }
  });
}
template <class F>
void targets(const Instruction& instruction, F&& f) {
  instruction.visit([&](const auto& kind) {
    using K = std::remove_cvref_t<decltype(kind)>;
    if constexpr (std::is_same_v<K, mir::ins::Wait>) {
      if (kind.resume) f(*kind.resume);
    } else if constexpr (requires { requires std::is_same_v<decltype(kind.target), mir::InstructionId>; }) {
      f(kind.target);
    }
  });
}

// Whether every branch target and resume of the flat list lies in it or at its end.
bool targets_in_range(const std::vector<Instruction>& instructions);

// n + 1 flags: which positions of a flat list start a block; the targets lie in range.
std::vector<bool> block_starts(const std::vector<Instruction>& instructions);

// For each instruction, the block that build_cfg puts it in.
std::vector<BlockId> instruction_blocks(const std::vector<Instruction>& instructions);

// Splits a combined form into its two halves; other instructions come back whole as the second half.
std::pair<std::optional<Instruction>, Instruction> split_combined(Instruction instruction);

// Moves the flat list into blocks; the list is left empty.
Cfg build_cfg(std::vector<Instruction>& instructions);

struct DepthFirst {
  std::vector<BlockId> post_order;
  std::vector<std::pair<BlockId, BlockId>> back_edges;
};
DepthFirst depth_first(const Cfg& cfg);

// Reverse post-order of the blocks reached from the entry.
std::vector<BlockId> reverse_post_order(const Cfg& cfg);

// The blocks with which execution starts in straight line; at least the entry.
std::vector<BlockId> entry_prefix(const Cfg& cfg);

// The number of blocks whose terminator is a Branch.
std::uint64_t count_branches(const Cfg& cfg);

}  // namespace optimize::cfg

namespace optimize::cfg {

// The text form of the graph: per block a header line, its instructions and its terminator.
void write_cfg(const Cfg& cfg, std::string& out);

}  // namespace optimize::cfg
