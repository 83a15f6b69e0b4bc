// The end of elaboration: the design passes turn the elaborated signals, drivers and processes into the
// nets, slots and watchers that the kernel runs.
#pragma once

#include "elaboration/environment.h"

namespace elaboration {

util::Result<util::Unit, ElaborationError> finish(Environment& environment);

}  // namespace elaboration
