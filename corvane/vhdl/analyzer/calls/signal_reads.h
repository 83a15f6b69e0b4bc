// The names that a subtree reads as signals: reads, not targets, not actuals of formals that do not read,
// and not names inside nested subprograms, waits or clauses that read nothing.
#pragma once

#include <vector>

#include "vhdl/analyzer/context.h"

namespace vhdl_analyzer::calls {

// Appends, in walk order, each name under the root (a node of a loaded unit) read as a signal that is not
// a signal parameter of a subprogram.
void collect_signal_reads(Context& context, EntityRef root, std::vector<EntityRef>& out);
// Appends the name when it denotes such a signal.
void record_signal_read(Context& context, EntityRef name, std::vector<EntityRef>& out);

}  // namespace vhdl_analyzer::calls
