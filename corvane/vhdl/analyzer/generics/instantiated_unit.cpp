#include "vhdl/analyzer/generics/instantiated_unit.h"

#include "vhdl/analyzer/name_binding.h"
#include "vhdl/analyzer/type_queries.h"
#include "vhdl/ast/traversal.h"

namespace vhdl_analyzer::generics {

namespace {

// The first error of the uninstantiated declaration: for a whole design unit its first Error node, for a
// nested declaration the first Error node in or named from its subtree.
std::optional<EntityRef> first_error(const Context& context, EntityRef uninstantiated) {
  const vhdl_ast::DesignUnit* unit = context.unit(uninstantiated.unit);
  if (unit == nullptr) return std::nullopt;
  if (uninstantiated.node == ROOT) {
    for (std::size_t i = 0; i < unit->size(); ++i)
      if (unit->nodes()[i].kind() == NodeKind::Error)
        return EntityRef{uninstantiated.unit, ast_core::NodeId::from_index(i)};
    return std::nullopt;
  }
  std::optional<EntityRef> found;
  std::vector<NodeId> stack{uninstantiated.node};
  while (!stack.empty()) {
    NodeId id = stack.back();
    stack.pop_back();
    EntityRef ref{uninstantiated.unit, id};
    const Node& node = unit->node(id);
    EntityRef error = node.kind() == NodeKind::Error ? ref : name_target(context, ref);
    if (error.is_set() && context.kind(error) == NodeKind::Error &&
        (!found || error.node.index() < found->node.index()))
      found = error;
    vhdl_ast::visit_children(node, [&](NodeId child) {
      if (child.is_some() && child.index() < unit->size()) stack.push_back(child);
    });
  }
  return found;
}

}  // namespace

EntityRef check_instantiated_unit(Context& context, NodeId instantiation) {
  NodeId name;
  context.current().node(instantiation).visit([&](const auto& payload) {
    if constexpr (requires { payload.uninstantiated_name; }) name = payload.uninstantiated_name;
  });
  if (!name.is_some()) return EntityRef{};
  EntityRef target = name_target(context, context.here(name));
  if (!target.is_set()) target = bind_name_by_lookup(context, name);
  target = unalias(context, target);
  if (!target.is_set() || context.error_node(target)) return EntityRef{};
  NodeKind kind = context.kind(target);
  if (kind != NodeKind::PackageDeclaration && kind != NodeKind::SubprogramDeclaration &&
      kind != NodeKind::SubprogramBody)
    return target;
  if (std::optional<EntityRef> error = first_error(context, target)) {
    RelatedDeclaration note{*error, NoteLabel::UninstantiatedError};
    context.push_diagnostic(context.make_diagnostic(context.node_span(instantiation),
                                                    VhdlDiagnosticKind::InstantiatedUnitHasErrors,
                                                    std::span(&note, 1)));
  }
  return target;
}

}  // namespace vhdl_analyzer::generics
