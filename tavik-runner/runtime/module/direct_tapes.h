// The tapes of direct nets, which the module does not store: each is rebuilt from its driver when the kernel
// runs it (at initialisation and when its signal is forced), as the drivers update their slots themselves.
// While the design passes run, a net whose tape has the direct form stores none either, naming its one
// driver, until the direct-nets pass confirms it or its tape is stored again.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "runtime/module/design_tables.h"

namespace runtime::module {

class Module;

inline constexpr std::size_t DIRECT_TAPE_LENGTH = 3;

// The tape of a direct net fed by driver `driver_id` onto slot `slot_id`: activity, driving value and
// effective value.
std::array<NetInstruction, DIRECT_TAPE_LENGTH> direct_tape(std::uint32_t slot_id, std::uint32_t driver_id);

// The driver ID of a tape that `direct_tape` rebuilds from that driver onto the slot its driver drives; 0
// for any other tape.
std::uint32_t direct_form_driver(std::span<const NetInstruction> tape);

// The number of instructions of the net's tape, stored or not.
inline std::size_t tape_length(const NetDescriptor& net) {
  return net.direct_driver != 0 ? DIRECT_TAPE_LENGTH : net.count;
}

// The net's tape: the stored one, or the one rebuilt from its driver into `room`.
std::span<const NetInstruction> tape_of(const Module& module, const NetDescriptor& net,
                                        std::array<NetInstruction, DIRECT_TAPE_LENGTH>& room);

// Gives back the stored tape of every net that a direct driver feeds, naming the driver in its descriptor.
// Answers the number of nets that are direct.
std::uint64_t drop_direct_tapes(Module& module);

// Stores again the tape of every net that names a driver that is not direct, in net order as the store keeps
// them.
void restore_unconfirmed_tapes(Module& module);

}  // namespace runtime::module
