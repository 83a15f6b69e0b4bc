// The path and instance names that each protected object keeps: the names of the variable that holds it,
// or of the field of the object around it, each as a STRING allocation in the object's name slots.
#pragma once

#include "lowering/context/function_lowering.h"

namespace lowering::protected_types {

// The stored path name (or instance name) of the object at the address.
mir::CompositeSource stored_name(FunctionLowering& lowering, ScalarValue object,
                                 const ProtectedLayout& layout, bool instance);

// Gives the object at the address the names of the variable declaration that holds it; before its
// constructor runs, so that the fields' names are known to the constructor.
LoweringResult<util::Unit> name_object(FunctionLowering& lowering, ScalarValue object,
                                       const ProtectedLayout& layout, EntityRef declaration);

// Gives a nested object, the field at the slot of the object in local 0, the outer object's names
// followed by the field's simple name.
LoweringResult<util::Unit> name_nested_object(FunctionLowering& lowering, const ProtectedLayout& outer,
                                              const ProtectedLayout& nested, EntityRef field,
                                              std::uint32_t slot);

}  // namespace lowering::protected_types
