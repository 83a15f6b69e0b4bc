// The scalar drivers of a view of a composite signal's drivers, visited leaf by leaf.
#pragma once

#include <functional>

#include "lowering/context/function_lowering.h"

namespace lowering::signals {

// Code that hands each scalar driver of `drivers`, a driver view whose values have type `type`, to `visit`
// in layout order: once per record field, inside a loop per array dimension.
using DriverVisit = std::function<void(ScalarValue driver)>;
LoweringResult<util::Unit> for_each_driver(FunctionLowering& lowering, EntityRef at,
                                           mir::CompositeSource drivers, EntityRef type,
                                           const DriverVisit& visit);

}  // namespace lowering::signals
