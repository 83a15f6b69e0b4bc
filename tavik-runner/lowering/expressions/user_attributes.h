// User-defined attributes: the value that an attribute specification gives the named entity.
#pragma once

#include <optional>

#include "lowering/context/function_lowering.h"

namespace lowering::expressions {

// The value expression of the specification that gives the attribute name's user-defined attribute to its
// prefix's entity. None for names of predefined attributes; an error when no specification applies or its
// value is not computed once at elaboration (it reads variables or signals).
std::optional<LoweringResult<EntityRef>> user_attribute_value(FunctionLowering& lowering,
                                                              EntityRef attribute);

}  // namespace lowering::expressions
