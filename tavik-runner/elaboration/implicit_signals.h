// Implicit signals: the signals that the attributes 'STABLE, 'QUIET, 'TRANSACTION and 'DELAYED of a static
// signal name denote, created once per prefix leaves, parameter and kind, with the drivers the kernel
// updates them through, and each attribute name bound to its signal in the instance's signal table.
#pragma once

#include <cstdint>

#include "elaboration/environment.h"

namespace elaboration {

// Elaborates the implicit signals that the attribute names inside the node (a statement, a declaration, an
// association element) denote in the instance scope, each after those inside its prefix and parameter. A
// prefix that names no signal elaboration knows is left to the code that reads it.
util::Result<util::Unit, ElaborationError> elaborate_implicit_signals(Environment& environment,
                                                                      std::uint32_t scope, EntityRef node);

}  // namespace elaboration
