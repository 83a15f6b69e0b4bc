// Implicit signals: the signals that the attributes 'STABLE, 'QUIET, 'TRANSACTION and 'DELAYED of a static
// signal name denote, created once per prefix leaves, parameter and kind, with the drivers the kernel
// updates them through, and each attribute name bound to its signal in the instance's signal table.
#pragma once

#include <cstdint>
#include <optional>

#include "elaboration/environment.h"

namespace elaboration {

// Elaborates the implicit signals that the attribute names inside the node (a statement, a declaration, an
// association element) denote in the instance scope, each after those inside its prefix and parameter. A
// prefix that names no signal elaboration knows is left to the code that reads it.
util::Result<util::Unit, ElaborationError> elaborate_implicit_signals(Environment& environment,
                                                                      std::uint32_t scope, EntityRef node);

// The attribute name of the implicit signal that an alias declaration denotes; unset for any other entity.
EntityRef aliased_implicit_signal(environment::NodeStore& store, EntityRef alias);

// Elaborates the implicit signal that the attribute name denotes. A prefix whose external name waits for its
// object reserves the name's entry in the signal table; `reserved` fills that entry once it is bound.
util::Result<util::Unit, ElaborationError> elaborate_implicit_signal(Environment& environment,
                                                                     std::uint32_t scope, EntityRef attribute,
                                                                     std::optional<std::uint32_t> reserved);

// Elaborates the implicit signal of an external name bound just now into the entry reserved for it, and
// binds the alias that waited for it.
util::Result<util::Unit, ElaborationError> elaborate_late_implicit(Environment& environment,
                                                                   const LateImplicit& implicit);

}  // namespace elaboration
