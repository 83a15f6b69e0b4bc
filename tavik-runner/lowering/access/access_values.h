// Access values: allocators, dereferences of scalars, of records of scalar elements and of composites, and
// the places that names of designated objects denote.
#pragma once

#include <optional>

#include "lowering/context/function_lowering.h"
#include "lowering/values/scalar_places.h"

namespace lowering::access {

// Whether the type (any subtype of it) is an access type.
bool is_access_type(environment::NodeStore& store, EntityRef type);

// The layout of a scalar or access subtype, whose values are one word each; none for other subtypes.
std::optional<std::uint64_t> word_layout(LoweringContext& context, EntityRef subtype);

// The access value of an allocator: a new object of the designated subtype, with the qualified
// expression's value when there is one.
LoweringResult<ScalarValue> lower_allocator(FunctionLowering& lowering, EntityRef allocator);

// The place of the scalar that a name through an access value denotes (`p.all`, `p.all.f`, `p.f`); none
// for names of other kinds. A null access value fails at run time.
std::optional<LoweringResult<values::ScalarPlace>> designated_place(FunctionLowering& lowering,
                                                                    EntityRef name);

// The object that a name through an access value to a composite denotes (`p.all`, or `p` where an array or
// record is expected): its address and layout; none for names of other kinds. A null value fails at run time.
std::optional<LoweringResult<mir::CompositeSource>> designated_composite(FunctionLowering& lowering,
                                                                         EntityRef name);

// The record element that a selected name through an access value selects (`p.f` or `p.all.f` where p
// designates a record): its position and its subtype; none for names of other kinds.
struct DesignatedField {
  std::uint32_t position = 0;
  EntityRef subtype;
};
std::optional<DesignatedField> designated_field(FunctionLowering& lowering, EntityRef name);

// DEALLOCATE of the variable that the name denotes: frees the object and leaves the variable null.
LoweringResult<util::Unit> lower_deallocate(FunctionLowering& lowering, EntityRef name);

}  // namespace lowering::access
