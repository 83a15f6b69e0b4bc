// The static watchers of a process: for each static wait of its function, the leaves of the signals it
// waits on.
#pragma once

#include <cstdint>

#include "elaboration/environment.h"

namespace elaboration {

// Appends the watcher entry (process, wait site) to every leaf that a static wait of the process function
// names, each leaf once per wait: the leaves of each name's longest static prefix, computed in `scope`. A
// wait on an external name that the process reads before it is bound waits for the name's binding.
util::Result<util::Unit, ElaborationError> register_watchers(Environment& environment, std::uint32_t scope,
                                                             std::uint32_t process_id,
                                                             std::uint32_t function);

// Appends the watcher entry of a static wait on a name that was bound after its process was elaborated
// to the leaves it names, unless a name elaborated with the process watches them already.
util::Result<util::Unit, ElaborationError> watch_late(Environment& environment, std::uint32_t scope,
                                                      const LateWatch& watch);

}  // namespace elaboration
