// Checks that an alias declaration may denote what its aliased name names.
#pragma once

#include "vhdl/analyzer/context.h"

namespace vhdl_analyzer::declarations {

// Whether the aliased name is a type mark applied to arguments (a conversion, or a constrained subtype
// written as a name): it denotes no object whatever the arguments. Binds the type mark.
bool is_applied_type_mark(Context& context, NodeId name);

// Reports `invalid-alias` for an alias of a value, of a label or loop parameter, of a subprogram or
// literal without signature, a signature on an object or non-subprogram, a subtype indication on a
// nonobject, and a character or operator designator that does not fit the entity; `type-mismatch` for
// a subtype indication of another base type than the object, element, slice or record element named.
// `bound` is the single entity that lookup found for an aliased name made of names only (none
// otherwise); cases that depend on what a signature selects are left alone.
void check_alias(Context& context, NodeId alias, bool lookup_name, EntityRef bound);

}  // namespace vhdl_analyzer::declarations
