#include "vhdl/analyzer/resolve/signatures.h"

#include <array>
#include <span>

#include "vhdl/analyzer/attribute_functions.h"
#include "vhdl/analyzer/generics/instance_queries.h"
#include "vhdl/analyzer/region.h"
#include "vhdl/analyzer/static_types.h"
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
                                                formal->default_value.is_some(),
                                                EntityRef{entity.unit, parameter}});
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
      signature.anonymous_formals = implicit.name.kind == Designator::Kind::Operator;
      for (NodeId parameter : implicit.parameters) {
        const auto* formal =
            context.node(EntityRef{subprogram.unit, parameter}).get_if<vhdl_ast::ImplicitParameter>();
        if (formal == nullptr) continue;
        signature.formals.push_back(SignatureFormal{formal->name, formal->type.ref,
                                                    formal->reference.is_set(),
                                                    EntityRef{subprogram.unit, parameter}});
      }
      return signature;
    }
    case NodeKind::AttributeName: {
      std::optional<AttributeFunction> function = attribute_function(context, subprogram);
      EntityRef parameter = function ? attribute_function_parameter(context, subprogram) : EntityRef{};
      if (!parameter.is_set()) return std::nullopt;
      SubprogramSignature signature;
      signature.return_type = function->result_type;
      signature.is_function = true;
      signature.formals.push_back(
          SignatureFormal{context.node(parameter).get<vhdl_ast::InterfaceObjectDeclaration>().name,
                          function->parameter_type, false, parameter});
      return signature;
    }
    default:
      return std::nullopt;
  }
}

namespace {

// The formal that a formal part names: itself (a simple name), a part of it (the leftmost prefix of a
// selected, indexed or sliced name) or the single argument of a conversion around it.
std::optional<std::pair<std::size_t, bool>> named_formal(const Context& context,
                                                         const SubprogramSignature& signature,
                                                         NodeId formal) {
  auto formal_named = [&](NodeId name) -> std::optional<std::size_t> {
    const auto* simple = context.current().node(name).get_if<vhdl_ast::SimpleName>();
    if (simple == nullptr) return std::nullopt;
    for (std::size_t i = 0; i < signature.formals.size(); ++i)
      if (same_designator(signature.formals[i].name, Designator::of(simple->identifier))) return i;
    return std::nullopt;
  };
  // The innermost prefix of a selected, indexed or sliced name.
  auto leftmost = [&](NodeId name) {
    for (int step = 0; step < 16 && name.is_some(); ++step) {
      const Node& node = context.current().node(name);
      if (const auto* selected = node.get_if<vhdl_ast::SelectedName>())
        name = selected->prefix;
      else if (const auto* slicing = node.get_if<vhdl_ast::Slicing>())
        name = slicing->prefix;
      else if (const auto* apply = node.get_if<vhdl_ast::ApplyArguments>())
        name = apply->prefix;
      else
        break;
    }
    return name;
  };
  if (std::optional<std::size_t> whole = formal_named(formal)) return std::pair{*whole, false};
  NodeId at = formal;
  for (int step = 0; step < 16 && at.is_some(); ++step) {
    const Node& node = context.current().node(at);
    if (const auto* selected = node.get_if<vhdl_ast::SelectedName>()) {
      at = selected->prefix;
    } else if (const auto* slicing = node.get_if<vhdl_ast::Slicing>()) {
      at = slicing->prefix;
    } else if (const auto* slice = node.get_if<vhdl_ast::SliceName>()) {
      at = slice->prefix;
    } else if (const auto* apply = node.get_if<vhdl_ast::ApplyArguments>()) {
      if (formal_named(leftmost(apply->prefix))) {
        at = apply->prefix;
      } else if (apply->arguments.size == 1) {
        at = *apply->arguments.begin();
        if (const auto* association = context.current().node(at).get_if<vhdl_ast::AssociationElement>())
          at = association->actual;
      } else {
        return std::nullopt;
      }
    } else {
      break;
    }
    if (std::optional<std::size_t> part = formal_named(at)) return std::pair{*part, true};
  }
  return std::nullopt;
}

}  // namespace

std::optional<EntityRef> formal_part_subtype(const Context& context, const SignatureFormal& formal, NodeId at,
                                             int depth) {
  if (depth > 64) return EntityRef{};
  const Node& node = context.current().node(at);
  if (const auto* simple = node.get_if<vhdl_ast::SimpleName>())
    return same_designator(formal.name, Designator::of(simple->identifier)) ? formal.type : EntityRef{};
  NodeId prefix;
  const vhdl_ast::NodeList* indexes = nullptr;
  if (const auto* selected = node.get_if<vhdl_ast::SelectedName>())
    prefix = selected->prefix;
  else if (const auto* slicing = node.get_if<vhdl_ast::Slicing>())
    prefix = slicing->prefix;
  else if (const auto* slice = node.get_if<vhdl_ast::SliceName>())
    prefix = slice->prefix;
  else if (const auto* apply = node.get_if<vhdl_ast::ApplyArguments>())
    prefix = apply->prefix, indexes = &apply->arguments;
  else if (const auto* indexed = node.get_if<vhdl_ast::IndexedName>())
    prefix = indexed->prefix, indexes = &indexed->indexes;
  else
    return EntityRef{};
  std::optional<EntityRef> whole = formal_part_subtype(context, formal, prefix, depth + 1);
  if (!whole || !whole->is_set() || !base_type(context, *whole).is_set()) return whole;
  TypeDefinitionView view = base_type_definition(context, *whole);
  if (view.code == DefinitionCode::NotAType || view.code == DefinitionCode::Generic ||
      view.code == DefinitionCode::Incomplete)
    return EntityRef{};
  if (const auto* selected = node.get_if<vhdl_ast::SelectedName>()) {
    if (view.code != DefinitionCode::Record) return std::nullopt;
    EntityRef element = record_element_by_name(context, *whole, selected->suffix);
    if (!element.is_set()) return std::nullopt;
    EntityRef constrained = record_element_subtype(context, *whole, element);
    return constrained.is_set() ? constrained : object_subtype(context, element);
  }
  if (view.code != DefinitionCode::Array) return std::nullopt;
  if (indexes == nullptr) return view.dimensions == 1 ? whole : std::nullopt;
  if (view.dimensions != indexes->size) return std::nullopt;
  if (indexes->size == 1) {
    NodeId index = *indexes->begin();
    if (const auto* association = context.current().node(index).get_if<vhdl_ast::AssociationElement>())
      index = association->actual;
    switch (index.is_some() ? context.current().node(index).kind() : NodeKind::Error) {
      case NodeKind::ExplicitRange:
        return whole;
      case NodeKind::SimpleName:
      case NodeKind::SelectedName:
      case NodeKind::AttributeName:
        return EntityRef{};
      default:
        break;
    }
  }
  return element_subtype_of(context, *whole);
}

std::optional<FormalMap> map_associations(const Context& context, const SubprogramSignature& signature,
                                          std::span<const std::unique_ptr<tracer::Tracer>> arguments,
                                          std::span<const NodeId> open_formals) {
  FormalMap map;
  // Per formal: associated as a whole, or in parts (individual association, conversions).
  std::array<std::uint8_t, 32> few_formals{};
  std::vector<std::uint8_t> many_formals(
      signature.formals.size() > few_formals.size() ? signature.formals.size() : 0);
  std::span<std::uint8_t> associated =
      many_formals.empty() ? std::span(few_formals).first(signature.formals.size()) : std::span(many_formals);
  constexpr std::uint8_t WHOLE = 1;
  constexpr std::uint8_t IN_PARTS = 2;
  std::size_t position = 0;
  for (std::size_t j = 0; j < arguments.size(); ++j) {
    const auto& argument = arguments[j];
    NodeId formal = argument ? argument->formal : j < open_formals.size() ? open_formals[j] : NodeId{};
    std::size_t formal_index = signature.formals.size();
    bool partial = false;
    if (formal.is_some()) {
      if (signature.anonymous_formals) return std::nullopt;
      std::optional<std::pair<std::size_t, bool>> named = named_formal(context, signature, formal);
      if (!named) return std::nullopt;
      formal_index = named->first;
      partial = named->second;
      if (partial && !formal_part_subtype(context, signature.formals[formal_index], formal))
        return std::nullopt;
    } else {
      formal_index = position++;
    }
    if (formal_index >= signature.formals.size()) return std::nullopt;
    std::uint8_t& state = associated[formal_index];
    if (state == WHOLE || (!partial && state != 0)) return std::nullopt;
    state = partial ? IN_PARTS : WHOLE;
    map.push_back(partial ? formal_index | PARTIAL_FORMAL : formal_index);
  }
  for (std::size_t i = 0; i < signature.formals.size(); ++i)
    if (associated[i] == 0 && !signature.formals[i].has_default) return std::nullopt;
  return map;
}

}  // namespace vhdl_analyzer::resolve
