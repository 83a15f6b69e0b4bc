#include "vhdl/analyzer/type_predicates.h"

#include "vhdl/analyzer/static_types.h"
#include "vhdl/analyzer/type_queries.h"

namespace vhdl_analyzer {

namespace {

constexpr int MAX_STEPS = 64;
constexpr std::uint8_t ATTRIBUTE_SUBTYPE = 14;
constexpr std::uint8_t ATTRIBUTE_ELEMENT = 18;

bool is_numeric(DefinitionCode code) {
  return code == DefinitionCode::Integer || code == DefinitionCode::Floating ||
         code == DefinitionCode::UniversalInteger || code == DefinitionCode::UniversalReal;
}

// A type mark that names a subtype through 'SUBTYPE or 'ELEMENT of an object.
bool is_subtype_attribute(const Context& context, EntityRef mark) {
  const auto* attribute = context.node(mark).get_if<vhdl_ast::AttributeName>();
  if (attribute == nullptr) return false;
  if (attribute->attribute.predefined != ATTRIBUTE_SUBTYPE &&
      attribute->attribute.predefined != ATTRIBUTE_ELEMENT)
    return false;
  EntityRef prefix = name_target(context, EntityRef{mark.unit, attribute->prefix});
  return !(prefix.is_set() && context.kind(prefix) != NodeKind::Error &&
           context.type_entity(prefix).has_value());
}

}  // namespace

bool is_constraint_of_composite(const Context& context, EntityRef constraint) {
  NodeKind kind = context.kind(constraint);
  return kind == NodeKind::ArrayConstraint || kind == NodeKind::RecordConstraint;
}

bool closely_related(const Context& context, EntityRef a, EntityRef b) {
  for (int round = 0; round < MAX_STEPS + 1; ++round) {
    if (base_type(context, a) == base_type(context, b)) return true;
    TypeDefinitionView first = base_type_definition(context, a);
    TypeDefinitionView second = base_type_definition(context, b);
    if (first.code == DefinitionCode::NotAType || second.code == DefinitionCode::NotAType) return true;
    if (is_numeric(first.code) && is_numeric(second.code)) return true;
    if (first.code != DefinitionCode::Array || second.code != DefinitionCode::Array ||
        first.dimensions != second.dimensions)
      return false;
    a = first.element;
    b = second.element;
  }
  return true;
}

bool contains_access_type(const Context& context, EntityRef type, int depth) {
  if (depth > MAX_STEPS) return false;
  TypeDefinitionView view = base_type_definition(context, type);
  if (view.code == DefinitionCode::Access) return true;
  if (view.code == DefinitionCode::Array) return contains_access_type(context, view.element, depth + 1);
  if (view.code != DefinitionCode::Record) return false;
  for (EntityRef element : elements_of_record(context, type)) {
    EntityRef subtype = object_subtype(context, element);
    if (subtype.is_set() && contains_access_type(context, subtype, depth + 1)) return true;
  }
  return false;
}

bool is_file_element_type(const Context& context, EntityRef type) {
  TypeDefinitionView view = base_type_definition(context, type);
  switch (view.code) {
    case DefinitionCode::Access:
    case DefinitionCode::File:
    case DefinitionCode::Protected:
    // A generic type may stand for any of those.
    case DefinitionCode::Generic:
      return false;
    case DefinitionCode::Array:
      return view.dimensions == 1 && !contains_access_type(context, type, 0);
    case DefinitionCode::Record:
      return !contains_access_type(context, type, 0);
    default:
      return true;
  }
}

bool is_constrained_composite(const Context& context, EntityRef subtype) {
  DefinitionCode code = base_type_definition(context, subtype).code;
  if (code != DefinitionCode::Array && code != DefinitionCode::Record) return false;
  EntityRef at = subtype;
  for (int step = 0; step < MAX_STEPS && at.is_set(); ++step) {
    const Node& node = context.node(at);
    switch (node.kind()) {
      case NodeKind::TypeDeclaration: {
        const auto& declaration = node.get<vhdl_ast::TypeDeclaration>();
        return context.kind(declaration.reference) == NodeKind::AnonymousType ||
               context.kind(EntityRef{at.unit, declaration.definition}) ==
                   NodeKind::ConstrainedArrayDefinition;
      }
      case NodeKind::SubtypeIndication: {
        const auto& indication = node.get<vhdl_ast::SubtypeIndication>();
        if (indication.constraint.is_some() &&
            is_constraint_of_composite(context, EntityRef{at.unit, indication.constraint}))
          return true;
        EntityRef mark{at.unit, indication.type_mark};
        if (is_subtype_attribute(context, mark)) return true;
        at = type_mark_entity(context, mark);
        continue;
      }
      case NodeKind::SliceSubtype:
      case NodeKind::ElementSubtype:
        return true;
      case NodeKind::AnonymousSubtype: {
        const auto& anonymous = node.get<vhdl_ast::AnonymousSubtype>();
        if (is_constraint_of_composite(context, anonymous.constraint.ref)) return true;
        at = anonymous.base.ref;
        continue;
      }
      case NodeKind::SubtypeDeclaration:
        at = EntityRef{at.unit, node.get<vhdl_ast::SubtypeDeclaration>().subtype};
        continue;
      case NodeKind::InterfaceTypeDeclaration: {
        const auto& slot = node.get<vhdl_ast::InterfaceTypeDeclaration>().resolution;
        if (slot.state != 1 || !slot.ref.unit.is_some()) return false;
        at = slot.ref;
        continue;
      }
      case NodeKind::AliasDeclaration:
        at = name_target(context, EntityRef{at.unit, node.get<vhdl_ast::AliasDeclaration>().aliased_name});
        continue;
      default:
        return false;
    }
  }
  return false;
}

namespace {

// Whether every element of a record subtype answers true, each with the resolution that names it.
bool record_elements_resolved(const Context& context, const vhdl_ast::RecordResolution* resolution,
                              EntityRef resolution_ref, EntityRef subtype, int depth) {
  for (EntityRef element : elements_of_record(context, subtype)) {
    EntityRef element_subtype = object_subtype(context, element);
    if (!element_subtype.is_set()) continue;
    EntityRef indication;
    if (resolution != nullptr) {
      const Designator& name = context.node(element).get<vhdl_ast::ElementDeclaration>().name;
      for (NodeId entry : resolution->elements) {
        const auto* named =
            context.node(EntityRef{resolution_ref.unit, entry}).get_if<vhdl_ast::RecordElementResolution>();
        if (named != nullptr && names_element(named->element_name, name)) {
          indication = EntityRef{resolution_ref.unit, named->resolution_indication};
          break;
        }
      }
    }
    if (!is_resolved_subtype(context, indication, element_subtype, depth + 1)) return false;
  }
  return true;
}

}  // namespace

bool is_resolved_subtype(const Context& context, EntityRef resolution, EntityRef subtype, int depth) {
  if (depth > MAX_STEPS) return true;
  if (resolution.is_set() && resolution.node.is_some()) {
    const Node& node = context.node(resolution);
    if (const auto* element = node.get_if<vhdl_ast::ElementResolution>()) {
      TypeDefinitionView view = base_type_definition(context, subtype);
      if (view.code != DefinitionCode::Array) return true;
      return is_resolved_subtype(context, EntityRef{resolution.unit, element->resolution},
                                 element_subtype_of(context, subtype), depth + 1);
    }
    if (const auto* record = node.get_if<vhdl_ast::RecordResolution>())
      return record_elements_resolved(context, record, resolution, subtype, depth);
    return true;
  }
  EntityRef at = subtype;
  for (int step = 0; step < MAX_STEPS; ++step) {
    const Node& node = context.node(at);
    EntityRef next;
    if (const auto* indication = node.get_if<vhdl_ast::SubtypeIndication>()) {
      EntityRef mark = type_mark_entity(context, EntityRef{at.unit, indication->type_mark});
      if (indication->resolution_indication.is_some()) {
        if (!mark.is_set() || depth == MAX_STEPS) return true;
        return is_resolved_subtype(context, EntityRef{at.unit, indication->resolution_indication}, mark,
                                   depth + 1);
      }
      if (!mark.is_set()) return true;
      next = mark;
    } else if (node.kind() == NodeKind::SubtypeDeclaration) {
      next = EntityRef{at.unit, node.get<vhdl_ast::SubtypeDeclaration>().subtype};
    } else if (const auto* alias = node.get_if<vhdl_ast::AliasDeclaration>()) {
      next = name_target(context, EntityRef{at.unit, alias->aliased_name});
      if (!next.is_set() || context.kind(next) == NodeKind::Error) return true;
    } else if (node.kind() == NodeKind::SliceSubtype) {
      next = node.get<vhdl_ast::SliceSubtype>().base.ref;
    } else if (node.kind() == NodeKind::ElementSubtype) {
      next = node.get<vhdl_ast::ElementSubtype>().base.ref;
    } else if (node.kind() == NodeKind::AnonymousSubtype) {
      next = node.get<vhdl_ast::AnonymousSubtype>().base.ref;
    } else if (const auto* generic = node.get_if<vhdl_ast::InterfaceTypeDeclaration>();
               generic != nullptr && generic->resolution.state == 1 &&
               generic->resolution.ref.unit.is_some()) {
      next = generic->resolution.ref;
    } else {
      break;
    }
    if (next == subtype) return true;
    at = next;
  }
  TypeDefinitionView view = base_type_definition(context, at);
  switch (view.code) {
    case DefinitionCode::Enumeration:
    case DefinitionCode::Integer:
    case DefinitionCode::Floating:
    case DefinitionCode::Physical:
      return false;
    case DefinitionCode::Array:
      return is_resolved_subtype(context, EntityRef{}, element_subtype_of(context, at), depth + 1);
    case DefinitionCode::Record:
      return record_elements_resolved(context, nullptr, EntityRef{}, at, depth);
    default:
      return true;
  }
}

bool is_resolved_composite(const Context& context, EntityRef subtype) {
  DefinitionCode code = base_type_definition(context, subtype).code;
  if (code != DefinitionCode::Array && code != DefinitionCode::Record) return false;
  EntityRef at = subtype;
  for (int step = 0; step < MAX_STEPS && at.is_set(); ++step) {
    const Node& node = context.node(at);
    EntityRef next;
    if (const auto* indication = node.get_if<vhdl_ast::SubtypeIndication>()) {
      if (indication->resolution_indication.is_some()) {
        NodeKind kind = context.kind(EntityRef{at.unit, indication->resolution_indication});
        return kind != NodeKind::ElementResolution && kind != NodeKind::RecordResolution;
      }
      next = type_mark_entity(context, EntityRef{at.unit, indication->type_mark});
    } else if (node.kind() == NodeKind::SubtypeDeclaration) {
      next = EntityRef{at.unit, node.get<vhdl_ast::SubtypeDeclaration>().subtype};
    } else if (const auto* alias = node.get_if<vhdl_ast::AliasDeclaration>()) {
      next = name_target(context, EntityRef{at.unit, alias->aliased_name});
    } else if (node.kind() == NodeKind::SliceSubtype) {
      next = node.get<vhdl_ast::SliceSubtype>().base.ref;
    } else if (node.kind() == NodeKind::ElementSubtype) {
      next = node.get<vhdl_ast::ElementSubtype>().base.ref;
    } else if (node.kind() == NodeKind::AnonymousSubtype) {
      next = node.get<vhdl_ast::AnonymousSubtype>().base.ref;
    }
    if (next == at) return false;
    at = next;
  }
  return false;
}

namespace {

// The enumeration type definition of a base type's declaration; null for other types.
const vhdl_ast::EnumerationTypeDefinition* enumeration_of(const Context& context, EntityRef base) {
  const auto* declaration = context.node(base).get_if<vhdl_ast::TypeDeclaration>();
  if (declaration == nullptr) return nullptr;
  return context.node(EntityRef{base.unit, declaration->definition})
      .get_if<vhdl_ast::EnumerationTypeDefinition>();
}

}  // namespace

bool is_character_type(const Context& context, EntityRef type) {
  EntityRef base = base_type(context, type);
  const auto* enumeration = enumeration_of(context, base);
  if (enumeration == nullptr) return false;
  for (NodeId literal : enumeration->literals) {
    const auto* item = context.node(EntityRef{base.unit, literal}).get_if<vhdl_ast::EnumerationLiteral>();
    if (item != nullptr && item->name.kind == Designator::Kind::Character) return true;
  }
  return false;
}

bool is_character_enumeration(const Context& context, EntityRef type) {
  EntityRef base = base_type(context, type);
  if (const auto* anonymous = context.node(base).get_if<vhdl_ast::AnonymousType>())
    base = anonymous->origin.ref;
  const auto* enumeration = enumeration_of(context, base);
  if (enumeration == nullptr) return false;
  for (NodeId literal : enumeration->literals) {
    const Node& node = context.node(EntityRef{base.unit, literal});
    if (node.kind() == NodeKind::Error) continue;
    const auto* enumeration_literal = node.get_if<vhdl_ast::EnumerationLiteral>();
    if (enumeration_literal == nullptr || enumeration_literal->name.kind != Designator::Kind::Character)
      return false;
  }
  return true;
}

}  // namespace vhdl_analyzer
