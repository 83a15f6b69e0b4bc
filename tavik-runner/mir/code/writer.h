// Encodes the instruction list of one function into its Code, checking every limit of the format.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "mir/code/code.h"
#include "mir/instruction.h"

namespace mir {

// Longest encoded list and largest encoded instruction, in elements and words.
inline constexpr std::uint32_t MAX_LIST_ELEMENTS = 65535;
inline constexpr std::uint32_t MAX_INSTRUCTION_WORDS = 65535;

class CodeWriter {
 public:
  CodeWriter() = default;
  CodeWriter(const CodeWriter&) = delete;
  CodeWriter& operator=(const CodeWriter&) = delete;

  // The writer of the calling thread, created on first use; its buffers keep their capacity.
  static CodeWriter& for_thread();

  // Encodes `instructions` of `function` over a frame of `locals` locals. Every failed check is fatal.
  Code write(FunctionId function, std::span<const Instruction> instructions, std::uint32_t locals);

  // The pool index of a 64-bit constant, adding it when new.
  std::uint32_t intern_constant(std::uint64_t value);
  // Fatal when a pool of `entries` entries cannot take one more.
  static void check_pool_room(std::size_t entries);
  // The word offset of the instruction that a reference names (the end of the code included).
  std::uint32_t resolve_target(std::uint32_t reference) const;

  // Checks and encodes operands of the instruction being written.
  std::uint32_t encode_operand(ScalarSource source);
  std::uint32_t encode_local(LocalIndex local) const;
  void check_local_range(std::uint64_t first, std::uint64_t count) const;
  void check_frame_buffer(const FrameBuffer& buffer) const;
  void check_list(std::size_t count) const;

  std::vector<std::uint32_t>& tail() { return tail_; }

  // Appends a finished head and then the pending tail, checking the instruction's computed end.
  void emit_head(std::span<const std::uint32_t> head);

  // The position and function text that every message names.
  std::string where() const;

 private:
  std::uint32_t instruction_size(std::size_t position, const Instruction& instruction) const;
  void check_before_encoding(const Instruction& instruction) const;

  std::vector<std::uint32_t> offsets_;
  std::vector<std::uint32_t> code_;
  std::vector<std::uint32_t> tail_;
  std::vector<std::uint64_t> pool_;
  std::unordered_map<std::uint64_t, std::uint32_t> pool_map_;
  std::size_t current_ = 0;
  std::uint32_t current_end_ = 0;
  std::uint16_t current_size_ = 0;
  FunctionId function_{};
  std::uint32_t locals_ = 0;
  bool busy_ = false;
};

}  // namespace mir
