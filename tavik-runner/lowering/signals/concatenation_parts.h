// A signal assignment of one concatenation to a vector target, scheduled part by part: each part of the
// concatenation goes onto its own sub-range of the target's drivers, and no joined value is built.
#pragma once

#include "lowering/composites/values.h"
#include "lowering/context/function_lowering.h"
#include "vhdl/ast/node.h"

namespace lowering::signals {

// `target <= a & b & ...` with one waveform element, where every part of the predefined concatenation has
// a static length and the lengths add up to the target's static length, and the joined bounds are proven
// inside the index subtype; or where the target or a part has a length known only when the code runs, every
// part is a scalar element or a vector signal or slice of one, of one scalar element subtype, and the index
// subtype is wide enough for any joined value: then the joined length is checked against the target's when
// the code runs. `drivers` is the target's view of the process's drivers and `value_layout` the layout of
// its values. Emits nothing and answers false when the assignment has another form.
LoweringResult<bool> schedule_concatenation_parts(FunctionLowering& lowering, EntityRef at,
                                                  mir::CompositeSource drivers, ScalarValue value_layout,
                                                  const vhdl_ast::WaveformElement& waveform,
                                                  const vhdl_ast::DelayMechanism& delay);

// `target <= s` with one waveform element, where `s` is a whole vector signal of static bounds or a static
// slice of one, of the target's static length and element layout, or a whole record signal of the target's
// static layout: one transaction per leaf from the signals' values as they are scheduled, with no value
// built. A slice whose bounds are known only when the code runs, as target (of the whole signal whose layout
// is `signal_layout`) or as `s`, has its length checked then. Emits nothing but the signal's ID lookup and
// answers false when the assignment has another form.
LoweringResult<bool> schedule_signal_copy(FunctionLowering& lowering, EntityRef at,
                                          mir::CompositeSource drivers, ScalarValue value_layout,
                                          ScalarValue signal_layout,
                                          const vhdl_ast::WaveformElement& waveform,
                                          const vhdl_ast::DelayMechanism& delay);

}  // namespace lowering::signals
