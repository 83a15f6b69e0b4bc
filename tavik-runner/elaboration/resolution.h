// The resolution of resolved signals once every driver exists: a wrapper per resolution function, leaf
// subtype and instance scope, and the wrapper of each resolved leaf with sources in the design's table; a
// joined group with its own wrapper for each composite part resolved as a whole that has sources.
#pragma once

#include "elaboration/environment.h"

namespace elaboration {

util::Result<util::Unit, ElaborationError> resolve_signals(Environment& environment);

}  // namespace elaboration
