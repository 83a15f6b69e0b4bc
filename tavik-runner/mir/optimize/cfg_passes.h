// Graph clean-up passes: remove unreachable blocks, merge straight-line blocks, thread empty jumps.
#pragma once

#include <vector>

#include "mir/optimize/function.h"

namespace optimize::cfg {

bool remove_unreachable(Cfg& cfg);
bool merge_blocks(Cfg& cfg);
bool thread_jumps(Cfg& cfg);

// The target of b's Jump when b is empty, ends in a Jump and is not the entry; otherwise b.
BlockId jump_forwards(const Cfg& cfg, BlockId b);

}  // namespace optimize::cfg
