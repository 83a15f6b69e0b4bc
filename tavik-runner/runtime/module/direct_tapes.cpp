// The tapes of direct nets, rebuilt from their drivers.
#include "runtime/module/direct_tapes.h"

#include <vector>

#include "runtime/module/ids.h"
#include "runtime/module/module.h"
#include "util/fatal.h"

namespace runtime::module {

namespace {

// Whether the stored tape is the one `direct_tape` rebuilds.
bool is_direct_tape(std::span<const NetInstruction> tape, std::uint32_t slot_id, std::uint32_t driver_id) {
  if (tape.size() != DIRECT_TAPE_LENGTH) return false;
  const auto* active = std::get_if<net::SetActiveIf>(&tape[0]);
  const auto* driving = std::get_if<net::SetDrivingFromDriver>(&tape[1]);
  const auto* effective = std::get_if<net::SetEffectiveFromDriving>(&tape[2]);
  return active != nullptr && driving != nullptr && effective != nullptr && active->target_id == slot_id &&
         active->sources.size() == 1 && active->sources.front().kind == ActivitySource::Kind::Driver &&
         active->sources.front().id == driver_id && driving->target_id == slot_id &&
         driving->driver_id == driver_id && effective->target_id == slot_id;
}

}  // namespace

std::array<NetInstruction, DIRECT_TAPE_LENGTH> direct_tape(std::uint32_t slot_id, std::uint32_t driver_id) {
  return {net::SetActiveIf{slot_id, {ActivitySource{ActivitySource::Kind::Driver, driver_id}}},
          net::SetDrivingFromDriver{slot_id, driver_id}, net::SetEffectiveFromDriving{slot_id}};
}

std::uint64_t drop_direct_tapes(Module& module) {
  std::uint64_t dropped = 0;
  for (std::size_t d = 0; d < module.drivers.size(); ++d) {
    const DriverDescriptor& driver = module.drivers[d];
    if (!driver.direct) continue;
    std::size_t n = index_of(driver.net_id);
    TAVIK_ASSERT(n < module.nets.size(), "a direct driver names its net");
    NetDescriptor& net = module.nets[n];
    TAVIK_ASSERT(net.direct_driver == 0, "a direct net has one driver");
    TAVIK_ASSERT(is_direct_tape(net.instructions(), driver.direct->signal_id, id_of(d)),
                 "a direct net's tape is the one rebuilt from its driver");
    net.direct_driver = id_of(d);
    ++dropped;
  }
  if (dropped != 0)
    module.tapes.drop(module.nets, [&](std::size_t n) { return module.nets[n].direct_driver != 0; });
  return dropped;
}

}  // namespace runtime::module
