// Apply-binding: replace bound constant and signal lookups of a specialised process copy by their values.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "mir/optimize/function.h"

namespace optimize::apply_binding {

void apply_binding(Cfg& cfg, const Binding& binding, const FrameDescription& frame, bool check_mode);

struct BindingUses {
  std::vector<std::uint32_t> constants;
  std::vector<std::uint32_t> signals;
};

// The constant and signal ids whose values apply_binding would look up, in first-seen order.
BindingUses binding_uses(const Cfg& cfg, const FrameDescription& frame);

// The constant ids, in first-seen order, whose values alone decide the condition of a branch (an `if` or
// `case` over generics, a check of them): binding them folds the branch and drops the code it skips.
std::vector<std::uint32_t> deciding_constants(const Cfg& cfg, const FrameDescription& frame);

// The blocks reached from the entry, by increasing index.
std::vector<BlockId> reached_blocks(const Cfg& cfg);

}  // namespace optimize::apply_binding
