// The static watchers of a process: for each static wait of its function, the leaves of the signals it
// waits on.
#pragma once

#include <cstdint>

#include "elaboration/environment.h"

namespace elaboration {

// Appends the watcher entry (process, wait site) to every leaf that a static wait of the process function
// names, each leaf once per wait: the leaves of each name's longest static prefix, computed in `scope`.
util::Result<util::Unit, ElaborationError> register_watchers(Environment& environment, std::uint32_t scope,
                                                             std::uint32_t process_id,
                                                             std::uint32_t function);

}  // namespace elaboration
