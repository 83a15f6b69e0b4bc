// The elaboration of the root design entity: its generics and ports, its declarations and its statements,
// with a scope of its own whose path is ":<entity>:".
#pragma once

#include "elaboration/environment.h"
#include "elaboration/top.h"

namespace elaboration {

util::Result<util::Unit, ElaborationError> elaborate_root(Environment& environment, const TopUnit& top);

}  // namespace elaboration
