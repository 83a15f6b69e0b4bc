// The command line of `tavik-runner`: one command, `run`, whose one argument is the run options as a JSON
// object.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "run_options/config.h"

namespace config {

struct CliConfig {
  run_options::RunConfig run;
  // The resolved pass switches, in pass-table order (0 off, 1 on).
  std::array<std::uint8_t, 9> pass_switches{};
};

// Help, version or an error: what to print and the exit status.
struct ParseExit {
  int status = 0;
  std::string out;
  std::string err;
};

// "tavik-runner 1.0.0", then the archive format and the run-options format that this build reads.
std::string version_text();

// `arguments` holds the program name first.
std::variant<CliConfig, ParseExit> parse_command_line(const std::vector<std::string>& arguments);

}  // namespace config
