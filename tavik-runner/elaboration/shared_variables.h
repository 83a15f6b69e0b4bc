// Shared variables of an instance: a protected object's block or a scalar's word on the read-write heap,
// entered in the instance's variable table.
#pragma once

#include "elaboration/environment.h"

namespace elaboration {

util::Result<util::Unit, ElaborationError> elaborate_shared_variable(Environment& environment,
                                                                     EntityRef declaration,
                                                                     std::uint32_t scope);

}  // namespace elaboration
