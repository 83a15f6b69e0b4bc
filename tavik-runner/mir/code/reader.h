// Walking encoded code: the instruction index, head access and decoding back into instruction records.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "mir/code/code.h"
#include "mir/instruction.h"

namespace mir {

// The reading state over one Code.
struct CodeReader {
  // Word offset of each instruction, ascending; the end of the code is not in it.
  std::vector<std::uint32_t> offsets;
  const Code* code = nullptr;
  // Next tail word to read, and the end of the current instruction.
  std::uint32_t cursor = 0;
  std::uint32_t end = 0;

  // Decodes the instruction with `opcode` at `offset`; the caller has validated the header, checked that an
  // instruction starts at `offset` and set `end`.
  Instruction decode(Opcode opcode, std::uint32_t offset);
};

// Decoded instructions shared by their holders; element i is the instruction at the i-th offset.
using SharedInstructions = std::shared_ptr<const std::vector<Instruction>>;

namespace code {

// A head record: the opcode's head words, header included, copied unchanged.
template <Opcode K>
using Head = std::array<std::uint32_t, head_words(K)>;

// Lists every instruction start; fatal on a bad header or sizes that miss the end of the code.
CodeReader instruction_offsets(const Code& code);

// The reference of the instruction starting at `offset`; the end of the code gives the complement of the
// instruction count.
InstructionId instruction_at(const CodeReader& reader, std::uint32_t offset);

// Validates the header at `offset`, sets the instruction end and decodes the instruction.
Instruction check_header(CodeReader& reader, std::uint32_t offset);

// The index of `offset` among the reader's offsets, or fatal "no instruction starts at {}".
std::size_t find_offset(const CodeReader& reader, std::uint32_t offset);

// Checks that an instruction of opcode K starts at `offset`, leaves the cursor at its first tail word and
// returns its head.
template <Opcode K>
Head<K> read_head(CodeReader& reader, std::uint32_t offset);

// As read_head, for an offset that the caller took from the reader's offsets: no search.
template <Opcode K>
Head<K> read_head_at(CodeReader& reader, std::uint32_t offset);

// Decodes the instruction at position `index` of the reader's offsets, without searching for it.
Instruction decode_at(CodeReader& reader, std::size_t index);

// Decodes every instruction from the reader's first offset on; `count` is the number of offsets.
SharedInstructions decode_instructions(CodeReader& reader, std::size_t count);

// Decodes the instructions at positions first to last - 1 of the offsets, each with its word offset.
void decode_range(CodeReader& reader, std::size_t first, std::size_t last,
                  std::vector<std::pair<std::uint32_t, Instruction>>& out);

}  // namespace code

}  // namespace mir
