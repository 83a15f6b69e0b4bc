// Layouts that a frame made once for its subtype declarations whose bounds are known only at run time,
// which later uses of those subtypes share.
#pragma once

#include <optional>

#include "lowering/context/function_lowering.h"

namespace lowering::layouts {

// The layout that a frame made for a subtype declaration on the chain from `subtype` (subtype
// declarations, aliases of subtypes and unconstrained indications) when it elaborated the declaration;
// none when the chain passes no such declaration before a constraint or a type.
std::optional<ScalarValue> elaborated_layout(FunctionLowering& lowering, EntityRef subtype);

}  // namespace lowering::layouts
