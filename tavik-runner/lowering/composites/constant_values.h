// Composite values that lowering knows in full, placed once on the module's read-only heap.
#pragma once

#include <string_view>

#include "lowering/context/function_lowering.h"
#include "mir/operands.h"

namespace lowering::composites {

// A STRING value indexed from 1 upwards: its bytes and its layout on the read-only heap.
LoweringResult<mir::CompositeSource> constant_string(runtime::module::Module& module, std::string_view bytes);

}  // namespace lowering::composites
