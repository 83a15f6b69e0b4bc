// Decoding a function into instructions and blocks.
#include "jit/blocks.h"

#include "mir/code/reader.h"
#include "util/fatal.h"

namespace jit::blocks {

namespace {

std::optional<std::uint32_t> target_index(mir::InstructionId id) {
  if (!id.is_some()) return std::nullopt;
  return id.index();
}

}  // namespace

std::optional<std::uint32_t> branch_target(const mir::Instruction& instruction) {
  using namespace mir::ins;
  switch (instruction.opcode()) {
    case mir::Opcode::Branch:
      return target_index(instruction.as<Branch>().target);
    case mir::Opcode::Jump:
      return target_index(instruction.as<Jump>().target);
    case mir::Opcode::BranchOn1s:
      return target_index(instruction.as<BranchOn1s>().target);
    case mir::Opcode::BranchOn2s:
      return target_index(instruction.as<BranchOn2s>().target);
    case mir::Opcode::BranchOnSignalProperty:
      return target_index(instruction.as<BranchOnSignalProperty>().target);
    case mir::Opcode::Wait: {
      const auto& resume = instruction.as<Wait>().resume;
      return resume ? target_index(*resume) : std::nullopt;
    }
    default:
      return std::nullopt;
  }
}

bool ends_block(const mir::Instruction& instruction) {
  switch (instruction.opcode()) {
    case mir::Opcode::Branch:
    case mir::Opcode::Jump:
    case mir::Opcode::BranchOn1s:
    case mir::Opcode::BranchOn2s:
    case mir::Opcode::BranchOnSignalProperty:
    case mir::Opcode::Call:
    case mir::Opcode::Return:
    case mir::Opcode::ExecutionError:
    case mir::Opcode::Wait:
    case mir::Opcode::EnvControl:
    case mir::Opcode::EnterNative:
    case mir::Opcode::Invalid:
      return true;
    default:
      return false;
  }
}

DecodedFunction decode_function(const mir::Code& code) {
  DecodedFunction decoded;
  mir::CodeReader reader = mir::code::instruction_offsets(code);
  std::size_t count = reader.offsets.size();
  decoded.instructions.reserve(count);
  mir::code::decode_range(reader, 0, count, decoded.instructions);
  std::vector<std::uint8_t> starts(count + 1, 0);
  starts[0] = 1;
  for (std::size_t i = 0; i < count; ++i) {
    const mir::Instruction& instruction = decoded.instructions[i].second;
    std::optional<std::uint32_t> target = branch_target(instruction);
    if (target) {
      TAVIK_ASSERT(*target <= count, "a branch target lies inside the code");
      starts[*target] = 1;
    }
    if (target || ends_block(instruction)) starts[i + 1] = 1;
  }
  decoded.block_of.assign(count + 1, NO_BLOCK);
  std::size_t start = 0;
  for (std::size_t i = 1; i <= count; ++i) {
    if (!starts[i]) continue;
    decoded.block_of[start] = static_cast<std::uint32_t>(decoded.blocks.size());
    decoded.blocks.emplace_back(static_cast<std::uint32_t>(start), static_cast<std::uint32_t>(i));
    start = i;
  }
  return decoded;
}

}  // namespace jit::blocks
