// The per-unit evaluation pass: folds the unit's static expressions, reports overflow, division by zero and
// failed checks outside unevaluated code, checks reads and assignment targets of objects and the choices of
// its selecting statements.
#pragma once

#include "vhdl/analyzer/context.h"

namespace vhdl_analyzer::eval {

void evaluate(Context& context);

}  // namespace vhdl_analyzer::eval
