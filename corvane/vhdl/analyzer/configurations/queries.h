// Read-only questions the configuration analysis asks of analysed blocks: what a block declares and
// contains, which instances it holds, the meaning of names, and the diagnostics shared by its steps.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "vhdl/analyzer/context.h"

namespace vhdl_analyzer::configurations {

struct BlockContents {
  std::vector<EntityRef> declarations;
  std::vector<EntityRef> statements;
};

// The declarations and statements of an architecture, block statement or generate body; an if or case
// generate statement gives those of all its alternatives, a for generate statement those of its body.
// Nested blocks are not entered.
BlockContents block_contents(const Context& context, EntityRef block);
// The statement of a block's statement part that carries the label, or none.
EntityRef statement_with_label(const Context& context, EntityRef block, const Designator& label);
// Whether the node is a statement a component specification may name: a component instantiation, or a
// statement of a label and a name only (parsed as a concurrent procedure call).
bool is_instance(const Context& context, EntityRef statement);
// The component an instance instantiates through its component name; none when it names an entity or
// configuration or its name is unbound.
EntityRef instance_component(const Context& context, EntityRef instance);
// The instances of the component among a block's statements, in statement order.
std::vector<EntityRef> instances_of_component(const Context& context, EntityRef block, EntityRef component);
// The first generate body of the list whose alternative label equals the identifier.
EntityRef generate_body_with_label(const Context& context, std::span<const EntityRef> bodies,
                                   names::Identifier label);

// The single declaration a name of the current unit denotes: its stored target, else what lookup finds.
EntityRef name_meaning(Context& context, NodeId name);
// Whether a unit loaded to find an entity becomes a dependency of the current unit.
enum class Dependency : std::uint8_t { Recorded, Unrecorded };
// The entity a component is bound to by default: the entity of the component's simple name, visible here
// or in the working library; none when there is none.
EntityRef default_binding(Context& context, EntityRef component,
                          Dependency dependency = Dependency::Recorded);
// Whether an entity is an Error node.
bool is_error(const Context& context, EntityRef entity);

// A name that should denote an entity of `expected` but denotes `meaning`. A meaning in error is kept
// silently; a declaration of another class, or nothing where lookup is sure, gives `wrong-class` and an
// Error node. The name is bound to the result; unit 0 when nothing is certain.
EntityRef bind_wrong_class(Context& context, NodeId name, EntityRef meaning, vhdl_ast::EntityClass expected);

// `duplicate-configuration` at the span with a note at the first configuration.
void push_duplicate_configuration(Context& context, source::file::Span span, EntityRef first);

}  // namespace vhdl_analyzer::configurations
