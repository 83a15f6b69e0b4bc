// The tapes of direct nets, rebuilt from their drivers.
#include "runtime/module/direct_tapes.h"

#include "runtime/module/ids.h"
#include "runtime/module/module.h"
#include "util/fatal.h"

namespace runtime::module {

std::array<NetInstruction, DIRECT_TAPE_LENGTH> direct_tape(std::uint32_t slot_id, std::uint32_t driver_id) {
  return {net::SetActiveIf{slot_id, {ActivitySource{ActivitySource::Kind::Driver, driver_id}}},
          net::SetDrivingFromDriver{slot_id, driver_id}, net::SetEffectiveFromDriving{slot_id}};
}

std::uint32_t direct_form_driver(std::span<const NetInstruction> tape) {
  if (tape.size() != DIRECT_TAPE_LENGTH) return 0;
  const auto* active = std::get_if<net::SetActiveIf>(&tape[0]);
  const auto* driving = std::get_if<net::SetDrivingFromDriver>(&tape[1]);
  const auto* effective = std::get_if<net::SetEffectiveFromDriving>(&tape[2]);
  if (active == nullptr || driving == nullptr || effective == nullptr) return 0;
  if (active->sources.size() != 1 || active->sources.front().kind != ActivitySource::Kind::Driver) return 0;
  std::uint32_t driver_id = active->sources.front().id;
  std::uint32_t slot_id = active->target_id;
  if (driving->target_id != slot_id || driving->driver_id != driver_id || effective->target_id != slot_id)
    return 0;
  return driver_id;
}

std::span<const NetInstruction> tape_of(const Module& module, const NetDescriptor& net,
                                        std::array<NetInstruction, DIRECT_TAPE_LENGTH>& room) {
  if (net.direct_driver == 0) return net.instructions();
  std::size_t d = index_of(net.direct_driver);
  TAVIK_ASSERT(d < module.drivers.size(), "a net without a stored tape names a driver of the design");
  std::uint32_t slot_id = module.drivers[d].signal_id;
  // A room that holds a direct tape already takes the new ids in place: a pass over all nets rebuilds many.
  auto* active = std::get_if<net::SetActiveIf>(&room[0]);
  auto* driving = std::get_if<net::SetDrivingFromDriver>(&room[1]);
  auto* effective = std::get_if<net::SetEffectiveFromDriving>(&room[2]);
  if (active == nullptr || driving == nullptr || effective == nullptr || active->sources.size() != 1) {
    room = direct_tape(slot_id, net.direct_driver);
    return room;
  }
  active->target_id = slot_id;
  active->sources[0] = ActivitySource{ActivitySource::Kind::Driver, net.direct_driver};
  *driving = net::SetDrivingFromDriver{slot_id, net.direct_driver};
  *effective = net::SetEffectiveFromDriving{slot_id};
  return room;
}

std::uint64_t drop_direct_tapes(Module& module) {
  std::uint64_t direct = 0;
  bool stored = false;
  for (std::size_t d = 0; d < module.drivers.size(); ++d) {
    const DriverDescriptor& driver = module.drivers[d];
    if (!driver.direct) continue;
    std::size_t n = index_of(driver.net_id);
    TAVIK_ASSERT(n < module.nets.size(), "a direct driver names its net");
    NetDescriptor& net = module.nets[n];
    TAVIK_ASSERT(driver.direct->signal_id == driver.signal_id, "a direct driver updates the slot it drives");
    ++direct;
    if (net.count == 0 && net.direct_driver == id_of(d)) continue;  // stored none since it was built
    TAVIK_ASSERT(net.direct_driver == 0, "a direct net has one driver");
    TAVIK_ASSERT(direct_form_driver(net.instructions()) == id_of(d),
                 "a direct net's tape is the one rebuilt from its driver");
    net.direct_driver = id_of(d);
    stored = true;
  }
  if (stored)
    module.tapes.drop(module.nets, [&](std::size_t n) { return module.nets[n].direct_driver != 0; });
  return direct;
}

void restore_unconfirmed_tapes(Module& module) {
  auto unconfirmed = [&](const NetDescriptor& net) {
    return net.direct_driver != 0 && !module.drivers[index_of(net.direct_driver)].direct;
  };
  bool any = false;
  for (const NetDescriptor& net : module.nets) any = any || unconfirmed(net);
  if (!any) return;
  TapeStore store;
  for (NetDescriptor& net : module.nets) {
    std::span<NetInstruction> stored = net.instructions();
    net.tape = nullptr;
    net.count = 0;
    if (unconfirmed(net)) {
      auto rebuilt = direct_tape(module.drivers[index_of(net.direct_driver)].signal_id, net.direct_driver);
      net.direct_driver = 0;
      store.place(net, rebuilt);
    } else {
      store.place(net, stored);
    }
  }
  module.tapes = std::move(store);
}

}  // namespace runtime::module
