// Direct nets: a tape of exactly activity, driving and effective value from one driver onto one slot.
#include "design/direct_nets.h"

#include "runtime/module/direct_tapes.h"

namespace design::nets {

namespace net = runtime::module::net;
using runtime::module::ActivitySource;
using runtime::module::Unchanged;

std::uint64_t direct_nets(Design& design, const DesignPassResults& results, Counters* counters) {
  TAVIK_ASSERT(results.classes.has_value(), "pin-elements runs before the passes that read the classes");
  const ElementClasses& classes = *results.classes;
  auto& module = *design.module;
  std::size_t net_count = module.nets.size();
  std::vector<std::uint32_t> slots_of(net_count, 0);
  std::vector<std::uint32_t> drivers_of(net_count, 0);
  for (SignalId representative : classes.class_representatives) {
    NetId net = design.element(representative).net;
    if (net != 0 && index_of(net) < net_count) ++slots_of[index_of(net)];
  }
  for (const auto& driver : module.drivers)
    if (driver.net_id != 0 && index_of(driver.net_id) < net_count) ++drivers_of[index_of(driver.net_id)];

  std::uint64_t direct = 0;
  std::uint64_t observed_count = 0;
  std::uint64_t delayed = 0;
  std::array<runtime::module::NetInstruction, runtime::module::DIRECT_TAPE_LENGTH> room;
  for (std::size_t n = 0; n < net_count; ++n) {
    auto tape = runtime::module::tape_of(module, module.nets[n], room);
    if (tape.size() != 3 || slots_of[n] != 1 || drivers_of[n] != 1) continue;
    const auto* active = std::get_if<net::SetActiveIf>(&tape[0]);
    const auto* driving = std::get_if<net::SetDrivingFromDriver>(&tape[1]);
    const auto* effective = std::get_if<net::SetEffectiveFromDriving>(&tape[2]);
    if (active == nullptr || driving == nullptr || effective == nullptr) continue;
    if (active->sources.size() != 1 || active->sources.front().kind != ActivitySource::Kind::Driver) continue;
    SignalId slot = active->target_id;
    DriverId driver_id = active->sources.front().id;
    if (driving->target_id != slot || driving->driver_id != driver_id || effective->target_id != slot)
      continue;
    if (classes.pinned[index_of(classes.class_representatives[index_of(slot)])]) continue;
    const Unchanged& unchanged = module.nets[n].unchanged;
    TAVIK_ASSERT(unchanged.kind != Unchanged::Kind::Tape, "internal error: entered unreachable code");
    bool observed = unchanged.kind == Unchanged::Kind::ActivityPrefix;
    auto& driver = module.drivers[index_of(driver_id)];
    driver.direct = runtime::module::DirectTarget{slot, observed, observed ? false : driver.zero_delay};
    ++direct;
    if (observed) ++observed_count;
    if (!observed && !driver.zero_delay) ++delayed;
  }
  count(counters, "direct", direct);
  count(counters, "direct-observed", observed_count);
  count(counters, "direct-delayed", delayed);
  return direct;
}

}  // namespace design::nets
