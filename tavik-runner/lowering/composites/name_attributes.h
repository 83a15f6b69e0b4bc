// 'SIMPLE_NAME, 'PATH_NAME and 'INSTANCE_NAME as STRING values, decided while lowering: module constants of
// the names of the entity's region and the path below it.
#pragma once

#include "lowering/context/function_lowering.h"
#include "mir/operands.h"

namespace lowering::composites {

// The value of the attribute name, whose designator is one of the three.
LoweringResult<mir::CompositeSource> lower_name_attribute(FunctionLowering& lowering, EntityRef attribute);

}  // namespace lowering::composites
