// Constructors of protected types: the function that initialises the fields of an object in declaration
// order, and the objects that processes and subprograms declare.
#pragma once

#include "lowering/context/function_lowering.h"

namespace lowering::protected_types {

// The function ID of the constructor of the protected type whose body the type declaration holds, lowered
// on first use. It takes the object's address and initialises each field: a scalar's word, a composite's
// value allocated on the heap, a nested object by its own constructor. The constructor of a type declared
// in a process or subprogram takes the link to that frame after the address and reaches the frame's objects
// and subprograms; `caller` gives the bindings of that frame when it is the caller and has recorded none.
LoweringResult<std::uint32_t> constructor(LoweringContext& context, EntityRef body, std::uint32_t scope,
                                          const Bindings* caller = nullptr);

// Calls the constructor of the type on the object at the address.
LoweringResult<util::Unit> construct_object(FunctionLowering& lowering, EntityRef body, ScalarValue object);

// A variable of a protected type in a process or subprogram: its block in the frame, constructed where it
// is declared; the declaration is bound to it.
LoweringResult<util::Unit> declare_protected_object(FunctionLowering& lowering, EntityRef declaration,
                                                    EntityRef body);

}  // namespace lowering::protected_types
