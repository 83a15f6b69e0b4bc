// Layouts of scalar subtypes whose range holds values known only when the code runs (generics, constants
// computed at elaboration): built from the explicit range by CreateScalarLayout where they are needed, so
// that each instance sees its own bounds.
#pragma once

#include <optional>

#include "lowering/context/function_lowering.h"

namespace lowering::layouts {

// The layout of the subtype (a subtype indication, or a subtype declaration) through its chain of subtypes
// to the first explicit range; none when the chain reaches a type without one. In function 0, and for the
// element of a durable composite layout (which a returned value carries out of the frame), the layout lies
// on the temporary stack; elsewhere in the frame.
LoweringResult<std::optional<ScalarValue>> run_time_scalar_layout(FunctionLowering& lowering,
                                                                  EntityRef subtype, EntityRef at,
                                                                  bool durable = false);

// The layout of the scalar subtype's class with the given bounds and direction, in the frame (in function 0
// on the temporary stack): a subtype whose range was fixed earlier, when its object was made.
LoweringResult<ScalarValue> scalar_layout_of_range(FunctionLowering& lowering, EntityRef subtype,
                                                   EntityRef at, ScalarValue left, ScalarValue right,
                                                   ScalarValue ascending);

}  // namespace lowering::layouts
