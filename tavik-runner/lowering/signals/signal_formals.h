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

// The parameter words of a composite signal formal of the mode: the ID view of the actual's elements, the
// layout of its values, then the view of the caller's drivers of them for out and inout.
std::uint32_t composite_signal_formal_words(FormalMode mode);

// The ID layout of a composite formal over its value layout `layout`: one signal ID per scalar element,
// placed once for a static layout, else built at run time, nesting arrays and records as `layout` does.
LoweringResult<ScalarValue> formal_id_layout(FunctionLowering& lowering, EntityRef subtype,
                                             ScalarValue layout, EntityRef at, int depth = 0);

// Binds a composite signal formal to its parameter words starting at `first`. A constrained formal checks
// the actual's length and sees the elements in its own bounds; an unconstrained one takes the actual's.
LoweringResult<util::Unit> bind_composite_signal_formal(FunctionLowering& lowering, EntityRef formal,
                                                        FormalMode mode, mir::LocalIndex first);

// Appends the words of a composite signal actual (a whole signal, a slice or an element of one) for a
// formal of the mode to the call's arguments. With the `formal` set, an actual whose length differs from a
// constrained formal's is an error of the call, located at the actual.
LoweringResult<util::Unit> pass_composite_signal_actual(FunctionLowering& lowering, EntityRef actual,
                                                        EntityRef formal, FormalMode mode,
                                                        mir::CallArguments& arguments);

}  // namespace lowering::signals
