// Subtype checks of scalar values, left out where the value provably belongs to the subtype.
#pragma once

#include <cstdint>
#include <optional>

#include "lowering/context/function_lowering.h"

namespace lowering::values {

// Whether the value provably belongs to the subtype of the layout: it comes from an object whose subtype
// has that layout or a static range within the layout's, or it is a constant within the layout's static
// range.
bool belongs_statically(const LoweringContext& context, ScalarValue value,
                        std::optional<ScalarValue> value_subtype, ScalarValue layout);

// The lowest and highest value that an integer value provably lies between: a constant, or a value of a
// subtype with a static, non-null range; none for other values.
struct IntegerBounds {
  std::int64_t low = 0;
  std::int64_t high = 0;
};
std::optional<IntegerBounds> static_integer_bounds(const LoweringContext& context, ScalarValue value,
                                                   std::optional<ScalarValue> value_subtype);

// A check of the value against the layout's subtype, unless the value provably belongs to it.
void check_scalar(FunctionLowering& lowering, ScalarValue value, std::optional<ScalarValue> value_subtype,
                  ScalarValue layout);

// The subtype layout of the scalar object of this frame that the expression names as a whole (a variable,
// constant or parameter); none for other expressions.
std::optional<ScalarValue> named_object_subtype(FunctionLowering& lowering, EntityRef expression);

// The subtype layout that the value of a scalar expression provably belongs to: the subtype of a scalar
// object of this frame or of a signal of the instance that it names as a whole, the result subtype of a
// function it calls (each return checks against it), the type mark of a qualified expression or a scalar
// type conversion, the type of a predefined operation with an enumeration result, the 32-bit base range of
// one with an integer result of a type declared within it, or the prefix type of a stepping or converting
// value attribute ('SUCC, 'VAL, ...). None for other expressions: any other arithmetic result may lie
// anywhere in its type.
std::optional<ScalarValue> value_subtype(FunctionLowering& lowering, EntityRef expression);

}  // namespace lowering::values
