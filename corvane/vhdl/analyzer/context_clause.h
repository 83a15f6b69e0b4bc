// Context clauses: library clauses, use clauses and context references, the implicit libraries of every
// unit, and the region of a design unit with its primary unit's declarations.
#pragma once

#include <span>

#include "vhdl/analyzer/context.h"

namespace vhdl_analyzer::context {

// Declares the unit's own library under its name and under WORK, and STD when the session knows it.
void declare_implicit_libraries(Context& context);
// The LibraryReference node of the current unit that stands for a library, made once per library.
EntityRef library_reference(Context& context, LibraryId library);
// Analyses library clauses, use clauses and context references in order.
void analyze_context_clause(Context& context, std::span<const NodeId> items);
// Makes the already analysed context clause of another unit hold in the current analysis.
void apply_context_clause(Context& context, UnitId unit, std::span<const NodeId> items, int depth);
// Makes the declarations that a use clause names potentially visible in the innermost region.
void analyze_use_clause(Context& context, NodeId node);
// `work-in-context-declaration` at every reference to library WORK among the items.
void report_work_in_context_declaration(Context& context, std::span<const NodeId> items);
// Pushes the region of a design unit or package body, owned by its root and its primary unit (when
// set), with the primary unit's declarations visible.
void enter_unit_region(Context& context, EntityRef primary);
// The diagnostic for a unit the session could not deliver.
vhdl_diagnostic::Payload load_error_payload(const LoadError& error, LibraryId library,
                                            const vhdl_ast::UnitName& name, VhdlDiagnosticKind& kind);
// The declarations that the items complete: subprogram bodies' declarations, package bodies' packages and
// protected type bodies' declarations.
std::vector<EntityRef> completed_by_bodies(Context& context, UnitId owner, std::span<const NodeId> items);

}  // namespace vhdl_analyzer::context
