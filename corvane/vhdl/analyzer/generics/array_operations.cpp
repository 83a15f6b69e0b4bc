#include "vhdl/analyzer/generics/array_operations.h"

#include "vhdl/analyzer/declarations/predefined_operations.h"
#include "vhdl/analyzer/region.h"
#include "vhdl/analyzer/type_queries.h"

namespace vhdl_analyzer::generics {

namespace {

bool over_generic_type(const Context& context, EntityRef type) {
  TypeDefinitionView view = base_type_definition(context, type);
  if (view.code != DefinitionCode::Array || !view.element.is_set()) return false;
  EntityRef element = base_type(context, view.element);
  return element.is_set() && context.kind(element) == NodeKind::InterfaceTypeDeclaration;
}

// Adds entries to the stored name table of a node of the current unit that has one.
void extend_table(vhdl_ast::DesignUnit& unit, NodeId owner, std::span<const vhdl_ast::ScopeEntry> added) {
  const vhdl_ast::ScopeTable* table = unit.declared_names(owner);
  if (table == nullptr) return;
  std::vector<vhdl_ast::ScopeEntry> entries(table->entries.begin(), table->entries.end());
  entries.insert(entries.end(), added.begin(), added.end());
  unit.set_region(owner, entries);
}

}  // namespace

void redeclare_array_operations(Context& context, std::span<const ArrayCopy> arrays,
                                source::file::Span span) {
  // The new declarations by the node that holds their type, entered once per node.
  std::vector<std::pair<NodeId, std::vector<vhdl_ast::ScopeEntry>>> added;
  for (const ArrayCopy& array : arrays) {
    EntityRef copy = context.here(array.copy);
    if (!array.copy.is_some() || !over_generic_type(context, array.source)) continue;
    if (base_type_definition(context, copy).code != DefinitionCode::Array) continue;
    NodeId container = context.current().parent(array.copy);
    if (!container.is_some()) continue;
    std::vector<ExplicitProfile> present;
    for (NodeId operation : array.operations) {
      std::optional<Designator> name = context.node(operation).declared_name();
      if (name) present.push_back(ExplicitProfile{*name, type_profile(context, context.here(operation), 0)});
    }
    context.regions().push({});
    predefined_operations(context, copy, span, present);
    if (added.empty() || added.back().first != container)
      added.emplace_back(container, std::vector<vhdl_ast::ScopeEntry>{});
    for (const RegionDeclaration& entry : context.regions().innermost().declarations)
      added.back().second.push_back(vhdl_ast::ScopeEntry{entry.designator.kind == Designator::Kind::Identifier
                                                             ? entry.designator.identifier
                                                             : names::Identifier{},
                                                         entry.entity, entry.designator});
    context.regions().discard();
  }
  for (const auto& [container, entries] : added) extend_table(context.current(), container, entries);
}

}  // namespace vhdl_analyzer::generics
