// The commit of an aggregate once its type is chosen: the form of its associations, its choices resolved
// against the index subtype or bound to record elements, its element expressions resolved against the
// element types.
#pragma once

#include <span>

#include "vhdl/analyzer/context.h"
#include "vhdl/analyzer/interpretation.h"

namespace vhdl_analyzer::resolve::aggregates {

// Commits the chosen candidate of an aggregate: a `Subarray` derivation names the array type and the
// dimension of a sub-aggregate, any other the aggregate's own type (dimension 0).
void apply_aggregate(Context& context, NodeId aggregate, const Interpretation& candidate);

// `unconstrained-others` at the `others` choice of a well-formed array aggregate whose context gives it
// only the subtype, when that subtype is not constrained or only its base type counts (`base_only`: an
// operand of a predefined operator, whose formals are of the base type even for a constrained array type).
void check_others_subtype(Context& context, NodeId aggregate, EntityRef subtype, bool base_only = false);

// Whether `others` appears only alone in the last association (the placement rule), without reporting.
bool others_well_placed(const Context& context, std::span<const NodeId> associations);

}  // namespace vhdl_analyzer::resolve::aggregates
