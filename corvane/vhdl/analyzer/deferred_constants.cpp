#include "vhdl/analyzer/deferred_constants.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "vhdl/analyzer/type_queries.h"
#include "vhdl/analyzer/unevaluated/unevaluated.h"

namespace vhdl_analyzer {

namespace {

constexpr int MAX_ANCESTORS = 1024;

// Whether the node lies in the default expression of an interface object.
bool in_interface_default(const Context& context, const unevaluated::ParentMap& parents, NodeId node) {
  NodeId left = node;
  NodeId at = parents.parent(node);
  for (int step = 0; step < MAX_ANCESTORS && at.is_some(); ++step) {
    if (const auto* interface = context.node(at).get_if<vhdl_ast::InterfaceObjectDeclaration>())
      return interface->default_value == left;
    left = at;
    at = parents.parent(at);
  }
  return false;
}

}  // namespace

void check_deferred_constant_uses(Context& context) {
  const vhdl_ast::DesignUnit& unit = context.current();
  const Node& root = unit.node(ROOT);
  EntityRef package;
  if (root.kind() == NodeKind::PackageDeclaration) package = context.here(ROOT);
  if (const auto* body = root.get_if<vhdl_ast::PackageBody>()) package = body->reference;
  const auto* declaration = context.node(package).get_if<vhdl_ast::PackageDeclaration>();
  if (declaration == nullptr) return;
  std::vector<NodeId> deferred;
  for (NodeId item : declaration->declarations) {
    const auto* constant =
        context.node(EntityRef{package.unit, item}).get_if<vhdl_ast::ConstantDeclaration>();
    if (constant != nullptr && !constant->value.is_some()) deferred.push_back(item);
  }
  // Without deferred constants no name can denote one: the walk over the unit is spared.
  if (deferred.empty()) return;
  std::shared_ptr<const unevaluated::ParentMap> kept_parents = context.shared_parent_map(unit.id());
  const unevaluated::ParentMap& parents = *kept_parents;
  // Where each deferred constant of the package gets its full declaration in this unit.
  std::unordered_map<EntityRef, std::uint32_t, EntityRefHash> completed_at;
  for (NodeId id : parents.nodes()) {
    const auto* full = unit.node(id).get_if<vhdl_ast::ConstantDeclaration>();
    if (full != nullptr && full->value.is_some() && full->reference.is_set() &&
        full->reference != context.here(id))
      completed_at.emplace(full->reference, unit.span(id).start);
  }
  auto is_deferred_of_package = [&](EntityRef entity) {
    return entity.unit == package.unit && std::ranges::find(deferred, entity.node) != deferred.end();
  };
  for (NodeId id : parents.nodes()) {
    NodeKind kind = unit.node(id).kind();
    if (kind != NodeKind::SimpleName && kind != NodeKind::SelectedName) continue;
    EntityRef constant = name_target(context, context.here(id));
    if (!constant.is_set() || !is_deferred_of_package(constant)) continue;
    auto full = completed_at.find(constant);
    if (root.kind() == NodeKind::PackageBody &&
        (full == completed_at.end() || full->second < unit.span(id).start))
      continue;
    if (in_interface_default(context, parents, id)) continue;
    context.push_diagnostic(
        context.make_diagnostic(context.node_span(id), VhdlDiagnosticKind::DeferredConstantUse));
  }
}

}  // namespace vhdl_analyzer
