// The resolution of resolved scalar signals once every driver exists: a wrapper per resolution function,
// subtype and instance scope, and the wrapper of each element with sources in the design's table.
#pragma once

#include "elaboration/environment.h"

namespace elaboration {

util::Result<util::Unit, ElaborationError> resolve_scalar_signals(Environment& environment);

}  // namespace elaboration
