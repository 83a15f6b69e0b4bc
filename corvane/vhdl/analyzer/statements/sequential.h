// Sequential statements: waits, returns, loops with next and exit, if and case statements, assertions,
// reports, procedure calls and assignments, each with its expressions resolved.
#pragma once

#include "vhdl/analyzer/context.h"

namespace vhdl_analyzer::statements {

// Analyses a sequential statement of the kinds above; false for every other kind.
bool analyze_sequential_statement(Context& context, NodeId node);

// A procedure call, sequential or concurrent: the call is resolved as a procedure and its callee stored in
// the statement.
void analyze_procedure_call(Context& context, NodeId statement, NodeId call);
// A name of a sensitivity list: resolved, and reported when it denotes an object that is not a signal or a
// signal that cannot be read.
void check_sensitivity_name(Context& context, NodeId name);
// The discrete range of a loop or generate parameter.
void resolve_discrete_range(Context& context, NodeId range);

// The innermost statement context; none outside processes and subprogram bodies.
StatementContext* innermost_context(Context& context);
// A diagnostic entry without Error node at the first line of a statement.
void report_at_first_line(Context& context, NodeId statement, VhdlDiagnosticKind kind);

}  // namespace vhdl_analyzer::statements
