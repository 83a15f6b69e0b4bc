// The tapes of direct nets, which the module does not store: each is rebuilt from its driver when the kernel
// runs it (at initialisation and when its signal is forced), as the drivers update their slots themselves.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "runtime/module/design_tables.h"

namespace runtime::module {

class Module;

inline constexpr std::size_t DIRECT_TAPE_LENGTH = 3;

// The tape of a direct net fed by driver `driver_id` onto slot `slot_id`: activity, driving value and
// effective value.
std::array<NetInstruction, DIRECT_TAPE_LENGTH> direct_tape(std::uint32_t slot_id, std::uint32_t driver_id);

// The number of instructions of the net's tape, stored or not.
inline std::size_t tape_length(const NetDescriptor& net) {
  return net.direct_driver != 0 ? DIRECT_TAPE_LENGTH : net.count;
}

// Gives back the stored tape of every net that a direct driver feeds, naming the driver in its descriptor.
// Answers the number of nets whose tape went.
std::uint64_t drop_direct_tapes(Module& module);

}  // namespace runtime::module
