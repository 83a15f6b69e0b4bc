// What a failing static check of an expression tested: the operation, the value and the bounds.
#pragma once

#include <string>

#include "vhdl/analyzer/evaluate_static.h"

namespace vhdl_analyzer::eval {

// What a node whose static evaluation failed with `error` tested, with the values: for a predefined value
// attribute of a scalar type ('IMAGE, 'VALUE, 'POS, 'VAL, 'SUCC, 'PRED, 'LEFTOF, 'RIGHTOF) the attribute with
// its argument and why it fails (`'VALUE of "abc" is not a value of integer`, `'SUCC of 7 is the high bound
// of 0 to 7`); for an index the index and the range (`index 5 is outside 0 to 3`); for an overflowing
// operation the operation and its type's range (`2147483647 + 1 is outside -2147483648 to 2147483647`).
// Empty for other nodes or when the values or the bounds are not known.
std::string failure_detail(Evaluator& evaluator, EntityRef node, StaticError error);

}  // namespace vhdl_analyzer::eval
