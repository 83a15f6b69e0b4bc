// Ranges that the code of one block proves for its integer locals: a constant, the remainder of a division
// by a constant, a value loaded with fewer than eight bytes, and their copies. A subtype check of a value
// already in range needs no code.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "mir/instruction.h"

namespace jit {

struct KnownRange {
  std::int64_t low = 0;
  std::int64_t high = 0;
};

class KnownRanges {
 public:
  // Updates the facts for what the instruction writes; every other write forgets its local.
  void after(const mir::Instruction& instruction);
  // Forgets every fact: at the start of a block, which code elsewhere may enter.
  void clear() { facts_.clear(); }
  // The range proved for a source: a constant's own value, or a local's fact.
  std::optional<KnownRange> of(const mir::ScalarSource& source) const;

 private:
  std::optional<KnownRange> produced(const mir::Instruction& instruction) const;
  std::vector<std::pair<std::uint32_t, KnownRange>> facts_;
};

}  // namespace jit
