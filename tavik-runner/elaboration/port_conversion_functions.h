// Conversions written around the formal of a port association whose result is not the formal's leaves as
// they are (`to_integer(q) => n`, `f(q) => b`, `integer(r) => n`): the signal update computes the driving
// values of the actual's elements from the formal's driving value through a function of its own.
#pragma once

#include "design/design.h"
#include "elaboration/environment.h"
#include "elaboration/port_leaves.h"

namespace elaboration {

// Connects the port's signal `object` of mode `mode` to the signal elements `actual` through the conversion
// `conversion` of the formal, built in `scope`.
util::Result<util::Unit, ElaborationError> connect_through_formal_conversion(
    Environment& environment, std::uint32_t scope, EntityRef port, design::SignalObjectId object,
    design::PortMode mode, EntityRef conversion, const NamedLeaves& actual);

}  // namespace elaboration
