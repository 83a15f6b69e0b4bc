// Array and record aggregates built at run time into temporary storage.
#pragma once

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "lowering/context/function_lowering.h"
#include "mir/operands.h"

namespace lowering::composites {

// Whether the expression is an aggregate whose associations are all positional.
bool is_positional_aggregate(FunctionLowering& lowering, EntityRef expression);
// Whether the expression is an aggregate with an `others` choice.
bool has_others_choice(FunctionLowering& lowering, EntityRef expression);

// The value of an aggregate. `context` is the layout of the place it goes to: an aggregate with `others`
// and a positional one take their index range from it.
LoweringResult<mir::CompositeSource> lower_aggregate(FunctionLowering& lowering, EntityRef aggregate,
                                                     std::optional<ScalarValue> context);

// An aggregate whose one choice is `others` with a scalar element, bare or qualified by a subtype of the
// place's own layout: its element is evaluated once and filled straight into the place it is assigned to,
// over the place's layout, which the aggregate takes.
// Nested aggregates of one `others` choice each over the levels of a multi-dimensional array or of arrays
// of arrays fill its elements as one run, over `flat`, when its layout is static.
struct OthersFill {
  EntityRef aggregate;
  EntityRef value;
  mir::AccessType access;
  std::optional<std::uint64_t> flat;
};

// The fill of the expression into a place of the layout; none for an expression of another form, an
// element that calls a function (which runs once per element) or a null place.
LoweringResult<std::optional<OthersFill>> others_fill(FunctionLowering& lowering, EntityRef expression,
                                                      ScalarValue layout);
LoweringResult<util::Unit> fill_others(FunctionLowering& lowering, const OthersFill& fill,
                                       mir::CompositeSource place);

// `v := (a, b, ...)` of a record aggregate into a whole variable of a static layout: the elements are
// written straight into the variable when none can read it (no name of it or of an alias, no call of a
// function that sees it); false, with nothing emitted, where that does not hold.
LoweringResult<bool> assign_record_aggregate(FunctionLowering& lowering, EntityRef target,
                                             EntityRef expression, mir::CompositeSource place);

// `(a, b, ...) := value`: each element of the value is assigned to the name at its position, after the
// whole value has been read.
LoweringResult<util::Unit> assign_aggregate_target(FunctionLowering& lowering, EntityRef target,
                                                   EntityRef expression);

// Assigns a part of a value, one element with the storage of a scalar or a composite part, to the part of
// a variable that the name denotes.
LoweringResult<util::Unit> assign_part_value(FunctionLowering& lowering, EntityRef name,
                                             mir::CompositeSource value,
                                             std::optional<mir::AccessType> scalar);

// An element of an aggregate target with its part of the assigned value: one element of the value, with
// the storage of a scalar element, or a composite element or slice.
struct TargetLeaf {
  EntityRef name;
  mir::CompositeSource value;
  std::optional<mir::AccessType> scalar;
};

// The layout of the object or signal part that a target element names.
using PartLayout = std::function<LoweringResult<ScalarValue>(EntityRef name)>;

// `(a, b, ...) <= value`: the value read in full, then split among the target's elements, by position or
// by choice; an element of the array's own type takes a slice as long as the part it names.
LoweringResult<std::vector<TargetLeaf>> aggregate_target_leaves(FunctionLowering& lowering, EntityRef target,
                                                                EntityRef expression,
                                                                const PartLayout& part_layout);

}  // namespace lowering::composites
