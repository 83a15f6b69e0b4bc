// The analysis of one VHDL design unit: its context, its kind's work and the checks around its regions.
#pragma once

#include "vhdl/analyzer/context.h"
#include "vhdl/analyzer/unit_loader.h"
#include "vhdl/ast/design_unit.h"

namespace vhdl_analyzer {

// Analyses a parsed unit in place, reaching other units only through the loader. Everything found is
// written into the unit: diagnostics, Error nodes, name targets, stored name tables.
void analyze_design_unit(vhdl_ast::DesignUnit& unit, VhdlUnitLoader& loader);

// Analyses the context clause of the current unit's root.
void analyze_unit_context_clause(Context& context);
// Declares the root's name in the outermost region.
void declare_unit_name(Context& context);
// Makes the primary unit's context and declarations visible and opens the secondary unit's region;
// `primary` is unset when the primary unit was not found.
void enter_secondary_unit(Context& context, EntityRef primary);
// Reports every declaration of the package that needs a completion and has none, at `span_node`'s first line.
void check_package_completions(Context& context, NodeId span_node, EntityRef package);

}  // namespace vhdl_analyzer
