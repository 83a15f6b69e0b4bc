// Parts of a whole vector signal named with static bounds or indexes, reached in process code through the
// signal's ID view at offsets known when the code is lowered.
#pragma once

#include <cstdint>
#include <optional>

#include "lowering/context/function_lowering.h"

namespace lowering::signals {

// The ID view of a slice with a static range, in the signal's direction and inside its bounds, of a whole
// vector signal of static bounds that a simple or selected name denotes; none for other names, and outside
// process code.
LoweringResult<std::optional<mir::CompositeSource>> static_signal_slice(FunctionLowering& lowering,
                                                                        EntityRef name);

// The effective value of an element with a static index inside the bounds of such a signal, whose element
// layout is `element_layout`; none for other names. The value lies in that subtype, so needs no check.
std::optional<ScalarValue> static_signal_element(FunctionLowering& lowering, EntityRef name,
                                                 std::uint64_t element_layout);

}  // namespace lowering::signals
