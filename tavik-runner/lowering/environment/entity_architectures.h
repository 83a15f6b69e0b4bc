// The architectures that the library session records for an entity of a library.
#pragma once

#include <vector>

#include "ast-core/names.h"
#include "lowering/environment/node_store.h"

namespace environment {

using ast_core::LibraryId;

// The architecture units of the entity named `entity` in the library, in the order the session analysed
// them; those that no longer hold their name (replaced or removed since) are left out. Empty when the
// library or the entity is unknown.
std::vector<UnitId> entity_architectures(const NodeStore& store, LibraryId library, names::Identifier entity);

}  // namespace environment
