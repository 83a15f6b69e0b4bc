// The wake guards of process waits, as the wake-guards pass builds them.
#pragma once

#include <cstdint>
#include <variant>
#include <vector>

#include "runtime/module/design_tables.h"

namespace design {

using runtime::module::GuardLiteral;
using runtime::module::GuardTable;

enum class UnguardedReason : std::uint8_t {
  Timeout = 0,
  Dynamic = 1,
  Paths = 2,
  CallDepth = 3,
  PathLength = 4,
  Loop = 5,
  Postponed = 6,
  Always = 7,
  Never = 8,
};

struct Guarded {
  std::uint32_t guard = 0;  // guard identifier
};
using WaitOutcome = std::variant<Guarded, UnguardedReason>;

struct ProcessWaitOutcome {
  std::uint32_t process = 0;
  std::uint32_t wait = 0;
  WaitOutcome outcome;
};

struct WakeGuards {
  std::vector<GuardTable> tables;
  std::vector<GuardLiteral> literals;        // term after term
  std::vector<std::uint32_t> term_offsets;   // one per term and a final entry
  std::vector<std::uint32_t> guard_offsets;  // one per guard and a final entry
  std::vector<ProcessWaitOutcome> outcomes;  // in process order
};

}  // namespace design
