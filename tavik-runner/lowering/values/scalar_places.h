// Where a scalar variable lives: a local of the frame, or a word in memory (a protected field, a shared
// variable, an allocated object); reads and checked writes of either.
#pragma once

#include <optional>

#include "lowering/context/function_lowering.h"

namespace lowering::values {

struct ScalarPlace {
  std::optional<mir::LocalIndex> local;  // a local; otherwise the word at `address`
  ScalarValue address;
  ScalarValue subtype;  // the layout of the subtype, or the constant 0 for none to check
};

// The place of a scalar binding; none for bindings of other kinds and for constants.
std::optional<ScalarPlace> scalar_place(FunctionLowering& lowering, const LoweredValue& value);

// The place of a scalar shared variable of the current instance, looked up at run time; none for other
// declarations.
std::optional<ScalarPlace> shared_scalar_place(FunctionLowering& lowering, EntityRef declaration);

// The value held at the place.
ScalarValue read_place(FunctionLowering& lowering, const ScalarPlace& place);

// Checks the value against the place's subtype and stores it there. A value of an object whose subtype
// is given (`value_subtype`) skips the check when that subtype lies within the place's.
void store_scalar(FunctionLowering& lowering, const ScalarPlace& place, ScalarValue value,
                  std::optional<ScalarValue> value_subtype = std::nullopt);

}  // namespace lowering::values
