// The subprogram that a call node was resolved to, read by the node's kind.
#pragma once

#include "vhdl/analyzer/context.h"

namespace vhdl_analyzer {

// The resolved subprogram of a function call, a procedure call statement or an operator; none for other
// kinds and for calls that did not resolve to a subprogram.
EntityRef callee_of(const Context& context, EntityRef node);
// The call of a procedure call statement, which the statement itself stands for; none for other nodes.
NodeId statement_call(const Node& node);
// Whether a call node counts as a function call (everything but procedure call statements).
bool is_function_call(const Context& context, EntityRef node);
// Whether the subprogram, through its aliases, is a function declared impure.
bool is_impure_function(const Context& context, EntityRef subprogram);

}  // namespace vhdl_analyzer
