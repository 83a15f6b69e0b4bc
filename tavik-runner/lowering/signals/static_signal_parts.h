// Parts of a whole vector signal named with static bounds or indexes, reached in process code through the
// signal's ID view at offsets known when the code is lowered.
#pragma once

#include <cstdint>
#include <optional>

#include "lowering/context/function_lowering.h"
#include "lowering/signals/composite_signals.h"

namespace lowering::signals {

// The ID view of a slice with a static range, in the signal's direction and inside its bounds, of a whole
// vector signal of static bounds that a simple or selected name denotes; none for other names, and outside
// process code.
LoweringResult<std::optional<mir::CompositeSource>> static_signal_slice(FunctionLowering& lowering,
                                                                        EntityRef name);

// The composite signal that a simple or selected name denotes as a whole, with no alias and no binding,
// in process code; none for other names.
std::optional<CompositeSignal> whole_composite_signal(FunctionLowering& lowering, EntityRef name);

// A whole vector signal of static bounds that a simple or selected name denotes, or a slice of one as
// static_signal_slice takes it: the signal's ID view, the part's first element counted from the signal's
// left one, its length, the layout of the part's IDs and of its elements' values. Nothing is emitted;
// signal_vector_view emits the part's view.
struct StaticSignalVector {
  mir::CompositeSource signal_ids;
  std::uint32_t offset = 0;
  std::uint32_t length = 0;
  ScalarValue id_layout = ScalarValue::immediate(0);
  std::uint64_t element_layout = 0;
};
LoweringResult<std::optional<StaticSignalVector>> static_signal_vector(FunctionLowering& lowering,
                                                                       EntityRef name);
mir::CompositeSource signal_vector_view(FunctionLowering& lowering, const StaticSignalVector& vector);

// A whole vector signal that a simple or selected name denotes, or a slice of one of any range, such as one
// whose bounds depend on generics: its signal, its declaration and the layout of its elements' values.
// Emits the signal's ID lookup only; none for other names, and outside process code.
struct SignalVectorPart {
  EntityRef name;
  EntityRef declaration;
  CompositeSignal signal;
  std::uint64_t element_layout = 0;
  bool slice = false;
};
std::optional<SignalVectorPart> signal_vector_part(FunctionLowering& lowering, EntityRef name);

// The ID view of such a part, which a slice builds when the code runs.
LoweringResult<mir::CompositeSource> signal_vector_part_view(FunctionLowering& lowering,
                                                             const SignalVectorPart& part);

// The effective value of an element with a static index inside the bounds of such a signal, whose element
// layout is `element_layout`; none for other names. The value lies in that subtype, so needs no check.
std::optional<ScalarValue> static_signal_element(FunctionLowering& lowering, EntityRef name,
                                                 std::uint64_t element_layout);

}  // namespace lowering::signals
