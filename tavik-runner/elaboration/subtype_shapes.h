// Whether the subtype of a declared object is scalar, asked once per subtype rather than per object.
#pragma once

#include "elaboration/environment.h"
#include "lowering/layouts/internal_error.h"

namespace elaboration {

// Whether the subtype is scalar (or composite), as lowering::layouts::subtype_of_name tells; remembered
// without a generic substitution, which could change what the subtype denotes.
lowering::Internal<bool> is_scalar_subtype(Environment& environment, EntityRef subtype);

}  // namespace elaboration
