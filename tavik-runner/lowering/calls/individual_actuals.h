// Composite formals associated in parts: a temporary of the formal's subtype is filled from the
// sub-associations' actuals, passed in the formal's place, and copied back into them after the call.
#pragma once

#include <optional>
#include <vector>

#include "lowering/calls/subprograms.h"
#include "lowering/context/function_lowering.h"
#include "mir/operands.h"

namespace lowering::calls {

// A part of the temporary to copy back into the actual after the call. Through a conversion around the
// part (or the whole formal) the value goes back as the conversion of the formal, whose name stands for the
// whole temporary.
struct PartCopyBack {
  EntityRef actual;
  mir::CompositeSource part;
  std::optional<mir::AccessType> scalar;
  EntityRef conversion;
  EntityRef formal;
  mir::CompositeSource temporary;
};

// The temporary passed for a formal associated in parts. For an out or inout formal the parts to copy back
// are appended to `copy_backs`.
LoweringResult<mir::CompositeSource> individual_actual(FunctionLowering& lowering, EntityRef parameter,
                                                       const std::vector<PartAssociation>& parts,
                                                       FormalMode mode,
                                                       std::vector<PartCopyBack>& copy_backs);

// The temporary passed for a composite variable formal of mode out or inout whose formal part is a conversion
// around it (`bit_vector(v) => s`): an inout formal starts with the actual's value, an out formal with its
// default; the value to copy back through the conversion is appended to `copy_backs`.
LoweringResult<mir::CompositeSource> converted_composite_actual(FunctionLowering& lowering,
                                                                EntityRef parameter, EntityRef actual,
                                                                EntityRef conversion, FormalMode mode,
                                                                std::vector<PartCopyBack>& copy_backs);

// The views passed for a signal formal associated in parts: its signals' IDs and, for an out or inout
// formal, its drivers, each part taken from the sub-association's actual signal.
LoweringResult<util::Unit> pass_individual_signal(FunctionLowering& lowering, EntityRef parameter,
                                                  const std::vector<PartAssociation>& parts, FormalMode mode,
                                                  mir::CallArguments& arguments);

// Copies the parts of the temporaries back into their actuals.
LoweringResult<util::Unit> copy_back_parts(FunctionLowering& lowering,
                                           const std::vector<PartCopyBack>& copy_backs);

}  // namespace lowering::calls
