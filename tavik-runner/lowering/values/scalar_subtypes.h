// Scalar subtypes whose bounds analysis knows.
#pragma once

#include <cstdint>
#include <optional>

#include "lowering/context/function_lowering.h"

namespace lowering::values {

using lowering::StaticScalarSubtype;

// The subtype of a declared object (its subtype indication or type mark).
EntityRef object_subtype(environment::NodeStore& store, EntityRef object);
inline EntityRef object_subtype(FunctionLowering& lowering, EntityRef object) {
  return object_subtype(lowering.context.store, object);
}

// A scalar subtype with static bounds, its layout placed once per subtype; none for composite and other
// subtypes and for bounds known only at run time.
std::optional<StaticScalarSubtype> static_scalar_subtype(LoweringContext& context, EntityRef subtype);
inline std::optional<StaticScalarSubtype> static_scalar_subtype(FunctionLowering& lowering,
                                                                EntityRef subtype) {
  return static_scalar_subtype(lowering.context, subtype);
}

// A discrete layout of static bounds placed on the read-only heap, recorded with the range that a check
// against it admits; none when the heap is full.
std::optional<StaticScalarSubtype> place_discrete_range(LoweringContext& context, std::int64_t left,
                                                        std::int64_t right, bool ascending);

}  // namespace lowering::values
