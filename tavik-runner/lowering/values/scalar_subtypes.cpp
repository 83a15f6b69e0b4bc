// Scalar subtypes with static bounds.
#include "lowering/values/scalar_subtypes.h"

#include <bit>

#include "lowering/environment/generic_substitution.h"
#include "lowering/layouts/type_environment.h"
#include "lowering/values/static_values.h"
#include "mir/layouts/records.h"
#include "vhdl/analyzer/evaluate_static.h"
#include "vhdl/analyzer/static_types.h"
#include "vhdl/analyzer/strings/value_image.h"

namespace lowering::values {

EntityRef object_subtype(environment::NodeStore& store, EntityRef object) {
  return layouts::actual_subtype(
      store, vhdl_analyzer::object_subtype(store.context(), environment::substitute(object)));
}

std::optional<StaticScalarSubtype> static_scalar_subtype(LoweringContext& context, EntityRef subtype) {
  if (!subtype.is_set()) return std::nullopt;
  environment::NodeStore& store = context.store;
  subtype = layouts::actual_subtype(store, subtype);
  auto& cache = context.scalar_layouts;
  if (auto found = cache.find(subtype); found != cache.end()) return found->second;
  strings::TypeClass type_class = vhdl_analyzer::type_class_of(store.context(), subtype);
  using TypeClass = strings::TypeClass;
  if (type_class != TypeClass::Enumeration && type_class != TypeClass::Integer &&
      type_class != TypeClass::Floating && type_class != TypeClass::Physical)
    return std::nullopt;
  vhdl_analyzer::Evaluator evaluator(store.context());
  std::optional<vhdl_analyzer::RangeBounds> bounds = vhdl_analyzer::subtype_bounds(evaluator, subtype, 0);
  if (!bounds) return std::nullopt;
  StaticScalarSubtype result;
  result.is_float = type_class == TypeClass::Floating;
  result.left = scalar_word(bounds->left);
  result.right = scalar_word(bounds->right);
  result.ascending = bounds->ascending();
  auto place = context.module.read_only_heap.allocate(mir::layouts::LAYOUT_RECORD_BYTES, 3);
  if (!place) return std::nullopt;
  if (result.is_float) {
    mir::layouts::write_layout(place->pointer,
                               mir::layouts::FpLayout{std::bit_cast<double>(result.left),
                                                      std::bit_cast<double>(result.right), result.ascending});
  } else {
    mir::layouts::write_layout(place->pointer,
                               mir::layouts::DiscreteLayout{static_cast<std::int64_t>(result.left),
                                                            static_cast<std::int64_t>(result.right),
                                                            result.ascending, mir::AccessType::U64});
  }
  result.layout = mir::layouts::make_address(mir::layouts::REGION_READ_ONLY, place->offset);
  cache.emplace(subtype, result);
  context.static_scalar_ranges.emplace(result.layout, result);
  return result;
}

std::optional<StaticScalarSubtype> place_discrete_range(LoweringContext& context, std::int64_t left,
                                                        std::int64_t right, bool ascending) {
  auto place = context.module.read_only_heap.allocate(mir::layouts::LAYOUT_RECORD_BYTES, 3);
  if (!place) return std::nullopt;
  mir::layouts::write_layout(place->pointer,
                             mir::layouts::DiscreteLayout{left, right, ascending, mir::AccessType::U64});
  StaticScalarSubtype result{false, static_cast<std::uint64_t>(left), static_cast<std::uint64_t>(right),
                             ascending,
                             mir::layouts::make_address(mir::layouts::REGION_READ_ONLY, place->offset)};
  context.static_scalar_ranges.emplace(result.layout, result);
  return result;
}

}  // namespace lowering::values
