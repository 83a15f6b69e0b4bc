// Whether static values belong to subtypes: scalar bounds, array shapes and element ranges.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "vhdl/analyzer/static_value.h"

namespace vhdl_analyzer {

enum class Membership : std::uint8_t { No = 0, Yes = 1, Unknown = 2 };

// A scalar against a scalar subtype's bounds: Unknown without bounds, Yes for a composite value.
Membership scalar_membership(const std::optional<RangeBounds>& bounds, const StaticValue& value);

// The shape of an array value against the index ranges of a subtype (one per dimension, none where
// undetermined): No for a length that differs, Unknown for a value that is no array or a length that cannot
// be compared. With `skip_first` the first dimension is not compared. The leaf elements are collected in
// order for the element subtype's check.
struct ArrayShape {
  Membership membership = Membership::Yes;
  std::vector<const StaticValue*> elements;  // valid while the value lives
};
ArrayShape array_shape(const StaticValue& value, std::span<const std::optional<RangeBounds>> dimensions,
                       bool skip_first);

// True when a scalar element lies below the low or above the high bound.
bool any_value_outside_range(std::span<const StaticValue* const> elements, const RangeBounds& bounds);

// Combines element answers: No wins, then Unknown.
Membership combine(Membership a, Membership b);

}  // namespace vhdl_analyzer
