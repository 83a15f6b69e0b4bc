// Scalar signals in lowered code: their kernel index looked up through the instance's signal table, their
// values read, their drivers scheduled, and the signals that a wait or a sensitivity list names.
#pragma once

#include <optional>
#include <vector>

#include "lowering/context/function_lowering.h"
#include "vhdl/ast/node.h"

namespace lowering::signals {

// The signal slot that a name denotes, or none when it names no elaborated signal.
std::optional<SignalSlot> signal_of_name(FunctionLowering& lowering, EntityRef name);

// The slot of a scalar signal formal; its subtype is 0 when the formal's range is known only at run time.
SignalSlot formal_slot(const lowered::SignalFormal& formal);

// The layout that checks a value scheduled on or forced onto the scalar signal a name denotes: the slot's
// own, a signal formal's, or for an element of a composite signal whose range depends on generics (whose
// slot has the layout of its type), that range's layout built as the code runs.
LoweringResult<ScalarValue> scalar_check_layout(FunctionLowering& lowering, EntityRef name,
                                                const SignalSlot& slot);

// The binding of a signal formal of the function being lowered or of a subprogram around it, as the current
// frame reaches it; none for other declarations.
std::optional<lowered::SignalFormal> signal_formal(FunctionLowering& lowering, EntityRef declaration);

// The binding of a signal formal as the frame that holds it sees it, for questions about its mode; emits
// nothing.
const lowered::SignalFormal* signal_formal_kind(FunctionLowering& lowering, EntityRef declaration);

// A local holding the kernel index of the signal.
mir::LocalIndex signal_index(FunctionLowering& lowering, const SignalSlot& slot);

// The signal's effective value.
ScalarValue read_signal(FunctionLowering& lowering, const SignalSlot& slot);

// The delay of a waveform element: its `after` expression (unset for none), or 0 without one.
LoweringResult<ScalarValue> element_delay(FunctionLowering& lowering, EntityRef after);

// The delay mechanism of an assignment, with its reject limit lowered.
LoweringResult<mir::DelayMechanism> delay_mechanism(FunctionLowering& lowering, EntityRef at,
                                                    const vhdl_ast::DelayMechanism& delay);

// Schedules a waveform of scalar values on one driver, each value checked against the subtype layout.
LoweringResult<util::Unit> schedule_scalar_waveform(FunctionLowering& lowering, EntityRef at,
                                                    ScalarValue driver, ScalarValue subtype,
                                                    const vhdl_ast::DelayMechanism& delay,
                                                    const vhdl_ast::NodeList& waveform_elements);

// Whether the process, or the subprogram through a signal formal, has a driver of the signal.
bool has_driver_of(FunctionLowering& lowering, EntityRef declaration);

// 'DRIVING (`value` false) or 'DRIVING_VALUE of a whole scalar signal that the process drives.
LoweringResult<ScalarValue> lower_driving_attribute(FunctionLowering& lowering, EntityRef at,
                                                    EntityRef prefix, bool value);

// Whether a waveform element is a null transaction (`null` or `null after t`).
bool has_null_transaction(environment::NodeStore& store, ast_core::UnitId unit,
                          const vhdl_ast::NodeList& waveform_elements);

// `target <= null after t` (`after` unset for no delay) on the driver of a scalar signal.
LoweringResult<util::Unit> lower_null_transaction(FunctionLowering& lowering, EntityRef at,
                                                  EntityRef target_name,
                                                  const vhdl_ast::DelayMechanism& delay, EntityRef after);

// A simple signal assignment to a scalar signal that the process drives: the target name, the delay
// mechanism and the waveform elements, all in the unit of `at`; an absent waveform (`unaffected`) assigns
// nothing.
LoweringResult<util::Unit> lower_signal_assignment(FunctionLowering& lowering, EntityRef at,
                                                   ast_core::NodeId target,
                                                   const vhdl_ast::DelayMechanism& delay,
                                                   const vhdl_ast::NodeList& waveform);

// The signals that the names denote, none when they denote none (names of other objects are left out):
// kernel indexes of scalar signals, ID views of composite signals and their parts. A name with an index
// that is not static denotes its longest static prefix.
LoweringResult<std::optional<mir::Signals>> wait_signals(FunctionLowering& lowering,
                                                         const std::vector<EntityRef>& names);

// The names of signals that an expression reads.
std::vector<EntityRef> signal_names_read(FunctionLowering& lowering, EntityRef expression);

}  // namespace lowering::signals
