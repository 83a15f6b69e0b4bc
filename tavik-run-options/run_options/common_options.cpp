// The options that `tavik analyze` and `tavik run` share, and their check.
#include "run_options/common_options.h"

#include <array>

#include "session/library_name.h"
#include "util/fatal.h"

namespace run_options {

util::Status<std::string> CommonOptions::check() const {
  if (work) {
    if (auto name = names::parse_library_name(*work); !name) return util::Err(std::move(name).error());
  }
  if (std_version && *std_version != "08")
    return util::Err("`--std=" + *std_version +
                     "` is not supported: tavik analyzes VHDL-2008 only (`--std=08`)");
  for (const std::string& feature : features) {
    if (feature != "relaxed" && feature != "relaxed-rules" && feature != "synopsys")
      return util::Err("the option `-f" + feature + "` is not supported");
  }
  if (!warnings.empty()) return util::Err("the option `-W" + warnings.front() + "` is not supported");
  return util::Unit{};
}

bool CommonOptions::is_relaxed() const {
  if (relaxed) return true;
  for (const std::string& feature : features)
    if (feature == "relaxed" || feature == "relaxed-rules") return true;
  return false;
}

util::Result<SimulationId, std::string> SimulationId::try_from_u64(std::uint64_t value) {
  constexpr std::uint64_t MAX = 9007199254740991;
  if (value == 0 || value > MAX)
    return util::Err("simulation instance id " + std::to_string(value) +
                     " is not in range 1..=" + std::to_string(MAX));
  return SimulationId(value);
}

std::string SignalElementId::fmt_debug() const {
  return "SignalElementId(" + std::to_string(signal) + "[" + std::to_string(element) + "])";
}

std::string_view logic_code_char(std::uint8_t code) {
  static constexpr std::array<std::string_view, 9> CHARS{"U", "X", "0", "1", "Z", "W", "L", "H", "-"};
  TAVIK_ASSERT(code < CHARS.size(), "a logic code is one of the nine std_ulogic values");
  return CHARS[code];
}

}  // namespace run_options
