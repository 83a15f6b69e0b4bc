// Which locals a process's frame must hold when it suspends: those that some path from the resume point
// reads before writing them.
#pragma once

#include <cstdint>
#include <vector>

#include "jit/blocks.h"

namespace jit::liveness {

// Per block of the decoded code, one flag per local: the local is live on entry to the block.
std::vector<std::vector<std::uint8_t>> live_in(const blocks::DecodedFunction& decoded, std::uint32_t locals);

}  // namespace jit::liveness
