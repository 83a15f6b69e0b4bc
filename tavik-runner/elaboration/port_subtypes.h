// The subtype check of a port associated with signal elements as they are: the values that flow through the
// association must fit the subtype of the side they enter, for every leaf.
#pragma once

#include <cstdint>
#include <span>

#include "design/design.h"
#include "elaboration/environment.h"

namespace elaboration {

// Checks the leaf layouts `formal` of the port `port`, of mode `mode`, against the leaf layouts `actual` of
// what it is associated with: an in port's subtype must contain its actual's, an out or buffer port's actual
// must contain the port's, an inout port needs both. Leaves of unknown layout (0), or lists of different
// lengths, are not checked. The error is located at `at`, in `scope`.
util::Result<util::Unit, ElaborationError> check_port_subtypes(Environment& environment, std::uint32_t scope,
                                                               EntityRef port, EntityRef at,
                                                               design::PortMode mode,
                                                               std::span<const std::uint64_t> formal,
                                                               std::span<const std::uint64_t> actual);

}  // namespace elaboration
