// The copies that generic instantiation made: the node of the uninstantiated unit that a copy was made from.
#pragma once

#include "lowering/environment/node_store.h"

namespace environment {

// The node of the uninstantiated unit that the node is a copy of, or none for a node that is no copy.
EntityRef instance_origin(NodeStore& store, EntityRef node);

// The actual expression that an instantiation gives a constant generic of its copy (a generic of a
// subprogram instance); none for other nodes.
EntityRef instance_generic_actual(NodeStore& store, EntityRef generic);

}  // namespace environment
