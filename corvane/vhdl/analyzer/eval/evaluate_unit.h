// The per-unit evaluation pass: folds the unit's static expressions, reports overflow, division by zero and
// failed checks outside unevaluated code, checks reads and assignment targets of objects, the choices of
// its selecting statements and aggregates, and its static values against their subtypes.
#pragma once

#include "vhdl/analyzer/context.h"

namespace vhdl_analyzer::eval {

void evaluate(Context& context);

}  // namespace vhdl_analyzer::eval
