// Array aggregates too large for analysis to fold whole whose elements are each static: their bytes written
// once, element by element, into one array on the read-only heap.
#pragma once

#include <optional>

#include "lowering/context/function_lowering.h"
#include "mir/operands.h"

namespace lowering::composites {

// The array aggregate placed on the read-only heap under the context's static layout, or its type's when it
// has no context, when at every dimension its associations are positional (the last one may be `others`)
// and each element is static and belongs to its subtype: each element's value is written in place, no value
// of the whole is built. None, with nothing emitted, otherwise: the aggregate is then built at run time,
// which reports what does not fit.
LoweringResult<std::optional<mir::CompositeSource>> place_static_elements(FunctionLowering& lowering,
                                                                          EntityRef aggregate,
                                                                          std::optional<ScalarValue> context);

}  // namespace lowering::composites
