// Filters that narrow lists of candidate entities, keeping the order of what they keep, and the base
// types of type marks.
#pragma once

#include <span>
#include <vector>

#include "vhdl/analyzer/context.h"
#include "vhdl/analyzer/type_queries.h"

namespace vhdl_analyzer {

using CandidateList = SmallList<EntityRef, 2>;

// Whether the candidate's profile has the given parameter and result types; every candidate passes
// without a profile.
bool matches_signature_profile(const Context& context, EntityRef candidate, const TypeProfile* profile);
// Whether the entity belongs to the class and is not an alias of an element or a slice of an object.
bool matches_entity_class(const Context& context, EntityRef candidate, vhdl_ast::EntityClass entity_class);
// The uninstantiated subprograms of the kind (functions or procedures): declarations and bodies with
// generics and no generic map.
CandidateList keep_uninstantiated_subprograms(const Context& context, std::span<const EntityRef> candidates,
                                              bool functions);
// Whether the entity (aliases followed) is a subprogram with generics and no generic map.
bool is_generic_subprogram(const Context& context, EntityRef entity);
// Whether the entity (aliases followed) is a subprogram with generics and no generic map that is named
// outside its own declaration and body and not copied by an instantiation, so that it cannot be called.
bool is_uninstantiated_subprogram(Context& context, EntityRef entity);
// The base type of the entity a type mark is bound to; the mark itself when it is bound to nothing.
EntityRef type_mark_base_type(const Context& context, EntityRef mark);
// The base types of the targets of type marks of the current unit, none for a mark without a target.
std::vector<EntityRef> type_mark_base_types(const Context& context, std::span<const NodeId> marks);

}  // namespace vhdl_analyzer
