#include "vhdl/analyzer/generics/instance_queries.h"

#include "vhdl/analyzer/type_queries.h"

namespace vhdl_analyzer::generics {

EntityRef instance_root(const Context& context, EntityRef declaration) {
  if (!declaration.is_set()) return EntityRef{};
  const vhdl_ast::DesignUnit* unit = context.unit(declaration.unit);
  if (unit == nullptr || !declaration.node.is_some() || declaration.node.index() >= unit->size())
    return EntityRef{};
  return unit->node(declaration.node).visit([&](const auto& payload) -> EntityRef {
    using P = std::remove_cvref_t<decltype(payload)>;
    if constexpr (std::is_same_v<P, vhdl_ast::PackageInstantiationDeclaration> ||
                  std::is_same_v<P, vhdl_ast::SubprogramInstantiationDeclaration> ||
                  std::is_same_v<P, vhdl_ast::InterfacePackageDeclaration>) {
      if (payload.instance.state == 1 && payload.instance.node.is_some())
        return EntityRef{declaration.unit, payload.instance.node};
    }
    return EntityRef{};
  });
}

bool instance_in_progress(const Context& context, EntityRef declaration) {
  if (declaration.unit != context.here(NodeId{}).unit || !declaration.node.is_some()) return false;
  return context.node(declaration).visit([](const auto& payload) {
    using P = std::remove_cvref_t<decltype(payload)>;
    if constexpr (std::is_same_v<P, vhdl_ast::PackageInstantiationDeclaration> ||
                  std::is_same_v<P, vhdl_ast::InterfacePackageDeclaration>)
      return payload.instance.state == 0;
    return false;
  });
}

EntityRef instantiated_subprogram(const Context& context, EntityRef entity) {
  if (!entity.is_set() || context.kind(entity) != NodeKind::SubprogramInstantiationDeclaration) return entity;
  EntityRef root = instance_root(context, entity);
  return root.is_set() ? root : entity;
}

namespace {

// The actual that an instantiation's stored pairs give a formal; none when they give it none.
EntityRef paired_actual(const Context& context, EntityRef instance, EntityRef formal) {
  return context.node(instance).visit([&](const auto& payload) -> EntityRef {
    if constexpr (requires { payload.pairs; }) {
      for (const vhdl_ast::RefPair& pair : payload.pairs)
        if (pair.first == formal && pair.second.is_set()) return pair.second;
    }
    return EntityRef{};
  });
}

}  // namespace

EntityRef seen_through_instance(const Context& context, EntityRef instance, EntityRef subtype) {
  if (!instance.is_set() || !subtype.is_set()) return subtype;
  EntityRef base = base_type(context, subtype);
  if (!base.is_set() || context.kind(base) != NodeKind::InterfaceTypeDeclaration) return subtype;
  EntityRef actual = paired_actual(context, instance, base);
  return actual.is_set() ? actual : subtype;
}

EntityRef package_seen_through_instance(const Context& context, EntityRef instance, EntityRef declaration) {
  if (!instance.is_set() || !declaration.is_set() ||
      context.kind(declaration) != NodeKind::InterfacePackageDeclaration)
    return declaration;
  EntityRef actual = paired_actual(context, instance, declaration);
  return actual.is_set() ? actual : declaration;
}

}  // namespace vhdl_analyzer::generics
