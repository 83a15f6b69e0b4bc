// Composite values that analysis computed, placed once on the module's read-only heap, and the layouts of
// literals that take their index range from the index subtype of their type.
#pragma once

#include <cstdint>
#include <optional>

#include "lowering/context/function_lowering.h"
#include "mir/operands.h"
#include "vhdl/analyzer/static_value.h"

namespace lowering::composites {

// A scalar outside the bounds of its layout: its word and that layout.
struct OutOfBounds {
  std::uint64_t word = 0;
  std::uint64_t layout = 0;
};

// Writes the value at `at` in the format of the static layout; false when value and layout disagree or, given
// `outside`, when a scalar lies outside the bounds of its layout, which `outside` then tells.
bool write_static_value(LoweringContext& context, const vhdl_analyzer::StaticValue& value,
                        std::uint64_t layout, std::byte* at, OutOfBounds* outside);

// The value written in the static layout's format on the read-only heap.
LoweringResult<mir::CompositeSource> place_static_value(FunctionLowering& lowering,
                                                        const vhdl_analyzer::StaticValue& value,
                                                        ScalarValue layout, EntityRef at);

// The bounds of the index subtype of a dimension of an array type; none when they are known only at run
// time.
std::optional<vhdl_analyzer::RangeBounds> static_index_range(FunctionLowering& lowering, EntityRef array_type,
                                                             std::uint32_t dimension = 0);

// Whether the value has the shape of the static layout, so that it can be placed under it.
bool fits_static_layout(LoweringContext& context, const vhdl_analyzer::StaticValue& value,
                        std::uint64_t layout);

// Whether the index lies within the static bounds.
bool within_index_bounds(const vhdl_analyzer::RangeBounds& bounds, std::int64_t index);

// The layout of the index subtype of a dimension of an array type, static or built at run time.
LoweringResult<ScalarValue> index_subtype_layout(FunctionLowering& lowering, EntityRef array_type,
                                                 EntityRef at, std::uint32_t dimension = 0);

// The layout of `count` elements of the array type from the left bound of its index subtype, in the
// index subtype's direction (string literals and positional aggregates without a constrained context), over
// the element subtype's static layout or the given element layout; built at run time when the index
// subtype's bounds are known only then.
LoweringResult<ScalarValue> literal_layout(FunctionLowering& lowering, EntityRef array_type,
                                           std::uint64_t count, EntityRef at,
                                           std::optional<ScalarValue> given_element = std::nullopt);

// A string or bit-string literal's value placed under the layout that `literal_layout` gives it, built at
// run time when its index subtype's bounds are known only then.
LoweringResult<mir::CompositeSource> place_literal(FunctionLowering& lowering,
                                                   const vhdl_analyzer::StaticValue& value,
                                                   EntityRef array_type, EntityRef at);

}  // namespace lowering::composites
