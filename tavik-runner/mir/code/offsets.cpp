// The instruction index over encoded code and the per-opcode head access.
#include <algorithm>
#include <string>

#include "mir/code/reader.h"
#include "util/fatal.h"

namespace mir::code {

namespace {

std::uint32_t header_opcode(std::uint32_t header) { return header & 0xFFFF; }
std::uint32_t header_size(std::uint32_t header) { return header >> 16; }

void check_in_code(const CodeReader& reader, std::uint32_t offset) {
  if (offset >= reader.code->word_count()) [[unlikely]]
    util::fatal(std::to_string(offset) + " lies past the code");
}

Opcode valid_opcode(std::uint32_t header) {
  auto opcode = opcode_from_number(header_opcode(header));
  if (!opcode) [[unlikely]]
    util::fatal("a header should hold a valid opcode");
  return *opcode;
}

}  // namespace

CodeReader instruction_offsets(const Code& code) {
  CodeReader reader;
  reader.code = &code;
  std::uint64_t offset = 0;
  std::span<const std::uint32_t> words = code.words();
  while (offset < words.size()) {
    reader.offsets.push_back(static_cast<std::uint32_t>(offset));
    std::uint32_t header = words[offset];
    valid_opcode(header);
    if (header_size(header) == 0) [[unlikely]]
      util::fatal("an instruction should not be empty");
    offset += header_size(header);
  }
  TAVIK_ASSERT(offset == words.size(), "the last instruction should end at the end of the code");
  return reader;
}

std::size_t find_offset(const CodeReader& reader, std::uint32_t offset) {
  auto found = std::upper_bound(reader.offsets.begin(), reader.offsets.end(), offset);
  if (found == reader.offsets.begin() || *(found - 1) != offset) [[unlikely]]
    util::fatal("no instruction starts at " + std::to_string(offset));
  return static_cast<std::size_t>(found - 1 - reader.offsets.begin());
}

InstructionId instruction_at(const CodeReader& reader, std::uint32_t offset) {
  std::size_t index =
      offset == reader.code->word_count() ? reader.offsets.size() : find_offset(reader, offset);
  if (index >= 0xFFFFFFFFu) [[unlikely]]
    util::fatal("assertion failed: index < u32::MAX as usize");
  return InstructionId{~static_cast<std::uint32_t>(index)};
}

Instruction check_header(CodeReader& reader, std::uint32_t offset) {
  find_offset(reader, offset);
  check_in_code(reader, offset);
  std::uint32_t header = reader.code->word(offset);
  Opcode opcode = valid_opcode(header);
  reader.end = offset + header_size(header);
  return reader.decode(opcode, offset);
}

template <Opcode K>
Head<K> read_head_at(CodeReader& reader, std::uint32_t offset) {
  check_in_code(reader, offset);
  std::uint32_t header = reader.code->word(offset);
  Opcode opcode = valid_opcode(header);
  if (opcode != K) [[unlikely]]
    util::fatal("assertion `left == right` failed\n  left: " + std::to_string(opcode_number(opcode)) +
                "\n right: " + std::to_string(opcode_number(K)));
  Head<K> head;
  TAVIK_ASSERT(std::uint64_t{offset} + head.size() <= reader.code->word_count(),
               "a head should lie in the code");
  std::copy_n(reader.code->code_pointer() + offset, head.size(), head.begin());
  reader.cursor = offset + static_cast<std::uint32_t>(head.size());
  return head;
}

template <Opcode K>
Head<K> read_head(CodeReader& reader, std::uint32_t offset) {
  find_offset(reader, offset);
  return read_head_at<K>(reader, offset);
}

Instruction decode_at(CodeReader& reader, std::size_t index) {
  std::uint32_t offset = reader.offsets[index];
  check_in_code(reader, offset);
  std::uint32_t header = reader.code->word(offset);
  Opcode opcode = valid_opcode(header);
  reader.end = offset + header_size(header);
  return reader.decode(opcode, offset);
}

#define MIR_INSTANTIATE_READ_HEAD(name, head)                                      \
  template Head<Opcode::name> read_head<Opcode::name>(CodeReader&, std::uint32_t); \
  template Head<Opcode::name> read_head_at<Opcode::name>(CodeReader&, std::uint32_t);
MIR_OPCODES(MIR_INSTANTIATE_READ_HEAD)
#undef MIR_INSTANTIATE_READ_HEAD

}  // namespace mir::code
