#include "vhdl/analyzer/declarations/type_alias_members.h"

#include <utility>
#include <vector>

#include "vhdl/analyzer/declarations/predefined_operations.h"
#include "vhdl/analyzer/type_queries.h"
#include "vhdl/analyzer/unevaluated/unevaluated.h"

namespace vhdl_analyzer::declarations {

std::vector<std::pair<Designator, EntityRef>> type_members(const Context& context, EntityRef base) {
  std::vector<std::pair<Designator, EntityRef>> members;
  EntityRef declaration = base;
  if (const auto* anonymous = context.node(declaration).get_if<vhdl_ast::AnonymousType>())
    declaration = anonymous->origin.ref;
  const auto* type = context.node(declaration).get_if<vhdl_ast::TypeDeclaration>();
  const vhdl_ast::DesignUnit* unit = context.unit(declaration.unit);
  if (type == nullptr || unit == nullptr || declaration.unit == context.unit_id()) return members;
  const Node& definition = unit->node(type->definition);
  vhdl_ast::NodeList literals;
  if (const auto* enumeration = definition.get_if<vhdl_ast::EnumerationTypeDefinition>())
    literals = enumeration->literals;
  else if (const auto* physical = definition.get_if<vhdl_ast::PhysicalTypeDefinition>())
    literals = physical->units;
  for (NodeId literal : literals)
    if (std::optional<Designator> name = unit->node(literal).declared_name())
      members.emplace_back(*name, EntityRef{declaration.unit, literal});
  // The predefined operations stand in the declarative part that holds the type's declaration.
  // A unit stores its parents only once frozen; the context's map has those of the others.
  auto parent = [&](NodeId node) {
    NodeId stored = unit->parent(node);
    return stored.is_some() ? stored : context.parent_map(declaration.unit).parent(node);
  };
  NodeId part = parent(declaration.node);
  for (int step = 0; step < 64 && part.is_some() && unit->declared_names(part) == nullptr; ++step)
    part = parent(part);
  if (const vhdl_ast::ScopeTable* table = part.is_some() ? unit->declared_names(part) : nullptr)
    for (const vhdl_ast::ScopeEntry& entry : table->entries.items()) {
      const auto* implicit = context.node(entry.declaration).get_if<vhdl_ast::ImplicitSubprogram>();
      if (implicit != nullptr && base_type(context, implicit->origin.ref) == base)
        members.emplace_back(entry.designator, entry.declaration);
    }
  return members;
}

void declare_type_alias_members(Context& context, NodeId alias, NodeId aliased) {
  if (!aliased.is_some()) return;
  EntityRef target = aliased_name_target(context, context.here(aliased));
  // The members of a type of the current unit are visible wherever an alias of it is.
  if (!target.is_set() || target.unit == context.unit_id() || context.kind(target) == NodeKind::Error ||
      !context.type_entity(target))
    return;
  std::vector<std::pair<Designator, EntityRef>> members = type_members(context, base_type(context, target));
  for (const auto& [designator, member] : members)
    declare_implicit_alias(context, designator, member, context.here(alias), context.node_span(alias));
}

}  // namespace vhdl_analyzer::declarations
