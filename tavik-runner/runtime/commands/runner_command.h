// The hub's commands to a runner, decoded from their compact binary form (variable-length integers,
// variants by index, fields in order).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "util/result.h"

namespace runtime::commands {

struct UntilEnd {
  friend bool operator==(UntilEnd, UntilEnd) = default;
};
struct UntilTime {
  std::uint64_t deadline = 0;  // fs
  friend bool operator==(UntilTime, UntilTime) = default;
};
struct ForTime {
  std::uint64_t duration = 0;  // fs
  friend bool operator==(ForTime, ForTime) = default;
};
using Until = std::variant<UntilEnd, UntilTime, ForTime>;

// (signal ID, element index) pairs; the signal ID is never 0.
using SignalElements = std::vector<std::pair<std::uint32_t, std::uint32_t>>;

struct RunSimulation {
  Until until;
  friend bool operator==(const RunSimulation&, const RunSimulation&) = default;
};
struct PauseSimulation {
  friend bool operator==(PauseSimulation, PauseSimulation) = default;
};
struct StopSimulation {
  friend bool operator==(StopSimulation, StopSimulation) = default;
};
struct Subscribe {
  SignalElements pairs;
  friend bool operator==(const Subscribe&, const Subscribe&) = default;
};
struct Unsubscribe {
  SignalElements pairs;
  friend bool operator==(const Unsubscribe&, const Unsubscribe&) = default;
};

using RunnerCommand = std::variant<RunSimulation, PauseSimulation, StopSimulation, Subscribe, Unsubscribe>;

struct DecodeError {
  std::string message;
};

util::Result<RunnerCommand, DecodeError> decode_command(std::span<const std::uint8_t> bytes);

}  // namespace runtime::commands
