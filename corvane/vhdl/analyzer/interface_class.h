// The class of an interface object: the written one, or the default of the list that holds it.
#pragma once

#include "vhdl/analyzer/context.h"

namespace vhdl_analyzer {

// Ports are signals, generics constants, parameters of mode in constants and the others variables.
// Unspecified when the object has no written class and its list cannot be found.
vhdl_ast::ObjectClass interface_object_class(const Context& context, EntityRef object);

}  // namespace vhdl_analyzer
