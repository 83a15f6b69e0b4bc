// The options that `tavik analyze` and `tavik run` share, and their check.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "util/result.h"

namespace run_options {

struct CommonOptions {
  std::optional<std::string> std_version;
  std::optional<std::string> work;
  std::optional<std::string> workdir;
  std::vector<std::string> library_paths;
  bool relaxed = false;
  std::vector<std::string> features;
  std::vector<std::string> warnings;

  // The first refused option as a complete message, or nothing.
  util::Status<std::string> check() const;
  // `--relaxed`, or a feature flag `relaxed` or `relaxed-rules`.
  bool is_relaxed() const;
};

// The id of one simulation: 1 to 2^53 - 1.
class SimulationId {
 public:
  static util::Result<SimulationId, std::string> try_from_u64(std::uint64_t value);
  std::uint64_t value() const { return value_; }

 private:
  explicit SimulationId(std::uint64_t value) : value_(value) {}
  std::uint64_t value_;
};

// One element of a recorded signal, in its debug form "SignalElementId(12[3])".
struct SignalElementId {
  std::uint32_t signal;
  std::uint32_t element;
  std::string fmt_debug() const;
};

// "U", "X", "0", "1", "Z", "W", "L", "H" or "-" for the codes 0 to 8 of std_ulogic.
std::string_view logic_code_char(std::uint8_t code);

}  // namespace run_options
