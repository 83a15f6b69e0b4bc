// Composite formals associated in parts: a temporary of the formal's subtype is filled from the
// sub-associations' actuals, passed in the formal's place, and copied back into them after the call.
#pragma once

#include <optional>
#include <vector>

#include "lowering/calls/subprograms.h"
#include "lowering/context/function_lowering.h"
#include "mir/operands.h"

namespace lowering::calls {

// The simple name at the root of a formal designator such as `x(0)`, `r.a` or `x(3 downto 2)`.
EntityRef designator_root(environment::NodeStore& store, EntityRef designator);

// A part of the temporary to copy back into the actual after the call.
struct PartCopyBack {
  EntityRef actual;
  mir::CompositeSource part;
  std::optional<mir::AccessType> scalar;
};

// The temporary passed for a formal associated in parts. For an out or inout formal the parts to copy back
// are appended to `copy_backs`.
LoweringResult<mir::CompositeSource> individual_actual(FunctionLowering& lowering, EntityRef parameter,
                                                       const std::vector<PartAssociation>& parts,
                                                       FormalMode mode,
                                                       std::vector<PartCopyBack>& copy_backs);

// Copies the parts of the temporaries back into their actuals.
LoweringResult<util::Unit> copy_back_parts(FunctionLowering& lowering,
                                           const std::vector<PartCopyBack>& copy_backs);

}  // namespace lowering::calls
