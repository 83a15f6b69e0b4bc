// The implicit aliases that an alias of a type declares: the literals and predefined operations of the
// type's base type.
#pragma once

#include <utility>
#include <vector>

#include "vhdl/analyzer/context.h"

namespace vhdl_analyzer::declarations {

// The enumeration literals or physical units of a base type, in the order of its definition, then the
// predefined operations declared for it beside its declaration; empty for a type of the unit being
// analysed, whose declarative part is not stored yet.
std::vector<std::pair<Designator, EntityRef>> type_members(const Context& context, EntityRef base);

// Declares, after the alias declaration `alias`, an implicit alias of each literal and predefined
// operation of the base type that its aliased name denotes; nothing when that name denotes no type.
void declare_type_alias_members(Context& context, NodeId alias, NodeId aliased);

}  // namespace vhdl_analyzer::declarations
