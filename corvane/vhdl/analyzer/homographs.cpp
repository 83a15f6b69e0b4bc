#include "vhdl/analyzer/homographs.h"

#include "vhdl/analyzer/type_queries.h"

namespace vhdl_analyzer {

bool is_overloadable(const Context& context, EntityRef entity) {
  for (int step = 0; step < 64; ++step) {
    const Node& node = context.node(entity);
    switch (node.kind()) {
      case NodeKind::SubprogramDeclaration:
      case NodeKind::SubprogramBody:
      case NodeKind::SubprogramInstantiationDeclaration:
      case NodeKind::EnumerationLiteral:
      case NodeKind::InterfaceSubprogramDeclaration:
      case NodeKind::ImplicitSubprogram:
        return true;
      case NodeKind::AliasDeclaration: {
        const auto& alias = node.get<vhdl_ast::AliasDeclaration>();
        if (alias.signature.is_some()) return true;
        EntityRef target = name_target(context, EntityRef{entity.unit, alias.aliased_name});
        if (!target.is_set() || target == entity || context.kind(target) == NodeKind::AliasDeclaration)
          return false;
        entity = target;
        break;
      }
      case NodeKind::ImplicitAlias: {
        EntityRef target = node.get<vhdl_ast::ImplicitAlias>().aliased.ref;
        if (context.kind(target) == NodeKind::ImplicitAlias) return false;
        entity = target;
        break;
      }
      default:
        return false;
    }
  }
  return false;
}

bool are_homographs(const Context& context, EntityRef a, EntityRef b) {
  if (a == b) return false;
  if (unalias(context, a) == unalias(context, b)) return false;
  if (!is_overloadable(context, a) || !is_overloadable(context, b)) return true;
  const TypeProfile& first = cached_type_profile(context, a);
  const TypeProfile& second = cached_type_profile(context, b);
  // A profile with a type that could not be determined decides nothing: no false duplicate.
  if (!first.complete || !second.complete) return false;
  if (first.parameters.size() != second.parameters.size()) return false;
  for (std::size_t i = 0; i < first.parameters.size(); ++i)
    if (!(first.parameters[i] == second.parameters[i])) return false;
  return first.result == second.result;
}

}  // namespace vhdl_analyzer
