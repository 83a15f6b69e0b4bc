// Bodies of instances of generic subprograms whose body lies apart from their declaration, as in a package
// body: analysis copied only the declaration, so each instance gets a copy of the body of its own, whose
// generics lead to the instance's.
#pragma once

#include "lowering/context/function_lowering.h"

namespace lowering::calls {

// The generic subprogram that the instantiation of the instance names (in an instantiation copied with a
// generic package instance, that instance's copy of it), none when the node is no instance's copy.
EntityRef instantiated_subprogram(environment::NodeStore& store, EntityRef instance);

// The body of the instance: a copy of the generic subprogram's body made on first use, none when the
// instance's declaration is no copy of that subprogram's declaration.
EntityRef instance_body(LoweringContext& context, EntityRef instance, EntityRef generic_body);

}  // namespace lowering::calls
