// The implicit signal GUARD of a guarded block.
#pragma once

#include <cstdint>

#include "elaboration/environment.h"

namespace elaboration {

// Elaborates the GUARD signal of the block in the instance scope, with the process that keeps it equal to
// the block's guard expression.
util::Result<util::Unit, ElaborationError> elaborate_guard(Environment& environment, std::uint32_t scope,
                                                           EntityRef block, ast_core::NodeId guard);

}  // namespace elaboration
