// Names in pure function bodies that denote signals, variables or files declared outside the function.
#pragma once

#include "vhdl/analyzer/calls/deferred_calls.h"

namespace vhdl_analyzer::calls {

// Whether an object is a side effect for the pure function body F: a file, or a signal or variable that
// belongs neither to F nor to a subprogram or protected body outside F.
bool is_outside_scopes(Context& context, RunCache& cache, EntityRef object, EntityRef function);

// Whether `ancestor` is `node` or one of its syntactic parents.
bool within_node(const Context& context, RunCache& cache, EntityRef node, EntityRef ancestor);

// Reports `side-effect` (relaxable) at every name in a pure function body of the current unit that
// denotes such an object.
void check_pure_references(Context& context, RunCache& cache);

}  // namespace vhdl_analyzer::calls
