// The walk over statement parts: regions of processes, blocks, loops and generate bodies, their
// declarative items, and each statement's analysis with its expressions resolved.
#pragma once

#include <span>

#include "vhdl/analyzer/context.h"

namespace vhdl_analyzer {

void analyze_concurrent_statements(Context& context, std::span<const NodeId> statements);
// An entity's statement part, once analysed: only passive processes, concurrent assertions and
// concurrent procedure calls (whose callees are checked at the unit's end).
void check_entity_statements(Context& context, std::span<const NodeId> statements);
void analyze_sequential_statements(Context& context, std::span<const NodeId> statements);

// The statement context of a process or subprogram body, pushed before its declarations and popped
// after its statements. `return_type` is unset for processes and procedures.
void push_statement_context(Context& context, NodeId owner, StatementContextKind kind, EntityRef return_type,
                            bool pure);
void pop_statement_context(Context& context);
// Declares the labels of a region's concurrent statements, before its declarations are analysed.
void declare_concurrent_labels(Context& context, std::span<const NodeId> statements);
// Declares the labels of a body's statements, nested ones included, in source order.
void declare_statement_labels(Context& context, std::span<const NodeId> statements);
// Binds the simple, selected, operator and character names of an expression subtree that denote exactly
// one visible declaration; names with several meanings are left for overload resolution.
void resolve_names(Context& context, NodeId node);

}  // namespace vhdl_analyzer
