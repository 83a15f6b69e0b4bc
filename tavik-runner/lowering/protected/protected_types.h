// Protected types: the body of a protected type, the slot plan of its objects, and what its methods see of
// the object they are called on.
#pragma once

#include <vector>

#include "lowering/context/function_lowering.h"

namespace lowering::protected_types {

// The type declaration whose definition is the protected type body of a type (any subtype of it); none
// when the type is not a protected type or has no body. A type of an entity that several of its
// architectures complete has the body of the architecture that the user (the unit whose code names the
// type) is, or, in the entity's own code, of the architecture whose entity statements are being lowered.
EntityRef protected_body(LoweringContext& context, EntityRef type, ast_core::UnitId user);

// The declarations of a protected type body in elaboration order, each package declared in it standing for
// the items of its declaration and then of its body; empty when the declaration holds no body.
std::vector<EntityRef> body_items(environment::NodeStore& store, EntityRef body);

// The slot plan of the protected type whose body the type declaration holds, made on first use. A scalar
// field whose subtype's range is known only at run time has no subtype layout in the plan (0). Fields of
// kinds that are not lowered yet are reported at their declarations in the scope.
LoweringResult<const ProtectedLayout*> lower_protected_type(LoweringContext& context, EntityRef body,
                                                            std::uint32_t scope);

// The body declaration of the protected type whose method the subprogram body is; none for other bodies.
EntityRef method_type(environment::NodeStore& store, EntityRef subprogram_body);

// Binds a field of the object at the address to its slot: a scalar to its word (with its subtype's
// layout, built here when its range is known only at run time), a composite to the value its allocation
// holds, a composite type or subtype with run-time bounds to the layout of the value it keeps, a file to
// its file ID, a nested object to its place in the block.
LoweringResult<util::Unit> bind_field(FunctionLowering& lowering, ScalarValue object, EntityRef declaration,
                                      const ProtectedField& field);

// In a method (local 0 holds the object's address): binds the object to the body declaration and each
// field that comes before the item of the body at `at` (the method's body, or the instantiation of a copied
// one) to its slot. The method cannot name the later ones, and while an earlier field's initial value calls
// the method they are not initialised yet.
LoweringResult<util::Unit> bind_method_object(FunctionLowering& lowering, EntityRef body, EntityRef at);

// The address of the protected object that a name denotes: a shared variable, a variable or a protected
// parameter of the function, or a nested object of the method's own object.
LoweringResult<ScalarValue> object_address(FunctionLowering& lowering, EntityRef name);

// The address of the object that a method call names: the prefix of `object.method`, or, for a method
// called by its simple name from another method of the type, the caller's own object.
LoweringResult<ScalarValue> called_object(FunctionLowering& lowering, EntityRef call, EntityRef body);

}  // namespace lowering::protected_types
