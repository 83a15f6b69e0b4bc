// Native-code region heads on the flat form, and folding of constant branches on the block form.
#pragma once

#include <vector>

#include "mir/optimize/function.h"

namespace optimize {

namespace heads {
// Places an EnterNative at the start, at every backward-branch target and at every Wait resumption.
void insert_heads(std::vector<Instruction>& instructions);
}  // namespace heads

// Turns Branch terminators whose outcome is known into Jumps; true when one was rewritten.
bool fold_constant_branches(Cfg& cfg);

}  // namespace optimize
