// Guarded signals: signals of kind `bus` or `register` and the disconnection specifications that give the
// delay after which a guarded assignment disconnects their drivers.
#pragma once

#include <cstdint>
#include <vector>

#include "lowering/environment/node_store.h"

namespace lowering::signals {

using ast_core::EntityRef;

enum class GuardedKind : std::uint8_t { None, Register, Bus };

// The signal kind of a signal declaration or signal port (a port of kind `bus`); None for other objects.
GuardedKind guarded_kind(environment::NodeStore& store, EntityRef declaration);

// The time expression of the disconnection specification that applies to the guarded signal: one that
// names it, else one for `others` or `all` of its type mark in its declarative part (for a port, else in
// the architecture of STATEMENT, the guarded assignment); unset when none does.
EntityRef disconnection_time(environment::NodeStore& store, EntityRef declaration, EntityRef statement);

// A disconnection specification that names a subelement of a guarded signal (`v(1)`, `r.f`): the name and
// its time expression.
struct ElementDisconnection {
  EntityRef name;
  EntityRef time;
};

// The disconnection specifications naming subelements of the guarded signal, in the declarative parts
// that disconnection_time searches, in source order.
std::vector<ElementDisconnection> element_disconnections(environment::NodeStore& store, EntityRef declaration,
                                                         EntityRef statement);

}  // namespace lowering::signals
