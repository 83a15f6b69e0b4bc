// Membership of static values in subtypes.
#include "vhdl/analyzer/eval/membership.h"

#include "vhdl/analyzer/eval/scalar_ranges.h"

namespace vhdl_analyzer {

Membership scalar_membership(const std::optional<RangeBounds>& bounds, const StaticValue& value) {
  if (!bounds) return Membership::Unknown;
  if (!value.is_scalar()) return Membership::Yes;
  const ScalarValue v = value.scalar();
  return below_low(*bounds, v) || above_high(*bounds, v) ? Membership::No : Membership::Yes;
}

ArrayShape array_shape(const StaticValue& value, std::span<const std::optional<RangeBounds>> dimensions,
                       bool skip_first) {
  ArrayShape shape;
  std::vector<const StaticValue*> level = {&value};
  for (std::size_t g = 0; g < dimensions.size(); ++g) {
    std::optional<std::uint64_t> length;
    if (!(skip_first && g == 0)) {
      const std::optional<RangeBounds>& range = dimensions[g];
      if (range && range->low().kind == range->high().kind && range->low().kind != ScalarKind::Real) {
        OffsetResult count = range_length(*range);
        if (count.ok()) length = *count;
      }
      if (!length) shape.membership = Membership::Unknown;
    }
    std::vector<const StaticValue*> next;
    for (const StaticValue* v : level) {
      if (!v->is_array()) return {Membership::Unknown, {}};
      if (length && v->size() != *length) return {Membership::No, {}};
      for (const StaticValue& e : v->elements()) next.push_back(&e);
    }
    level = std::move(next);
  }
  shape.elements = std::move(level);
  return shape;
}

bool any_value_outside_range(std::span<const StaticValue* const> elements, const RangeBounds& bounds) {
  for (const StaticValue* e : elements) {
    if (!e->is_scalar()) continue;
    const ScalarValue v = e->scalar();
    if (below_low(bounds, v) || above_high(bounds, v)) return true;
  }
  return false;
}

Membership combine(Membership a, Membership b) {
  if (a == Membership::No || b == Membership::No) return Membership::No;
  if (a == Membership::Unknown || b == Membership::Unknown) return Membership::Unknown;
  return Membership::Yes;
}

}  // namespace vhdl_analyzer
