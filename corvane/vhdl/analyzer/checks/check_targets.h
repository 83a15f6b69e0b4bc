// What the static value checks test: the values of assignments, the subtypes of target names and partial
// formals, the formal and actual pairs of calls and operators, the index ranges of constraints, and whether
// a range lies within a subtype.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "vhdl/analyzer/context.h"
#include "vhdl/analyzer/eval/membership.h"
#include "vhdl/analyzer/static_value.h"

namespace vhdl_analyzer {

class Evaluator;

namespace checks {

// The target of an assignment statement and the values it assigns, in statement order (`null` waveform
// elements left out); none for nodes that assign nothing.
struct AssignedValues {
  NodeId target;
  std::vector<NodeId> values;
};
std::optional<AssignedValues> assigned_values(const Context& context, const Node& statement);
// Whether nodes of the kind are the assignment statements whose values assigned_values reads.
bool assigns_values(NodeKind kind);

// The subtype of the object or object part a name denotes: objects, aliases, record elements selected from
// an object and elements of an indexed object; none for anything else.
EntityRef name_subtype(const Context& context, EntityRef name);

// A formal interface object, the subtype of the part of it that is associated (the formal's own subtype, or
// an element's for a formal written as an indexed or selected name) and the actual.
struct AssociationRecord {
  EntityRef formal;
  EntityRef subtype;
  NodeId actual;
};
// The associations of a call of a declared subprogram (none for predefined operations, generic subprograms
// and formals written as conversions or slices).
std::vector<AssociationRecord> call_associations(const Context& context, NodeId call);
// Whether nodes of the kind are the calls and call statements whose association lists call_associations
// and partial_formal_parts read; they read none from the others.
bool has_call_list(NodeKind kind);
// The names of parts of parameters that the named associations of a call of a declared subprogram
// associate (`v(i) =>`, `r.a(1 to 2) =>`), looking through a conversion around the part (`f(v(i)) =>`).
std::vector<NodeId> partial_formal_parts(const Context& context, NodeId call);
// The operands of an operator bound to a declared operator function, paired with its parameters.
std::vector<AssociationRecord> operator_associations(const Context& context, NodeId operation);

// A discrete range of a subtype indication's constraint and the subtype that it must lie within: the type
// mark of a range constraint, the index subtype of an index constraint.
struct ConstraintRecord {
  NodeId range;
  EntityRef subtype;
};
std::vector<ConstraintRecord> constraint_ranges(const Context& context, NodeId indication);

// Whether two subtypes of one type have the same lengths in every dimension of their arrays and of the
// arrays among their elements: No when some known lengths differ, Unknown when one cannot be determined.
Membership subtypes_compatible(Evaluator& evaluator, EntityRef x, EntityRef y, std::uint64_t depth);

// True unless both bounds of a non-null range are known and one lies outside the subtype's known range.
bool range_within_subtype(Evaluator& evaluator, const RangeBounds& range, EntityRef subtype);

}  // namespace checks
}  // namespace vhdl_analyzer
