// Shared variables of an instance or of a package: a protected object's block or a scalar's word on the
// read-write heap, entered in the instance's variable table, or in the global one (`global`) for a library
// package, whose variables every instance reaches.
#pragma once

#include "elaboration/environment.h"

namespace elaboration {

util::Result<util::Unit, ElaborationError> elaborate_shared_variable(Environment& environment,
                                                                     EntityRef declaration,
                                                                     std::uint32_t scope, bool global);

}  // namespace elaboration
