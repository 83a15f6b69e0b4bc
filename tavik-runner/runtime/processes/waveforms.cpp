// The VHDL rules on waits and waveforms of interpreted processes, once their operands are read: a
// duplicate-free signal list, absolute transaction times, and the delay and reject checks.
#include "runtime/processes/waveforms.h"

#include <algorithm>
#include <functional>

#include "runtime/api/api.h"

namespace runtime::processes {
namespace {

// now + delay as a plain addition: a sum past TIME'HIGH reads as no time.
Time absolute(Time now, Time delay) {
  if (now < 0 || delay < 0) return NO_TIME;
  return static_cast<Time>(static_cast<std::uint64_t>(now) + static_cast<std::uint64_t>(delay));
}

std::string_view check_delays(std::span<const Time> delays) {
  for (std::size_t k = 0; k < delays.size(); ++k) {
    if (delays[k] < 0) return "negative delay in a waveform element";
    if (k > 0 && delays[k] <= delays[k - 1]) return "waveform delays are not strictly increasing";
  }
  return {};
}

std::string_view reject_of(Reject reject, Time first, Time& out) {
  switch (reject.kind) {
    case Reject::Kind::Transport:
      out = 0;
      return {};
    case Reject::Kind::Inertial:
      out = first;
      return {};
    case Reject::Kind::Limit:
      if (reject.limit < 0) return "negative reject time";
      if (reject.limit > first) return "reject time is greater than the first delay";
      out = reject.limit;
      return {};
  }
  return {};
}

}  // namespace

void wait_on(std::vector<std::uint32_t>& signals, std::uint32_t wait_id, bool timeout_armed, Time timeout) {
  std::sort(signals.begin(), signals.end(), std::greater<>());
  signals.erase(std::unique(signals.begin(), signals.end()), signals.end());
  api::wait(wait_id, signals, timeout_armed, timeout);
}

std::string_view waveform_transactions(std::span<const WaveformElement> elements, Reject reject, Time now,
                                       std::vector<ScalarTransaction>& transactions, Time& reject_time) {
  TAVIK_ASSERT(!elements.empty(), "a waveform has at least one element");
  transactions.clear();
  for (std::size_t k = 0; k < elements.size(); ++k) {
    if (elements[k].delay < 0) return "negative delay in a waveform element";
    if (k > 0 && elements[k].delay <= elements[k - 1].delay)
      return "waveform delays are not strictly increasing";
    transactions.push_back({absolute(now, elements[k].delay), elements[k].value});
  }
  return reject_of(reject, elements[0].delay, reject_time);
}

std::string_view schedule_scalar_waveform(std::uint32_t driver_id, std::span<const WaveformElement> elements,
                                          Reject reject, Time now) {
  // Scratch reused by every waveform of this thread, so that scheduling allocates nothing once warm.
  thread_local std::vector<ScalarTransaction> transactions;
  Time reject_time = 0;
  std::string_view error = waveform_transactions(elements, reject, now, transactions, reject_time);
  if (!error.empty()) return error;
  api::schedule_waveform(driver_id, transactions, reject_time);
  return {};
}

std::string_view schedule_composite_waveform(std::span<const std::uint32_t> driver_ids,
                                             std::span<const Time> delays,
                                             std::span<const std::uint64_t> values, Reject reject, Time now) {
  TAVIK_ASSERT(!delays.empty(), "a waveform has at least one element");
  if (std::string_view error = check_delays(delays); !error.empty()) return error;
  TAVIK_ASSERT(values.size() == delays.size() * driver_ids.size(), "target and value lengths do not match");
  Time reject_time = 0;
  if (std::string_view error = reject_of(reject, delays[0], reject_time); !error.empty()) return error;
  thread_local std::vector<ScalarTransaction> transactions;
  transactions.resize(delays.size());
  for (std::size_t j = 0; j < driver_ids.size(); ++j) {
    for (std::size_t k = 0; k < delays.size(); ++k)
      transactions[k] = {absolute(now, delays[k]), values[k * driver_ids.size() + j]};
    api::schedule_waveform(driver_ids[j], transactions, reject_time);
  }
  return {};
}

}  // namespace runtime::processes
