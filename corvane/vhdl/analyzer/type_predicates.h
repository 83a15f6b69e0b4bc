// Yes/no questions about types that declaration checks, conversions and case statements ask.
#pragma once

#include "vhdl/analyzer/context.h"

namespace vhdl_analyzer {

// Whether a value of one type may be converted to the other: the same base type, numeric types, or arrays
// of equal dimensionality whose element types are closely related.
bool closely_related(const Context& context, EntityRef a, EntityRef b);
// Whether the type is, or contains through array and record elements, an access type.
bool contains_access_type(const Context& context, EntityRef type, int depth);
// Whether values of the type may be stored in a file: no access, file or protected type, no array of more
// than one dimension, no access type inside, no generic type. Other types not known here pass.
bool is_file_element_type(const Context& context, EntityRef type);
// Whether a constraint node constrains an array or a record (an index or record constraint).
bool is_constraint_of_composite(const Context& context, EntityRef constraint);
// Whether an array or record subtype carries a constraint somewhere on its subtype chain.
bool is_constrained_composite(const Context& context, EntityRef subtype);
// Whether every scalar subelement of the subtype is resolved, by the resolution indication given (unit 0
// for none) or by those on the subtype chain.
bool is_resolved_subtype(const Context& context, EntityRef resolution, EntityRef subtype, int depth);
// Whether an array or record subtype is resolved as a whole: a resolution function, not an element
// resolution, stands on its subtype chain.
bool is_resolved_composite(const Context& context, EntityRef subtype);
// Whether the base type is an enumeration type with at least one character literal (string literals
// may be of arrays of it).
bool is_character_type(const Context& context, EntityRef type);
// Whether the base type is an enumeration type whose literals are all character literals.
bool is_character_enumeration(const Context& context, EntityRef type);

}  // namespace vhdl_analyzer
