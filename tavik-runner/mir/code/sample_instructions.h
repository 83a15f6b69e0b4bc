// Test fixtures: instructions of every kind with varied operands, for round trips through the code.
#pragma once

#include <vector>

#include "mir/instruction.h"

namespace mir::testing {

// At least one instruction of each of the 95 kinds, and more for kinds whose fields have several forms.
// Locals stay below 64; targets name positions 0 to the list's length.
std::vector<Instruction> sample_instructions();

}  // namespace mir::testing
