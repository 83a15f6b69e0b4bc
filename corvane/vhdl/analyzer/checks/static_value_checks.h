// The checks of static values against subtypes known at analysis time, run once the unit's static
// expressions are folded: elements of aggregates, initial values of objects, assigned values, range and
// index constraints, and actuals of calls and operators. One report per expression tree.
#pragma once

#include "vhdl/analyzer/context.h"
#include "vhdl/analyzer/unevaluated/unevaluated.h"

namespace vhdl_analyzer::checks {

// Reports `static-check-failed` at every static value or range of the current unit that lies outside its
// static subtype; values in code that never runs and in generic map aspects of instantiations are left out.
// A static slice that leaves the static index range of its prefix gets a warning wherever it stands.
void check_static_values(Evaluator& evaluator, const unevaluated::ParentMap& parents);

}  // namespace vhdl_analyzer::checks
