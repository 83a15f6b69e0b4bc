// The VHDL rules on waits and waveforms of interpreted processes, once their operands are read: a
// duplicate-free signal list, absolute transaction times, and the delay and reject checks.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "runtime/signals/drivers.h"

namespace runtime::processes {

// The reject operand: transport, inertial without a limit (the first delay), or an explicit limit.
struct Reject {
  enum class Kind : std::uint8_t { Transport, Inertial, Limit };
  Kind kind = Kind::Inertial;
  Time limit = 0;
};

struct WaveformElement {
  std::uint64_t value = 0;
  Time delay = 0;
};

// Sorts descending and drops repeats, so every signal occurs once; then suspends on them.
void wait_on(std::vector<std::uint32_t>& signals, std::uint32_t wait_id, bool timeout_armed, Time timeout);

// The transactions of a waveform at `now`, with the reject limit; or the design's error: "negative delay in a
// waveform element", "waveform delays are not strictly increasing", "negative reject time", "reject time is
// greater than the first delay". Nothing is scheduled on an error.
std::string_view waveform_transactions(std::span<const WaveformElement> elements, Reject reject, Time now,
                                       std::vector<ScalarTransaction>& transactions, Time& reject_time);

// Checks and schedules a waveform on one scalar driver; answers an error text, empty when scheduled.
std::string_view schedule_scalar_waveform(std::uint32_t driver_id, std::span<const WaveformElement> elements,
                                          Reject reject, Time now);

// A waveform on a composite target: `values` holds, per element, one word per target leaf in leaf order.
std::string_view schedule_composite_waveform(std::span<const std::uint32_t> driver_ids,
                                             std::span<const Time> delays,
                                             std::span<const std::uint64_t> values, Reject reject, Time now);

}  // namespace runtime::processes
