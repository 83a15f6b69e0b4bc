// Array and record aggregates built at run time into temporary storage.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "lowering/context/function_lowering.h"
#include "mir/operands.h"

namespace lowering::composites {

// Whether the expression is an aggregate whose associations are all positional.
bool is_positional_aggregate(FunctionLowering& lowering, EntityRef expression);
// Whether the expression is an aggregate with an `others` choice.
bool has_others_choice(FunctionLowering& lowering, EntityRef expression);

// The value of an aggregate. `context` is the layout of the place it goes to: an aggregate with `others`
// and a positional one take their index range from it.
LoweringResult<mir::CompositeSource> lower_aggregate(FunctionLowering& lowering, EntityRef aggregate,
                                                     std::optional<ScalarValue> context);

// `(a, b, ...) := value`: each element of the value is assigned to the name at its position, after the
// whole value has been read.
LoweringResult<util::Unit> assign_aggregate_target(FunctionLowering& lowering, EntityRef target,
                                                   EntityRef expression);

// `(a, b, ...) <= value`: the value read in full, then each of its scalar elements with the name at its
// position.
LoweringResult<std::vector<std::pair<EntityRef, ScalarValue>>> aggregate_target_scalars(
    FunctionLowering& lowering, EntityRef target, EntityRef expression);

}  // namespace lowering::composites
