#include "vhdl/analyzer/character_literals.h"

#include "vhdl/analyzer/context.h"
#include "vhdl/analyzer/type_queries.h"

namespace vhdl_analyzer {

using ast_core::EntityRef;
using vhdl_ast::Designator;
using vhdl_ast::NodeId;

std::shared_ptr<const CharacterLiterals> character_literals(const Context& context, EntityRef type) {
  EntityRef base = base_type(context, type);
  if (!base.is_set()) return std::make_shared<const CharacterLiterals>();
  auto [kept, added] = context.character_literals_cache().try_emplace(base);
  if (!added) return *kept;
  auto out = std::make_shared<CharacterLiterals>();
  *kept = out;
  const auto* declaration = context.node(base).get_if<vhdl_ast::TypeDeclaration>();
  if (declaration == nullptr) return out;
  const auto* enumeration = context.node(EntityRef{base.unit, declaration->definition})
                                .get_if<vhdl_ast::EnumerationTypeDefinition>();
  if (enumeration == nullptr) return out;
  for (NodeId literal : enumeration->literals) {
    const auto* item = context.node(EntityRef{base.unit, literal}).get_if<vhdl_ast::EnumerationLiteral>();
    if (item != nullptr && item->name.kind == Designator::Kind::Character)
      out->emplace(item->name.character, EntityRef{base.unit, literal});
  }
  return out;
}

}  // namespace vhdl_analyzer
