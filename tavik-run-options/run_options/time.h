// Simulation times as text: "5 ns" read into femtoseconds, femtoseconds written as "5000000 fs".
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "util/result.h"

namespace run_options {

struct TimeError {
  std::string message;
  std::optional<std::string> reason;

  // The message, then ": " and the reason when there is one.
  std::string render() const;
};

// A count of femtoseconds, at most 2^63 - 1.
util::Result<std::uint64_t, TimeError> parse_time(std::string_view text);
std::string time_text(std::uint64_t femtoseconds);

}  // namespace run_options
