// What a failing static check of an expression tested: the attribute, the value and the bounds.
#pragma once

#include <string>

#include "vhdl/analyzer/evaluate_static.h"

namespace vhdl_analyzer::eval {

// For a predefined value attribute of a scalar type whose check fails ('IMAGE, 'VALUE, 'POS, 'VAL, 'SUCC,
// 'PRED, 'LEFTOF, 'RIGHTOF), the attribute with its argument and why it fails: `'VALUE of "abc" is not a
// value of integer`, `'SUCC of 7 is the high bound of 0 to 7`. Empty for other nodes or when the argument
// or the bounds are not known.
std::string failure_detail(Evaluator& evaluator, EntityRef node);

}  // namespace vhdl_analyzer::eval
