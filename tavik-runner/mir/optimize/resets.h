// Removal of temporary-stack resets that follow no use of the temporary stack.
#pragma once

#include <vector>

#include "mir/optimize/function.h"

namespace optimize::resets {

// Whether a ResetTsp met in `dirty` is needed; updates the state for any instruction.
bool reset_needed(bool& dirty, const Instruction& instruction);

// Removes the unneeded resets of one block whose entry state is `dirty`; true when one was removed.
bool retain_needed_resets(std::vector<Instruction>& instructions, bool dirty);

bool remove_resets(Cfg& cfg);

}  // namespace optimize::resets
