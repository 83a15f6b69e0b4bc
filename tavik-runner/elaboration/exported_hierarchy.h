// The design hierarchy that a client and the value dump see: modules with their signals, and the runtime
// slot of every element of every numbered signal.
#pragma once

#include <cstdint>
#include <vector>

#include "runner/messages.h"

namespace elaboration {

struct ExportedHierarchy {
  std::vector<runner_protocol::Module> root_modules;
  // Signal s (from 1) owns the slot ids at positions offsets[s - 1] to offsets[s] - 1 of `slots`.
  std::vector<std::uint32_t> offsets{0};
  std::vector<std::uint32_t> slots;
};

}  // namespace elaboration
