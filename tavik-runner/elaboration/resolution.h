// The resolution of resolved signals once every driver exists: a wrapper per resolution function, leaf
// subtype and instance scope, and the wrapper of each resolved leaf with sources in the design's table.
#pragma once

#include "elaboration/environment.h"

namespace elaboration {

util::Result<util::Unit, ElaborationError> resolve_scalar_signals(Environment& environment);

}  // namespace elaboration
