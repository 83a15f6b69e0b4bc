// The leaves of a net that each take one driver's value and lead its tape: the tape starts with the activity
// of each, then the driving value of each, then the effective value of each, in one order, so that the update
// may run the three steps of each leaf together (no step of one leaf reads what another's writes) and pass by
// the leaves whose driver did not mature.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "runtime/module/design_tables.h"

namespace runtime::signals {

// The number of such leaves leading the tape of a net: 0 when its tape does not start so.
std::uint32_t count_one_driver_leaves(std::span<const module::NetInstruction> tape);

// The count of each net, by net index; empty when no net has any.
std::vector<std::uint32_t> one_driver_leaves(std::span<const module::NetDescriptor> nets);

}  // namespace runtime::signals
