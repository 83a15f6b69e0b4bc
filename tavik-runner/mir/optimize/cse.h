// Common-subexpression elimination over the whole function with available-expression data-flow.
#pragma once

#include <vector>

#include "mir/optimize/changes.h"
#include "mir/optimize/defuse.h"
#include "mir/optimize/function.h"
#include "mir/optimize/liveness.h"

namespace optimize::cse {

struct Occurrence {
  BlockId block;
  std::uint32_t position = 0;
};

// INSTRS when an instruction was replaced by copies of an earlier one's results.
Changes eliminate_common_subexpressions(Cfg& cfg, const FrameDescription& frame);

// The occurrences whose every written local is dominated by its single definition, and whose every read one
// is too or is a local of the liveness domain other than a result (a variable, whose writes end them).
std::vector<Occurrence> dominating_occurrences(const std::vector<Occurrence>& occurrences, const Cfg& cfg,
                                               const defuse::DefUse& defs,
                                               const liveness::LivenessDomain& domain);

}  // namespace optimize::cse
