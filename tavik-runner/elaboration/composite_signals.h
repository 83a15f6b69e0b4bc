// Composite signal declarations: one run of scalar signal elements, one per scalar leaf of the signal's
// static layout in layout order, with the ID view that lowered code reads them through.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "elaboration/environment.h"
#include "elaboration/function0/evaluation.h"

namespace elaboration {

// The scalar leaves of a static expression's value in layout order (array elements left to right, record
// elements in declaration order); none when the expression has no static value.
std::optional<std::vector<std::uint64_t>> static_leaf_values(Environment& environment, EntityRef expression);

// What a value computed at elaboration is converted to: a layout (a read-only heap address), or, for an
// unconstrained array subtype, that subtype with the value's own bounds.
struct ValueTarget {
  std::uint64_t layout = 0;
  EntityRef bounds_of;
};

// A composite value computed at elaboration: one word per scalar leaf in layout order, and the read-only
// heap address of its layout.
struct ComputedValue {
  std::vector<std::uint64_t> leaves;
  std::uint64_t layout = 0;
};

// The value layout of a composite subtype: placed once when its bounds are static, computed at elaboration
// when they depend on generics or generate parameters (`known` gives the values of those that the scope
// does not hold, as a component's); an open subtype is not supported.
util::Result<std::uint64_t, ElaborationError> subtype_value_layout(
    Environment& environment, EntityRef declaration, std::uint32_t scope, EntityRef subtype,
    std::span<const function0::KnownValue> known = {});

// A composite expression's value computed at elaboration in `scope` and converted to the target with the
// checks of an assignment; `known` binds declarations whose values the evaluation takes as given. Given
// `repeatable`, the evaluation runs as a trial first (see Function0::run_composite).
util::Result<ComputedValue, ElaborationError> computed_value(
    Environment& environment, std::uint32_t scope, const ValueTarget& target, EntityRef expression,
    std::span<const function0::KnownValue> known = {}, bool* repeatable = nullptr);

// The signal object of a composite signal declaration or port whose subtype has a static layout, or of
// `value_layout` when it is not 0 (an unconstrained port takes its actual's bounds), with the leaf values of
// its static default or the left bounds of its leaves; `known` binds generics that the scope does not hold.
util::Result<design::SignalObjectId, ElaborationError> elaborate_composite_signal(
    Environment& environment, EntityRef declaration, std::uint32_t scope, EntityRef subtype,
    std::uint64_t value_layout, EntityRef default_value, std::span<const function0::KnownValue> known = {});

}  // namespace elaboration
