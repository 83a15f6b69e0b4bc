// Layouts of composite values as lowering sees them: layouts of subtypes (placed once on the read-only heap
// when every bound is static, built by instructions otherwise), what a static layout says, and the size,
// bounds and element layout of a layout operand.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "lowering/context/function_lowering.h"
#include "mir/layouts/records.h"
#include "vhdl/analyzer/evaluate_static.h"

namespace lowering::composites {

// The layout of a subtype. `open` subtypes leave index ranges to the value (an unconstrained subtype):
// `layout` is then the element layout of the open dimension, unless `nested_open` says that an element or
// a record field leaves index ranges open too, where only a value gives the layout (`layout_of_value`).
struct SubtypeLayout {
  ScalarValue layout;
  bool open = false;
  bool nested_open = false;
};

// The layout of `T'ELEMENT` of an array type or subtype `T` (the element subtype that `T` constrains); none
// for other names.
std::optional<LoweringResult<ScalarValue>> type_element_layout(FunctionLowering& lowering, EntityRef name);

// The storage layout of a scalar subtype: its bounds with the narrowest storage of its base type.
LoweringResult<std::uint64_t> scalar_element_layout(FunctionLowering& lowering, EntityRef subtype,
                                                    EntityRef at);

// The layout of a scalar, array or record subtype; a run-time layout is built with `durable` storage (it
// outlives the statement).
LoweringResult<SubtypeLayout> subtype_layout(FunctionLowering& lowering, EntityRef subtype, EntityRef at,
                                             bool durable);

// The layout of a subtype whose bounds are all static, placed on the read-only heap; none for a subtype
// that leaves an index range open or has a bound known only at run time. Emits nothing.
LoweringResult<std::optional<std::uint64_t>> static_subtype_address(FunctionLowering& lowering,
                                                                    EntityRef subtype, EntityRef at);

// The layout that subtype_layout gives a subtype when it is static once `evaluator` folds its index ranges
// (with the values of an instance's generics, say): an array subtype of such ranges over such elements, its
// layout on the read-only heap shared by every array of the same element layout and bounds. None for other
// subtypes, while subtypes given to generic types read an enclosing instance's objects, and where
// subtype_layout would build code or fail. Emits nothing.
std::optional<std::uint64_t> folded_subtype_address(FunctionLowering& lowering, EntityRef subtype,
                                                    EntityRef at, vhdl_analyzer::Evaluator& evaluator);

// Whether the subtype constrains every index range, at any depth, with bounds known only at run time:
// building its layout runs code (its bounds may call functions), so callers that only probe it must not.
LoweringResult<bool> has_run_time_constraints(FunctionLowering& lowering, EntityRef subtype, EntityRef at);

// The static layout of a record subtype marked as admitting its values, which every value of the subtype
// has; none for other subtypes, and where the layout is not static or cannot be placed (a value's own layout
// then serves).
std::optional<std::uint64_t> fixed_record_layout(FunctionLowering& lowering, EntityRef subtype, EntityRef at);

// The layout of an object of the subtype that holds a value of layout `value`: the subtype's own index
// ranges, and the value's where the subtype leaves them open (at any depth).
LoweringResult<ScalarValue> layout_of_value(FunctionLowering& lowering, EntityRef subtype, ScalarValue value,
                                            EntityRef at, bool durable);

// The layout of the subtype with the bounds of `bounds` (a layout of the same structure, such as a value's or
// a signal's) where the subtype leaves index ranges open; scalars keep the subtype's own layouts.
LoweringResult<ScalarValue> layout_with_bounds_of(FunctionLowering& lowering, EntityRef subtype,
                                                  ScalarValue bounds, EntityRef at, bool durable);
// The same layout made of new nodes on the temp stack wherever the bounds give them: none is one of
// `bounds`, whose nodes may lie in a frame that ends before the layout's last use.
LoweringResult<ScalarValue> new_layout_with_bounds_of(FunctionLowering& lowering, EntityRef subtype,
                                                      ScalarValue bounds, EntityRef at);
// The layout of a one-dimensional array of elements of layout `element` with these bounds.
ScalarValue push_array_layout(FunctionLowering& lowering, ScalarValue element, ScalarValue left,
                              ScalarValue right, ScalarValue ascending, bool durable);

// An array layout on the read-only heap: the static element layout with these bounds.
LoweringResult<std::uint64_t> place_array_layout(LoweringContext& context, std::uint64_t element,
                                                 std::int64_t left, std::int64_t right, bool ascending);
// An array layout record on the read-only heap.
LoweringResult<std::uint64_t> place_array_body(LoweringContext& context,
                                               const mir::layouts::ArrayLayout& body);

// A record layout on the read-only heap over static field layouts, each given with the exponent of its
// alignment.
LoweringResult<std::uint64_t> place_record_layout(
    FunctionLowering& lowering, const std::vector<std::pair<std::uint64_t, std::uint8_t>>& fields);

// The layout of the composite value that a name or expression denotes; a signal's or a signal part's from
// its ID view, without reading the signal (elaboration cannot).
LoweringResult<ScalarValue> composite_value_layout(FunctionLowering& lowering, EntityRef name);

// The bounds and direction of a discrete range as operands.
struct RangeOperands {
  ScalarValue left;
  ScalarValue right;
  ScalarValue ascending;
};
// A discrete range node: an explicit range, a range constraint, a type mark of a discrete subtype, or
// 'RANGE and 'REVERSE_RANGE of a type or of an array object.
LoweringResult<RangeOperands> discrete_range(FunctionLowering& lowering, EntityRef range);

// The record of a constant layout operand on the read-only heap; none for a run-time layout.
std::optional<mir::layouts::LayoutHeader> static_layout(LoweringContext& context, ScalarValue layout);
// Field `index` of a static record layout.
mir::layouts::RecordField static_field(LoweringContext& context, ScalarValue layout, std::uint32_t index);

// Bytes of one value of the layout: a constant for a static layout, else `LayoutSize`.
ScalarValue layout_size(FunctionLowering& lowering, ScalarValue layout);
// 'LEFT, 'RIGHT, 'HIGH, 'LOW, 'LENGTH or 'ASCENDING of an array layout, folded for a static one.
ScalarValue array_attribute(FunctionLowering& lowering, ScalarValue layout, mir::ArrayAttributeKind kind);
// The element layout of an array layout or the layout of field `index` of a record layout.
ScalarValue inner_layout(FunctionLowering& lowering, ScalarValue layout, std::uint32_t index = 0);
// The layout of the dimension that an array attribute's parameter names (the first without one): the
// array layout itself, or the inner layout of the dimension before it.
LoweringResult<ScalarValue> attribute_dimension_layout(FunctionLowering& lowering, ScalarValue layout,
                                                       EntityRef attribute);

// Whether two layout operands are the same (the same constant or the same local).
inline bool same_layout(ScalarValue a, ScalarValue b) { return a == b; }
// Whether two layout operands describe one layout: the same operand, or static layouts whose records are
// equal (bounds, directions, strides, fields and element layouts alike), placed at two addresses.
bool equal_layouts(LoweringContext& context, ScalarValue a, ScalarValue b);

}  // namespace lowering::composites
