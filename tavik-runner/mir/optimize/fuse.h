// Fusion of adjacent instruction pairs into the combined kinds, on the flat form.
#pragma once

#include <vector>

#include "mir/instruction.h"

namespace optimize::fuse {

// Fuses in place; true when the list got shorter.
bool fuse(std::vector<mir::Instruction>& instructions);

}  // namespace optimize::fuse
