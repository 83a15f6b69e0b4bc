// 'SIMPLE_NAME, 'PATH_NAME and 'INSTANCE_NAME as STRING values, decided while lowering: module constants of
// the names of the entity's region and the path below it.
#pragma once

#include "lowering/context/function_lowering.h"
#include "mir/operands.h"

namespace lowering::composites {

// The value of the attribute name, whose designator is one of the three.
LoweringResult<mir::CompositeSource> lower_name_attribute(FunctionLowering& lowering, EntityRef attribute);

// The 'PATH_NAME (or 'INSTANCE_NAME) of a declared entity; errors are reported at `at`.
LoweringResult<mir::CompositeSource> lower_declared_name(FunctionLowering& lowering, EntityRef at,
                                                         EntityRef declaration, bool instance);

// The string followed by a constant text, in temporary storage; the string itself when the text is empty.
LoweringResult<mir::CompositeSource> path_text(FunctionLowering& lowering, EntityRef at,
                                               mir::CompositeSource base, std::string_view text);

}  // namespace lowering::composites
