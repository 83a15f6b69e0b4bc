// Entering named entities into declarative regions, with the checks made around declarations.
#pragma once

#include <cstddef>
#include <cstdint>

#include "vhdl/analyzer/context.h"

namespace vhdl_analyzer::declarations {

// Enters a declaration of the current unit into the innermost region under its declared name; while
// package STANDARD is analysed, an intrinsic marker also fills the intrinsic table.
void declare_node(Context& context, NodeId node);
// Enters an entity into the region `depth` places below the innermost one, after the duplicate and
// late-specification checks. A depth beyond the stack enters nothing.
void declare(Context& context, std::size_t depth, const Designator& designator, EntityRef entity);
// `duplicate-declaration` at the node, noting the earlier declaration.
void report_duplicate(Context& context, EntityRef node, EntityRef previous);
// Whether a declaration needs a completion elsewhere: subprogram declarations, protected types, and
// packages holding either or a deferred constant.
bool package_requires_body(const Context& context, EntityRef declaration);
// Whether the entity belongs to the entity class.
bool entity_class_matches(const Context& context, EntityRef entity, vhdl_ast::EntityClass entity_class);
// Stores an intrinsic declaration of package STANDARD under its marker; markers without a slot are
// ignored, and `now` and `foreign` must be a subprogram and an attribute declaration.
void register_intrinsic_slot(Context& context, EntityRef declaration, std::uint8_t marker);

}  // namespace vhdl_analyzer::declarations
