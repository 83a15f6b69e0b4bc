#include "vhdl/analyzer/homographs.h"

#include "vhdl/analyzer/attribute_functions.h"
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
      case NodeKind::AttributeName:
        return attribute_function(context, entity).has_value();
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

HomographFacts homograph_facts(const Context& context, EntityRef entity) {
  return HomographFacts{entity, unalias(context, entity), is_overloadable(context, entity)};
}

bool are_homographs(const Context& context, HomographFacts& a, HomographFacts& b) {
  if (a.ref == b.ref) return false;
  if (a.target == b.target) return false;
  if (!a.overloadable || !b.overloadable) return true;
  if (a.profile == nullptr) a.profile = &cached_type_profile(context, a.ref);
  if (b.profile == nullptr) b.profile = &cached_type_profile(context, b.ref);
  const TypeProfile& first = *a.profile;
  const TypeProfile& second = *b.profile;
  // A profile with a type that could not be determined decides nothing: no false duplicate.
  if (!first.complete || !second.complete) return false;
  if (first.parameters.size() != second.parameters.size()) return false;
  for (std::size_t i = 0; i < first.parameters.size(); ++i)
    if (!(first.parameters[i] == second.parameters[i])) return false;
  return first.result == second.result;
}

bool are_homographs(const Context& context, EntityRef a, EntityRef b) {
  if (a == b) return false;
  HomographFacts first = homograph_facts(context, a);
  HomographFacts second = homograph_facts(context, b);
  return are_homographs(context, first, second);
}

}  // namespace vhdl_analyzer
