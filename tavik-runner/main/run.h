// The run driver: one run from the analysed libraries through elaboration into the kernel, plainly to its
// end or under a client, and the exit status of the run.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <variant>

#include "adapter/runtime.h"
#include "config/command_line.h"

namespace main_runner {

// A failure that is neither the design's nor the user's: logged as "error in tavik-runner", status 120.
struct RunError {
  std::string message;
};

std::variant<std::uint32_t, RunError> run(const config::CliConfig& config, adapter::AsyncRuntime& runtime,
                                          std::chrono::system_clock::time_point start_time);

}  // namespace main_runner
