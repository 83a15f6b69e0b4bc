// The architecture that binds an instance of an entity: the one the binding names, or the entity's default.
#pragma once

#include "ast-core/names.h"
#include "lowering/environment/node_store.h"
#include "runtime/module/run_errors.h"
#include "util/result.h"

namespace elaboration {

using ast_core::EntityRef;
using ast_core::LibraryId;
using ast_core::UnitId;
using runtime::module::ElaborationError;

// The architecture that a lookup by name found, passed through; none is the error
// `architecture "<architecture>" of entity "<entity>" not found`.
util::Result<UnitId, ElaborationError> architecture_or_error(UnitId found, names::Identifier architecture,
                                                             names::Identifier entity);

// The root of the architecture last recorded for the entity in the library. No architecture, or a last one
// that cannot be loaded, is the error `entity "<entity>" has no architecture`; earlier ones are never tried.
util::Result<EntityRef, ElaborationError> default_architecture(environment::NodeStore& store,
                                                               LibraryId library, names::Identifier entity);

}  // namespace elaboration
