// Subtype indications: binding their type marks.
#pragma once

#include "vhdl/analyzer/context.h"

namespace vhdl_analyzer::declarations {

// Binds the type mark of a subtype indication (or a bare type mark) to the type it names; the entity
// or none. Reports a type mark that nothing declares (`undefined-name`), one that names no type
// (`not-a-type`) and an incomplete type outside an access type definition (`type-not-allowed`).
EntityRef analyze_subtype_indication(Context& context, NodeId node, bool in_access_definition = false);
// Reports (`type-not-allowed`) at a subtype indication or type mark of an index subtype or a discrete
// range the type it names (what analyze_subtype_indication answered) when that is no discrete type. A type
// not known here passes, but a generic type is never discrete.
void check_discrete_subtype(Context& context, NodeId node, EntityRef type);
// Whether a subtype indication or type mark is `T'BASE`, which is refused as a type mark.
bool is_base_attribute_mark(Context& context, NodeId node);

}  // namespace vhdl_analyzer::declarations
