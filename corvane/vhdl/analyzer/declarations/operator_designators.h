// Operator symbols as subprogram designators: only functions, with a fitting number of parameters.
#pragma once

#include <cstddef>

#include "vhdl/analyzer/context.h"

namespace vhdl_analyzer::declarations {

// For an operator-symbol designator: `procedure-operator-symbol` for a procedure, `operator-arity` for a
// function whose parameter count (one more for a method of a protected type) does not fit the operator.
void check_operator_designator(Context& context, std::size_t depth, NodeId node, bool is_function,
                               const Designator& designator, std::size_t count);

}  // namespace vhdl_analyzer::declarations
