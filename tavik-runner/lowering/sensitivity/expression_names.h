// The names of objects that an expression, or any other node, reads.
#pragma once

#include <vector>

#include "lowering/environment/node_store.h"

namespace lowering::sensitivity {

using ast_core::EntityRef;

// Appends every name inside the node that denotes an object, each once (by unit and node, also against
// what the list held before), and for each such name the names read inside it: its index expressions and
// slice ranges (target_reads) and the parameter of a signal-valued attribute. Nodes that are no such name
// are walked through their children. A name denotes an object when its root is one (an indexed, sliced or
// selected object, an object alias), when it is an external name, or when it is a signal-valued attribute
// ('DELAYED, 'STABLE, 'QUIET, 'TRANSACTION) of an object. The walk keeps its own work list.
void expression_names(environment::NodeStore& store, EntityRef node, std::vector<EntityRef>& list);

}  // namespace lowering::sensitivity
