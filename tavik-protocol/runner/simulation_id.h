// The text of a simulation id and the name of a runner's server marker, which carries its port and id.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace runner_protocol {

// Simulation ids lie in 1 to 2^53 - 1, so a JSON number carries them exactly.
inline constexpr std::uint64_t MAX_SIMULATION_ID = (std::uint64_t{1} << 53) - 1;

// Lower-case hexadecimal, padded with zeros to at least 14 digits: 0x1F3A gives "00000000001f3a".
std::string simulation_id_text(std::uint64_t id);

struct MarkerName {
  std::uint16_t port = 0;
  std::uint64_t id = 0;
  friend bool operator==(const MarkerName&, const MarkerName&) = default;
};

// "<port>-<id text>.server": port 50123 and id 0x1F3A give "50123-00000000001f3a.server".
std::string marker_name(std::uint16_t port, std::uint64_t id);
// The port and id of a marker's file name: a decimal port from 1 to 65535 without leading zeros, "-",
// exactly 14 lower-case hexadecimal digits of an id from 1 to 2^53 - 1, ".server"; none otherwise.
std::optional<MarkerName> parse_marker_name(std::string_view name);

}  // namespace runner_protocol
