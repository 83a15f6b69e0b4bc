// The test for a package declaration that is only a template for instances.
#pragma once

#include "lowering/environment/node_store.h"

namespace environment {

// Whether the node is a package declaration with generics and without a generic map, which elaboration
// never elaborates itself (its instances are copies). False for other nodes and for a node that cannot be
// read.
bool is_uninstantiated_package(NodeStore& store, EntityRef node);

}  // namespace environment
