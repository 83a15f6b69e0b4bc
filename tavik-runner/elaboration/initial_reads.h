// The values that the signals an expression reads have before simulation starts, for an evaluation at
// elaboration that needs what the expression's value looks like, such as the bounds of an unconstrained port.
#pragma once

#include <cstdint>
#include <vector>

#include "elaboration/environment.h"
#include "elaboration/function0/evaluation.h"

namespace elaboration {

// Which initial value a port gives: its own (its default), or the value it starts simulation with, which
// an in port takes from its actual.
enum class PortStarts : std::uint8_t { Own, Actual };

// Each signal that `expression` reads in `scope`, bound to its initial value: a scalar word, or a
// composite value placed on the read-only heap. With `PortStarts::Actual` an in port whose actual is an
// expression or a conversion, whose value only initialisation computes, is refused.
util::Result<std::vector<function0::KnownValue>, ElaborationError> initial_signal_values(
    Environment& environment, std::uint32_t scope, EntityRef expression, PortStarts ports = PortStarts::Own);

}  // namespace elaboration
