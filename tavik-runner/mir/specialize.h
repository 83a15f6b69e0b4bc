// Function specialisation: a process copy with bound values, optimised again under a new id.
#pragma once

#include "mir/builder.h"

namespace mir {

// Copies the retained body of `source`, applies the binding, optimises and encodes it as `id`.
FunctionDefinition specialize_function(const FunctionDefinition& source, FunctionId id,
                                       const optimize::Binding& binding, const PassSwitches& switches);
// The same from a retained body itself, as a function table entry keeps it.
FunctionDefinition specialize_function(const RetainedFunction& source, FunctionId id,
                                       const optimize::Binding& binding, const PassSwitches& switches);

}  // namespace mir
