// User-defined attributes: the value that `attribute a of e : class is value;` gives the named entity.
#pragma once

#include <optional>

#include "lowering/context/function_lowering.h"

namespace lowering::expressions {

// The value expression that the attribute name's user-defined attribute was given for its prefix's entity.
// None for names of predefined attributes; an error when the entity was given no value for it or the value
// is not computed once at elaboration (it reads variables or signals).
std::optional<LoweringResult<EntityRef>> user_attribute_value(FunctionLowering& lowering,
                                                              EntityRef attribute);

}  // namespace lowering::expressions
