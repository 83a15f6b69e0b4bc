// The choice checks of aggregates once static values are known: `others` placement, record elements
// named twice or left without a value, array choices that overlap or leave a gap.
#pragma once

#include "vhdl/analyzer/context.h"
#include "vhdl/analyzer/unevaluated/unevaluated.h"

namespace vhdl_analyzer::checks {

// Checks every aggregate of the current unit whose type is known; reports into the unit.
void check_aggregates(Evaluator& evaluator, const unevaluated::ParentMap& parents);

}  // namespace vhdl_analyzer::checks
