// The leaves of a net that each take one driver's value and lead its tape.
#include "runtime/signals/one_driver_leaves.h"

#include <variant>

namespace runtime::signals {

namespace net = module::net;

std::uint32_t count_one_driver_leaves(std::span<const module::NetInstruction> tape) {
  std::size_t leaves = 0;
  for (; leaves < tape.size(); ++leaves) {
    const auto* activity = std::get_if<net::SetActiveIf>(&tape[leaves]);
    if (activity == nullptr || activity->sources.size() != 1 ||
        activity->sources[0].kind != module::ActivitySource::Kind::Driver)
      break;
  }
  if (leaves == 0 || tape.size() < 3 * leaves) return 0;
  for (std::size_t k = 0; k < leaves; ++k) {
    const auto& activity = std::get<net::SetActiveIf>(tape[k]);
    const auto* driving = std::get_if<net::SetDrivingFromDriver>(&tape[leaves + k]);
    const auto* effective = std::get_if<net::SetEffectiveFromDriving>(&tape[2 * leaves + k]);
    if (driving == nullptr || effective == nullptr || driving->target_id != activity.target_id ||
        driving->driver_id != activity.sources[0].id || effective->target_id != activity.target_id)
      return 0;
  }
  return static_cast<std::uint32_t>(leaves);
}

std::vector<std::uint32_t> one_driver_leaves(std::span<const module::NetDescriptor> nets) {
  std::vector<std::uint32_t> counts;
  for (std::size_t n = 0; n < nets.size(); ++n) {
    std::uint32_t count = count_one_driver_leaves(nets[n].instructions());
    if (count == 0) continue;
    if (counts.empty()) counts.resize(nets.size());
    counts[n] = count;
  }
  return counts;
}

}  // namespace runtime::signals
