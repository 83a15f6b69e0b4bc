// The verifier: facts that must survive every pass, the checks after a pass, and the restart-read hook.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "mir/optimize/function.h"

namespace optimize {

namespace pipeline {
struct Pass;
}

namespace verify {

using Range = std::pair<std::uint32_t, std::uint32_t>;

struct VerifyFacts {
  std::vector<Range> process_data_ranges;
  std::vector<Range> addressed_ranges;
  std::vector<std::uint64_t> wait_sites;
  std::vector<std::uint64_t> restart_sites;
  bool has_combined = false;
  bool has_enter_native = false;
  bool has_check_fact = false;
  bool check_fact_against_local = false;
};

struct CheckState {
  std::vector<Range> process_data_ranges;
  std::vector<Range> addressed_ranges;
  std::vector<std::uint64_t> wait_sites;
  std::vector<std::uint64_t> restart_sites;
  std::uint32_t initial_locals = 0;
  bool fused_allowed = false;
  bool heads_allowed = false;
  bool facts_allowed = false;
};

VerifyFacts verify(const OptFunction& function);
CheckState initial_state(const OptFunction& function);

// The message of the first broken rule after `pass`, or an empty text; updates the state when all hold.
std::string check(CheckState& state, std::uint8_t phases, const OptFunction& function);

// The restart-read message of the function, or an empty text.
std::string restart_read_error(const OptFunction& function);

// Ends the run when a restart point reads a local before writing it.
void check_restart_reads(OptFunction& function);

}  // namespace verify
}  // namespace optimize
