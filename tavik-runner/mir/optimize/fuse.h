// Fusion of adjacent instruction pairs into the combined kinds, on the flat form.
#pragma once

#include <optional>
#include <vector>

#include "mir/instruction.h"
#include "mir/optimize/function.h"

namespace optimize::fuse {

// Fuses in place; true when the list got shorter. `memory_ranges` are the locals that code may address
// through the frame (absent: every local); an element lookup and the load of its element fuse only when
// the lookup's results are locals outside them that the straight-line code after the load writes first.
bool fuse(std::vector<mir::Instruction>& instructions,
          const std::optional<std::vector<MemoryRange>>& memory_ranges = std::nullopt);

}  // namespace optimize::fuse
