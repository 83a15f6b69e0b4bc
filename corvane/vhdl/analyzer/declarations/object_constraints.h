// Whether subtypes are constrained: the subtype of a signal or variable that surely leaves an index range
// or an element unconstrained, and a type mark that already fixes the index ranges.
#pragma once

#include "vhdl/analyzer/context.h"

namespace vhdl_analyzer::declarations {

// True only when the subtype is certainly not fully constrained: an array without an index constraint,
// an array whose element subtype is surely unconstrained, or a record with such an element that no record
// constraint on its subtype chain names other than with `(open)`, or with a record element that one record
// constraint names but whose own such element it leaves open. Generic types, attributes and anything not
// followed to a definition answer false.
bool surely_unconstrained(const Context& context, EntityRef subtype, int depth);

// True only when the array subtype surely has no index constraint anywhere on its subtype chain, as an
// unbounded array type or a subtype or alias of one without constraint.
bool surely_index_unconstrained(const Context& context, EntityRef subtype);

// Whether the subtype that a type mark names (or, for an access type, the subtype it designates) has
// its index ranges constrained; `open` and element-only constraints leave them free.
bool has_index_constraint(const Context& context, EntityRef subtype);

}  // namespace vhdl_analyzer::declarations
