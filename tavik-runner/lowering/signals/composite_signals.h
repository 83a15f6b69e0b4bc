// Composite signals in lowered code: one run of scalar signal elements, one per scalar leaf in layout
// order, seen through the ID view of the instance's signal table. A read copies the leaves' values into a
// composite value; a whole assignment schedules one transaction per leaf on the process's drivers.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "lowering/composites/values.h"
#include "lowering/context/function_lowering.h"
#include "vhdl/ast/node.h"

namespace lowering::signals {

// A composite signal as the function reaches it, an elaborated signal or a signal formal: the ID view of its
// elements and the layout of its values.
struct CompositeSignal {
  mir::CompositeSource ids;
  ScalarValue value_layout;
};

// The composite signal of a declaration, or none.
std::optional<CompositeSignal> composite_signal(FunctionLowering& lowering, EntityRef declaration);

// The binding of a composite signal formal as the current frame reaches it; none for other declarations.
std::optional<lowered::CompositeSignalFormal> composite_formal(FunctionLowering& lowering,
                                                               EntityRef declaration);

// Whether the declaration is a composite signal formal of the code being lowered; emits nothing.
bool is_composite_formal(FunctionLowering& lowering, EntityRef declaration);

// The composite signal that a whole name (simple or selected) denotes, or none.
std::optional<CompositeSignal> composite_signal_of_name(FunctionLowering& lowering, EntityRef name);

// Whether the indexes or slice bounds of a part name read the composite signal the part belongs to: a view
// of the signal bound to its declaration would answer those reads too, so such parts are taken from the
// signal's value.
bool part_reads_its_signal(FunctionLowering& lowering, EntityRef name, EntityRef declaration);

// A scalar element of a composite signal that an element or field name denotes, as a scalar signal whose
// kernel index is read from the signal's ID view; none for other names. With `type_layout`, an element whose
// range depends on generics has its type's layout (scalar_check_layout builds its own); else it has none.
std::optional<SignalSlot> composite_signal_element(FunctionLowering& lowering, EntityRef name,
                                                   bool type_layout = false);

// The driver of the scalar element of a composite signal that an element or field name denotes, read from
// the view of the drivers the function schedules on; none when the process has no driver of the signal.
LoweringResult<std::optional<mir::LocalIndex>> composite_element_driver(FunctionLowering& lowering,
                                                                        EntityRef name);

// The signal's effective value, copied into a composite value of its layout.
mir::CompositeSource read_composite_signal(FunctionLowering& lowering, const CompositeSignal& signal);

// 'LAST_VALUE of a composite signal or of a composite part of one; none when the name reaches no composite
// signal.
std::optional<LoweringResult<mir::CompositeSource>> composite_signal_last_value(FunctionLowering& lowering,
                                                                                EntityRef name);

// 'DRIVING_VALUE of a composite signal or of a composite part of one: the values of the process's drivers;
// none when the name reaches no composite signal.
std::optional<LoweringResult<mir::CompositeSource>> composite_signal_driving_value(FunctionLowering& lowering,
                                                                                   EntityRef name);

// The value of a composite element, slice or field of a composite signal declared outside the function,
// read from the part's own leaves; none for other names and for scalar parts.
std::optional<LoweringResult<mir::CompositeSource>> composite_signal_part_value(FunctionLowering& lowering,
                                                                                EntityRef name);

// The ID view of the composite signal, or of the part of one, that a name of a one-dimensional array of
// scalars denotes in process code, for an operation that reads the signals' values in place; none for other
// names, and in subprograms, which may run during elaboration.
std::optional<LoweringResult<mir::CompositeSource>> signal_vector_ids(FunctionLowering& lowering,
                                                                      EntityRef name);

// The layout of the values of the part of a composite signal that a name denotes.
LoweringResult<ScalarValue> part_value_layout(FunctionLowering& lowering, EntityRef name,
                                              EntityRef declaration, const CompositeSignal& signal);

// Makes the index and slice-bound operands of part names lowered for the rest of the scope count for every
// later walk of the same names (see `FunctionLowering::part_operands`); nested scopes share the outer one.
class OnceEvaluatedParts {
 public:
  explicit OnceEvaluatedParts(FunctionLowering& lowering);
  ~OnceEvaluatedParts();
  OnceEvaluatedParts(const OnceEvaluatedParts&) = delete;
  OnceEvaluatedParts& operator=(const OnceEvaluatedParts&) = delete;

 private:
  FunctionLowering& lowering_;
  std::unordered_map<EntityRef, std::array<ScalarValue, 3>, EntityRefHash>* outer_;
  std::unordered_map<EntityRef, std::array<ScalarValue, 3>, EntityRefHash> own_;
};

// The composite signal that a name reaches through element, slice and field names, or none.
EntityRef composite_signal_root(FunctionLowering& lowering, EntityRef name);

// `target <= waveform` where the target names a composite signal that the process drives, or an element,
// a slice or a field of one.
LoweringResult<util::Unit> lower_composite_signal_assignment(FunctionLowering& lowering, EntityRef at,
                                                             EntityRef target,
                                                             const vhdl_ast::DelayMechanism& delay,
                                                             const vhdl_ast::NodeList& waveform);

// Transactions of the values after their delays, in waveform order, on the drivers of the composite part
// of a signal that `target` names (an element of an aggregate target, or a waveform with nulls).
LoweringResult<util::Unit> schedule_composite_part(
    FunctionLowering& lowering, EntityRef at, EntityRef target,
    const std::vector<std::pair<mir::CompositeSource, ScalarValue>>& transactions,
    mir::DelayMechanism mechanism);
// The ID view of the part of the composite signal `declaration` that `name` denotes: the whole signal, or
// an element, a slice or a field at any depth.
LoweringResult<mir::CompositeSource> composite_part_ids(FunctionLowering& lowering, EntityRef name,
                                                        EntityRef declaration);

// The part of a composite signal that a name denotes, seen through `view` (its ID view, a view of its
// drivers, or a value of its layout) in place of the signal's value.
LoweringResult<composites::NamedPart> viewed_part(FunctionLowering& lowering, EntityRef name,
                                                  EntityRef declaration, mir::CompositeSource view);

// The view of the drivers that the function schedules a composite signal's transactions on: the process's
// own, or those a signal formal was passed with.
LoweringResult<mir::CompositeSource> driver_view(FunctionLowering& lowering, EntityRef at,
                                                 EntityRef declaration);

// The ID view of the leaves of a composite signal that a wait name denotes: the whole signal, or an element
// named with a static index. None when the name reaches no composite signal; an error for other parts.
LoweringResult<std::optional<mir::CompositeSource>> composite_wait_ids(FunctionLowering& lowering,
                                                                       EntityRef name);

}  // namespace lowering::signals
