// The implicit aliases that an alias of a type declares: the literals and predefined operations of the
// type's base type.
#pragma once

#include "vhdl/analyzer/context.h"

namespace vhdl_analyzer::declarations {

// Declares, after the alias declaration `alias`, an implicit alias of each literal and predefined
// operation of the base type that its aliased name denotes; nothing when that name denotes no type.
void declare_type_alias_members(Context& context, NodeId alias, NodeId aliased);

}  // namespace vhdl_analyzer::declarations
