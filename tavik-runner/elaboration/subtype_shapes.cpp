// Whether the subtype of a declared object is scalar.
#include "elaboration/subtype_shapes.h"

#include "lowering/environment/generic_substitution.h"
#include "lowering/layouts/type_environment.h"

namespace elaboration {

lowering::Internal<bool> is_scalar_subtype(Environment& environment, EntityRef subtype) {
  bool remembered = !environment::substitutes_any();
  auto& shapes = environment.layout_memos.scalar_subtypes;
  if (remembered)
    if (auto found = shapes.find(subtype); found != shapes.end()) return found->second;
  auto scalar = lowering::layouts::subtype_of_name(environment.store, subtype);
  if (!scalar) return util::Err{std::move(scalar).error()};
  bool is_scalar = scalar->has_value();
  if (remembered) shapes.emplace(subtype, is_scalar);
  return is_scalar;
}

}  // namespace elaboration
