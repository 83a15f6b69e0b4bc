// Names that read signal parameters of a subprogram, which a caller's sensitivity replaces by its actuals.
#pragma once

#include <utility>
#include <vector>

#include "lowering/environment/node_store.h"

namespace lowering::sensitivity {

using ast_core::EntityRef;

// Follows a signal-valued attribute without parameter ('DELAYED, 'STABLE, 'QUIET, 'TRANSACTION) to the
// entity its prefix denotes, through nested attributes of that kind; stops at the first name that is no
// such attribute or whose prefix denotes nothing. The final reference and whether it differs from the name.
std::pair<EntityRef, bool> attribute_prefix(environment::NodeStore& store, EntityRef name);

// Whether a name (or an entity) denotes, aliases followed, an interface signal declared by a subprogram
// declaration or body.
bool is_subprogram_formal(environment::NodeStore& store, EntityRef name);

// Removes, in place and keeping the order, the names that denote a signal parameter of a subprogram
// (directly, through a record element, index or slice, or through a signal-valued attribute).
void drop_formals(environment::NodeStore& store, std::vector<EntityRef>& names);

}  // namespace lowering::sensitivity
