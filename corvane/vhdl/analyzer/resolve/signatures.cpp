#include "vhdl/analyzer/resolve/signatures.h"

#include "vhdl/analyzer/generics/instance_queries.h"
#include "vhdl/analyzer/region.h"
#include "vhdl/analyzer/type_queries.h"

namespace vhdl_analyzer::resolve {

namespace {

template <class P>
SubprogramSignature explicit_signature(const Context& context, EntityRef entity, const P& payload) {
  SubprogramSignature signature;
  signature.is_function = payload.is_function;
  for (NodeId parameter : payload.parameters) {
    const auto* formal = context.node(EntityRef{entity.unit, parameter})
                             .template get_if<vhdl_ast::InterfaceObjectDeclaration>();
    if (formal == nullptr) continue;
    signature.formals.push_back(SignatureFormal{formal->name, EntityRef{entity.unit, formal->subtype},
                                                formal->default_value.is_some()});
  }
  if (payload.return_type.is_some())
    signature.return_type = type_mark_entity(context, EntityRef{entity.unit, payload.return_type});
  return signature;
}

}  // namespace

std::optional<SubprogramSignature> signature_of(const Context& context, EntityRef subprogram) {
  subprogram = unalias(context, subprogram);
  const Node& node = context.node(subprogram);
  switch (node.kind()) {
    case NodeKind::SubprogramDeclaration:
      return explicit_signature(context, subprogram, node.get<vhdl_ast::SubprogramDeclaration>());
    case NodeKind::SubprogramBody:
      return explicit_signature(context, subprogram, node.get<vhdl_ast::SubprogramBody>());
    case NodeKind::InterfaceSubprogramDeclaration:
      return explicit_signature(context, subprogram, node.get<vhdl_ast::InterfaceSubprogramDeclaration>());
    case NodeKind::SubprogramInstantiationDeclaration: {
      EntityRef instance = generics::instantiated_subprogram(context, subprogram);
      if (instance == subprogram) return std::nullopt;
      return signature_of(context, instance);
    }
    case NodeKind::ImplicitSubprogram: {
      const auto& implicit = node.get<vhdl_ast::ImplicitSubprogram>();
      SubprogramSignature signature;
      signature.return_type = implicit.reference;
      signature.is_function = implicit.reference.is_set();
      signature.operation = implicit.operation;
      for (NodeId parameter : implicit.parameters) {
        const auto* formal =
            context.node(EntityRef{subprogram.unit, parameter}).get_if<vhdl_ast::ImplicitParameter>();
        if (formal == nullptr) continue;
        signature.formals.push_back(
            SignatureFormal{formal->name, formal->type.ref, formal->reference.is_set()});
      }
      return signature;
    }
    default:
      return std::nullopt;
  }
}

std::optional<FormalMap> map_associations(const Context& context, const SubprogramSignature& signature,
                                          const std::vector<std::unique_ptr<tracer::Tracer>>& arguments) {
  FormalMap map;
  std::vector<bool> associated(signature.formals.size(), false);
  std::size_t position = 0;
  for (const auto& argument : arguments) {
    std::size_t formal_index = signature.formals.size();
    if (argument && argument->formal.is_some()) {
      const auto* simple = context.node(context.here(argument->formal)).get_if<vhdl_ast::SimpleName>();
      if (simple == nullptr) return std::nullopt;
      for (std::size_t i = 0; i < signature.formals.size(); ++i)
        if (same_designator(signature.formals[i].name, Designator::of(simple->identifier))) formal_index = i;
    } else {
      formal_index = position++;
    }
    if (formal_index >= signature.formals.size() || associated[formal_index]) return std::nullopt;
    associated[formal_index] = true;
    map.push_back(formal_index);
  }
  for (std::size_t i = 0; i < signature.formals.size(); ++i)
    if (!associated[i] && !signature.formals[i].has_default) return std::nullopt;
  return map;
}

}  // namespace vhdl_analyzer::resolve
