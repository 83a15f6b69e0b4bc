// Checks of signal assignment targets once the values are resolved: null transactions, guarded signals
// and the GUARD of guarded assignments, and signals that a procedure outside every process may not assign.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "vhdl/analyzer/context.h"

namespace vhdl_analyzer::statements {

enum class GuardKind : std::uint8_t { Unguarded = 0, Guarded = 1, Unknown = 2 };

// Whether a name denotes a signal declared `bus` or `register`, or a part of one; Unknown for anything
// that is not a signal declared outside a subprogram's parameter list.
GuardKind signal_guard_kind(Context& context, NodeId name);
// The names a target stands for: itself, or the element names of an aggregate, depth first in order.
std::vector<NodeId> target_signals(const Context& context, NodeId target);

// `null-not-allowed` at each `null` value of a concurrent assignment; `not-guarded` at each unguarded
// target signal of a sequential assignment with a `null` value.
void check_null_transactions(Context& context, NodeId statement, bool concurrent);
// The static value of a time expression in its physical type's base unit; none when the expression is not
// resolved or not static. No expression counts as zero.
std::optional<std::int64_t> static_time_value(Context& context, NodeId expression);
// `static-check-failed` at the reject time of an inertial delay when it is negative or exceeds the
// after time of the first element of a waveform that may run.
void check_reject_limit(Context& context, NodeId statement);
// Inside a procedure that no process encloses, a target signal that is not a parameter of a subprogram
// cannot be written: `not-writable`.
void check_procedure_signal_target(Context& context, NodeId target);
// A concurrent assignment: guarded signals need a guarded assignment, and a guarded assignment needs a
// visible BOOLEAN signal GUARD, recorded in the statement.
void check_guarded_assignment(Context& context, NodeId statement);

}  // namespace vhdl_analyzer::statements
