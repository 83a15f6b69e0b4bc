// Scalar subtypes whose bounds analysis knows: their class, bounds and a layout on the read-only heap that
// checks and attributes read.
#pragma once

#include <cstdint>
#include <optional>

#include "lowering/context/function_lowering.h"

namespace lowering::values {

struct StaticScalarSubtype {
  bool is_float = false;
  std::uint64_t left = 0;  // run-time words of the bounds
  std::uint64_t right = 0;
  bool ascending = true;
  std::uint64_t layout = 0;  // read-only heap address of the layout
};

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

}  // namespace lowering::values
