// Signal, variable and force assignments of both statement parts: the type a target gives its values,
// waveforms with their times, and the conditional and selected forms.
#pragma once

#include <span>

#include "vhdl/analyzer/context.h"

namespace vhdl_analyzer::statements {

// What a target expects of the values assigned to it: an aggregate target expects a composite value; any
// other target is resolved without expectation and expects its own type (none when that is not known).
struct TargetExpectation {
  EntityRef type;
  bool aggregate = false;
};
TargetExpectation resolve_target(Context& context, NodeId target);

// Signal assignments, sequential or concurrent; `node` is the statement.
void analyze_simple_signal_assignment(Context& context, NodeId node);
void analyze_conditional_signal_assignment(Context& context, NodeId node);
void analyze_selected_signal_assignment(Context& context, NodeId node);

// Variable assignments of the three forms.
void analyze_variable_assignment(Context& context, NodeId node);
// Force and release assignments of the three forms.
void analyze_force_assignment(Context& context, NodeId node);

}  // namespace vhdl_analyzer::statements
