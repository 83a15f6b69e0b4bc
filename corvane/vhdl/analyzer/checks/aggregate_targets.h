// Aggregates used as assignment targets: their shape, element names that are not locally static, and
// elements that denote overlapping parts of one object.
#pragma once

#include "vhdl/analyzer/context.h"
#include "vhdl/analyzer/unevaluated/unevaluated.h"

namespace vhdl_analyzer::checks {

// Reports `invalid-aggregate-target` and `not-static` for the aggregate targets of the unit's signal and
// variable assignments. The class and writability of each element name are checked with the other targets.
void check_aggregate_targets(Evaluator& evaluator, const unevaluated::ParentMap& parents);

}  // namespace vhdl_analyzer::checks
