// The text of a simulation id and the name of a runner's server marker.
#include "runner/simulation_id.h"

#include <charconv>

namespace runner_protocol {

std::string simulation_id_text(std::uint64_t id) {
  char digits[16];
  auto end = std::to_chars(digits, digits + sizeof digits, id, 16).ptr;
  std::string text(digits, end);
  if (text.size() < 14) text.insert(0, 14 - text.size(), '0');
  return text;
}

std::string marker_name(std::uint16_t port, std::uint64_t id) {
  return std::to_string(port) + "-" + simulation_id_text(id) + ".server";
}

std::optional<MarkerName> parse_marker_name(std::string_view name) {
  constexpr std::string_view SUFFIX = ".server";
  if (!name.ends_with(SUFFIX)) return std::nullopt;
  name.remove_suffix(SUFFIX.size());
  std::size_t dash = name.find('-');
  if (dash == std::string_view::npos) return std::nullopt;
  std::string_view port_text = name.substr(0, dash);
  std::string_view id_text = name.substr(dash + 1);
  if (port_text.empty() || port_text.size() > 5 || port_text.front() == '0' || id_text.size() != 14)
    return std::nullopt;
  for (char c : port_text)
    if (c < '0' || c > '9') return std::nullopt;
  for (char c : id_text)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return std::nullopt;
  unsigned port = 0;
  std::uint64_t id = 0;
  std::from_chars(port_text.data(), port_text.data() + port_text.size(), port);
  std::from_chars(id_text.data(), id_text.data() + id_text.size(), id, 16);
  if (port > 65535 || id == 0 || id > MAX_SIMULATION_ID) return std::nullopt;
  return MarkerName{static_cast<std::uint16_t>(port), id};
}

}  // namespace runner_protocol
