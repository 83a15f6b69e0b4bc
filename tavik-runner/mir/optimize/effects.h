// Instruction effects and the expression keys of pure computations.
#pragma once

#include <cstdint>

#include "mir/instruction.h"

namespace optimize {

struct Effects {
  static constexpr std::uint16_t LOOKUP = 0x0001;
  static constexpr std::uint16_t READS_STATE = 0x0002;
  static constexpr std::uint16_t UNCLASSIFIED_A = 0x0004;
  static constexpr std::uint16_t UNCLASSIFIED_B = 0x0008;
  static constexpr std::uint16_t MAY_FAIL = 0x0010;
  static constexpr std::uint16_t YIELDS = 0x0020;
  static constexpr std::uint16_t MEMORY = 0x0040;
  static constexpr std::uint16_t MAY_WAIT = 0x0080;
  static constexpr std::uint16_t CONTROL = 0x0100;
  static constexpr std::uint16_t CONSERVATIVE = 0x00BF;
  // Bits that keep an instruction out of common-subexpression elimination and code motion.
  static constexpr std::uint16_t NOT_PURE = 0x01EC;

  std::uint16_t bits = 0;
  constexpr bool has(std::uint16_t mask) const { return (bits & mask) != 0; }
  friend constexpr bool operator==(Effects, Effects) = default;
};

Effects effects(const mir::Instruction& instruction, bool forbids_wait_in_callees, bool simulation_only);

struct ExpressionKey {
  static constexpr std::uint16_t NO_KEY = 0xFFFF;
  std::uint64_t operation = 0;
  std::uint64_t first = 0;
  std::uint64_t second = 0;
  std::uint64_t fourth = 0;
  std::uint8_t count = 0;
  std::uint16_t kind = NO_KEY;

  bool has_key() const { return kind != NO_KEY; }
  friend constexpr bool operator==(const ExpressionKey&, const ExpressionKey&) = default;
};

struct ExpressionKeyHash {
  std::size_t operator()(const ExpressionKey& key) const noexcept;
};

// The key of an instruction that computes the same results from the same operands; an allocation lookup
// has one too, though it holds only until its object may be deallocated.
ExpressionKey expression_key(const mir::Instruction& instruction);

// Whether a binary operation is one that can fail with an execution error (division, exponent, ...).
bool binary_may_fail(mir::Predefined2sTo1s operation);

}  // namespace optimize
