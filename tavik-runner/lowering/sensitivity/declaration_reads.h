// The names that declarative items read when they are elaborated.
#pragma once

#include <vector>

#include "lowering/environment/node_store.h"

namespace lowering::sensitivity {

using ast_core::EntityRef;

// The names a declaration reads: nothing for subprograms (declarations, bodies, instantiations), protected
// type bodies, aliases, groups and use clauses, and for packages that stand for an instance; the reads of
// the items of other packages and package bodies, in order; for any other declaration the names of objects
// inside it (expression_names).
std::vector<EntityRef> declaration_reads(environment::NodeStore& store, EntityRef declaration);

}  // namespace lowering::sensitivity
