// Text of change sets.
#include "mir/optimize/changes.h"

#include "mir/run_text.h"

namespace optimize {

std::string to_string(Changes changes) { return mir::optimizer_changes_text(changes.bits); }

}  // namespace optimize
