// The expressions that an assignment target reads: its indexes and slice ranges, not the object itself.
#pragma once

#include <vector>

#include "lowering/environment/node_store.h"

namespace lowering::sensitivity {

using ast_core::EntityRef;

// Appends the reads inside a target name, following it towards its prefix: every index expression of an
// indexed name, the discrete range of a slice, through record element selections; the object at the root
// and any other name stop the walk (the element names of an aggregate target are static and read no signal).
void target_reads(environment::NodeStore& store, EntityRef target, std::vector<EntityRef>& reads);

}  // namespace lowering::sensitivity
