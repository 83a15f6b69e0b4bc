// The choice checks of case statements, selected assignments and case generate statements: selector type,
// `others` placement, staticness, values, duplicates and coverage, matching forms included.
#pragma once

#include <cstdint>
#include <span>

#include "vhdl/analyzer/context.h"
#include "vhdl/analyzer/evaluate_static.h"
#include "vhdl/analyzer/unevaluated/unevaluated.h"

namespace vhdl_analyzer::choices {

// Checks the choices of one statement of the current unit; reports into the unit.
void check_choices(Evaluator& evaluator, const unevaluated::ParentMap& parents, NodeId statement,
                   NodeId selector, std::span<const NodeId> alternatives);
// Runs check_choices when the node is a statement with a selector and alternatives.
void check_statement_choices(Evaluator& evaluator, const unevaluated::ParentMap& parents, NodeId statement);
// `misplaced-others` at the first `others` that is not the only choice of the last alternative.
bool check_others_placement(Context& context, std::span<const std::span<const NodeId>> choice_lists);
// The staticness level of an expression: 2 locally static, 1 globally static, 0 not static. Unresolved
// parts count as static, so that nothing is reported on what resolution already left in doubt.
std::uint8_t expression_level(Evaluator& evaluator, EntityRef expression);
// Whether a choice is static to the level (2 locally, 1 globally).
bool choice_is_static(Evaluator& evaluator, EntityRef choice, std::uint8_t level);

}  // namespace vhdl_analyzer::choices
