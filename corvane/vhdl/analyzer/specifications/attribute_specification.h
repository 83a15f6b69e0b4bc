// Attribute specifications: the user-defined attribute, the named entities of the declarative part that
// receive its value, the `others`/`all` lateness rule, and the values stored in the entity nodes.
#pragma once

#include "vhdl/analyzer/context.h"

namespace vhdl_analyzer::specifications {

void analyze_attribute_specification(Context& context, NodeId node);
// The attribute specification node that gives `attribute` to the entity, or none.
EntityRef find_attribute_value(const Context& context, EntityRef entity, EntityRef attribute);
// The same, for an attribute known only by its name.
EntityRef find_attribute_value_by_name(const Context& context, EntityRef entity, names::Identifier attribute);
// The declaration of the attribute named `attribute` that a specification gave the entity, visible or not
// where the entity is named; none when it has none.
EntityRef specified_attribute_named(const Context& context, EntityRef entity, names::Identifier attribute);
// Whether the named entity may have been given the attribute: false only when its node keeps attribute
// values and neither it, nor the entity it aliases, nor the declaration that it completes has one for the
// attribute.
bool may_have_attribute(const Context& context, EntityRef entity, EntityRef attribute);

}  // namespace vhdl_analyzer::specifications
