// Composite variables and constants of a function and assignments to variables, their elements, slices
// and fields.
#pragma once

#include "lowering/context/function_lowering.h"

namespace lowering::composites {

// A composite variable or constant of the function: its layout, storage (a frame buffer when small, else
// the temporary stack, kept for the function's life) and initial value; the declaration is bound to it.
LoweringResult<util::Unit> declare_composite_object(FunctionLowering& lowering, EntityRef declaration,
                                                    ast_core::NodeId initial, bool constant);
// The same with an initial value of any unit (unset for none), as the actual of a generic map.
LoweringResult<util::Unit> declare_composite_object(FunctionLowering& lowering, EntityRef declaration,
                                                    EntityRef initial, bool constant);
// The same for a declaration of the given subtype, such as the value of an attribute specification.
LoweringResult<util::Unit> declare_composite_object(FunctionLowering& lowering, EntityRef declaration,
                                                    EntityRef subtype, EntityRef initial, bool constant);
// A composite variable of the function of the given layout holding its default value.
void declare_composite_of_layout(FunctionLowering& lowering, EntityRef declaration, ScalarValue layout);
// A composite constant of the function holding a value already lowered, checked against its subtype (whose
// open index ranges it takes from the value).
LoweringResult<util::Unit> declare_composite_value(FunctionLowering& lowering, EntityRef declaration,
                                                   mir::CompositeSource value);

// An alias of a whole variable or constant of the function: bound to the object, with the layout of the
// alias's subtype when it gives one (checked against the object's). Aliases of signals and of parts of
// objects stay unbound: their names lower the aliased name at each use. Aliases of non-objects (types,
// subprograms) need nothing.
LoweringResult<util::Unit> declare_alias(FunctionLowering& lowering, EntityRef alias);

// The check that a scalar alias's own subtype has the bounds and direction of the object's subtype, when
// the alias gives a subtype that may differ.
LoweringResult<util::Unit> check_scalar_alias(FunctionLowering& lowering, EntityRef alias);

// `target := expression` where the target is a composite variable, a part of one, or an aggregate of names.
LoweringResult<util::Unit> assign_variable(FunctionLowering& lowering, EntityRef target,
                                           EntityRef expression);

}  // namespace lowering::composites
