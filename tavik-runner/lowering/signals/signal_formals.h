// Scalar signal formals of subprograms: a signal formal is passed as the kernel index of its actual and, for
// modes out and inout, the driver of the calling process for that actual.
#pragma once

#include <cstdint>

#include "lowering/context/function_lowering.h"
#include "mir/instruction.h"

namespace lowering::signals {

// The parameter words of a signal formal of the mode: the index, then the driver for out and inout.
std::uint32_t signal_formal_words(FormalMode mode);

// Binds the formal to its parameter words starting at `first`; answers the number of words.
std::uint32_t bind_signal_formal(FunctionLowering& lowering, EntityRef formal, FormalMode mode,
                                 mir::LocalIndex first, ScalarValue subtype);

// Appends the words of a signal actual for a formal of the mode to the call's arguments.
LoweringResult<util::Unit> pass_signal_actual(FunctionLowering& lowering, EntityRef actual, FormalMode mode,
                                              mir::CallArguments& arguments);

}  // namespace lowering::signals
