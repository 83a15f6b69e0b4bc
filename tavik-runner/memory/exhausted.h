// Exhaustion of a runtime memory region: an error of the run with its own message, never a crash.
#pragma once

#include <string>

namespace memory {

// "out of memory", "temp stack out of memory", "stack overflow", "allocator out of memory", or the
// operating system's refusal of a reservation or a commit. The run ends with the message as a run error.
struct Exhausted {
  std::string message;
};

}  // namespace memory
