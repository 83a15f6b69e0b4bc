// Propagation of known values, constant folding of predefined scalar operations, decided branches.
#pragma once

#include "mir/optimize/changes.h"
#include "mir/optimize/function.h"

namespace optimize::propagate {

// CFG when some iteration rewrote a branch; replacements and folds alone report nothing.
Changes propagate(Cfg& cfg, const FrameDescription& frame);

// The folded value of a predefined scalar call whose operands are constants, if it folds.
std::optional<std::uint64_t> fold(const Instruction& instruction);

}  // namespace optimize::propagate
