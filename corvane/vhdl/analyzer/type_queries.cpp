#include "vhdl/analyzer/type_queries.h"

#include <algorithm>

#include "vhdl/analyzer/attribute_functions.h"
#include "vhdl/analyzer/generics/instance_queries.h"
#include "vhdl/analyzer/static_types.h"
#include "vhdl/analyzer/type_cache.h"

namespace vhdl_analyzer {

namespace {

constexpr int MAX_STEPS = 64;

// One step along the subtype chain; none where the chain ends.
EntityRef subtype_chain_step(const Context& context, EntityRef ref) {
  const Node& node = context.node(ref);
  switch (node.kind()) {
    case NodeKind::SubtypeDeclaration:
      return EntityRef{ref.unit, node.get<vhdl_ast::SubtypeDeclaration>().subtype};
    case NodeKind::SubtypeIndication:
      return type_mark_entity(context,
                              EntityRef{ref.unit, node.get<vhdl_ast::SubtypeIndication>().type_mark});
    case NodeKind::InterfaceTypeDeclaration: {
      const auto& slot = node.get<vhdl_ast::InterfaceTypeDeclaration>().resolution;
      return slot.state == 1 && slot.ref.unit.is_some() ? slot.ref : EntityRef{};
    }
    case NodeKind::AliasDeclaration:
      return name_target(context, EntityRef{ref.unit, node.get<vhdl_ast::AliasDeclaration>().aliased_name});
    case NodeKind::SliceSubtype:
      return node.get<vhdl_ast::SliceSubtype>().base.ref;
    case NodeKind::ElementSubtype:
      return node.get<vhdl_ast::ElementSubtype>().base.ref;
    case NodeKind::AnonymousSubtype:
      return node.get<vhdl_ast::AnonymousSubtype>().base.ref;
    case NodeKind::AttributeName:
      // A type mark `x'SUBTYPE` standing for a subtype, as an actual of a generic type: what it denotes.
      return type_mark_entity(context, ref);
    default:
      return EntityRef{};
  }
}

bool resolved_type_is_real(const Context& context, EntityRef expression, int depth);

bool is_literal_real(const Context& context, EntityRef expression, int depth) {
  for (; depth < MAX_STEPS; ++depth) {
    const Node& node = context.node(expression);
    if (const auto* paren = node.get_if<vhdl_ast::ParenthesizedExpression>()) {
      expression = EntityRef{expression.unit, paren->expression};
    } else if (const auto* unary = node.get_if<vhdl_ast::UnaryOperation>()) {
      expression = EntityRef{expression.unit, unary->operand};
    } else if (const auto* literal = node.get_if<vhdl_ast::NumericLiteral>()) {
      return literal->value.kind == vhdl_ast::AbstractValue::Kind::Real;
    } else if (const auto* binary = node.get_if<vhdl_ast::BinaryOperation>()) {
      if (context.kind(EntityRef{expression.unit, binary->left}) == NodeKind::NumericLiteral)
        return is_literal_real(context, EntityRef{expression.unit, binary->left}, depth + 1);
      expression = EntityRef{expression.unit, binary->right};
    } else {
      return resolved_type_is_real(context, expression, depth);
    }
  }
  return false;
}

// Whether an analysed bound's recorded type is a floating type (`real'low`), read from the literals of
// that type's own range definition.
bool resolved_type_is_real(const Context& context, EntityRef expression, int depth) {
  EntityRef type;
  context.node(expression).visit([&](const auto& payload) {
    if constexpr (requires { payload.resolution.ref; })
      if (payload.resolution.state == 1) type = payload.resolution.ref;
  });
  if (!type.is_set() || !context.type_entity(type)) return false;
  EntityRef base = base_type(context, type);
  if (const auto* anonymous = context.node(base).get_if<vhdl_ast::AnonymousType>())
    base = anonymous->origin.ref;
  const auto* declaration = context.node(base).get_if<vhdl_ast::TypeDeclaration>();
  if (declaration == nullptr) return false;
  if (declaration->intrinsic.code == 6) return true;
  const auto* definition =
      context.node(EntityRef{base.unit, declaration->definition}).get_if<vhdl_ast::RangeTypeDefinition>();
  if (definition == nullptr) return false;
  const auto* range = context.node(EntityRef{base.unit, definition->range}).get_if<vhdl_ast::ExplicitRange>();
  return range != nullptr && (is_literal_real(context, EntityRef{base.unit, range->left}, depth + 1) ||
                              is_literal_real(context, EntityRef{base.unit, range->right}, depth + 1));
}

}  // namespace

EntityRef name_target(const Context& context, EntityRef name) {
  const Node& node = context.node(name);
  switch (node.kind()) {
    case NodeKind::SimpleName:
      return node.get<vhdl_ast::SimpleName>().target;
    case NodeKind::OperatorSymbol:
      return node.get<vhdl_ast::OperatorSymbol>().target;
    case NodeKind::CharacterLiteral:
      return node.get<vhdl_ast::CharacterLiteral>().target;
    case NodeKind::SelectedName:
      return node.get<vhdl_ast::SelectedName>().target;
    case NodeKind::AttributeName: {
      const auto& attribute = node.get<vhdl_ast::AttributeName>();
      return attribute.resolution.state == 1 ? attribute.resolution.ref : EntityRef{};
    }
    default:
      return EntityRef{};
  }
}

EntityRef aliased_name_target(const Context& context, EntityRef name) {
  // Predefined attribute codes of 'BASE, 'SUBTYPE and 'ELEMENT, the attributes that denote types.
  constexpr std::uint8_t BASE = 0;
  constexpr std::uint8_t SUBTYPE = 14;
  constexpr std::uint8_t ELEMENT = 18;
  if (const auto* attribute = context.node(name).get_if<vhdl_ast::AttributeName>()) {
    std::uint8_t code = attribute->attribute.predefined;
    if (code != BASE && code != SUBTYPE && code != ELEMENT) return EntityRef{};
  }
  return name_target(context, name);
}

EntityRef unalias(const Context& context, EntityRef entity) {
  for (int step = 0; step < MAX_STEPS; ++step) {
    const Node& node = context.node(entity);
    EntityRef next;
    if (const auto* alias = node.get_if<vhdl_ast::AliasDeclaration>()) {
      EntityRef name{entity.unit, alias->aliased_name};
      if (context.kind(name) == NodeKind::Error) return name;
      next = aliased_name_target(context, name);
    } else if (const auto* implicit = node.get_if<vhdl_ast::ImplicitAlias>()) {
      next = implicit->aliased.ref;
    } else {
      return entity;
    }
    if (!next.is_set() || next == entity) return entity;
    entity = next;
  }
  return entity;
}

EntityRef type_mark_entity(const Context& context, EntityRef mark) { return name_target(context, mark); }

namespace {

// Whether a type's answers can be kept: it belongs to another unit, which no longer changes.
bool of_other_unit(const Context& context, EntityRef type) {
  return type.unit.is_some() && type.unit != context.unit_id();
}

// A base type found along the subtype chain, with the steps taken to find it and, when the walk read the
// rest of the chain from a kept answer that had it, the definition view of the base type.
struct ChainEnd {
  EntityRef base;
  int steps = 0;
  TypeDefinitionView view;
  bool has_view = false;
};

// The answer kept for a type of another unit when it holds what is asked (with `with_view`, the base
// type's definition view); none otherwise.
const TypeCache::Answer* kept(const Context& context, EntityRef type, bool with_view) {
  const TypeCache::Answer* known = context.type_cache().answer(type);
  return known != nullptr && (known->has_view || !with_view) ? known : nullptr;
}

TypeCache::Answer find_and_keep(const Context& context, EntityRef type, bool with_view);

// Follows the chain at most `budget` steps. From a type of the current unit, the rest of the chain in
// another unit is read from the answers kept for that unit's types, when found within the budget; with
// `with_view`, that answer brings the base type's definition view too.
ChainEnd find_chain_end(const Context& context, EntityRef type, int budget, bool with_view) {
  EntityRef start = type;
  bool from_current_unit = !of_other_unit(context, start);
  for (int step = 0; step < budget; ++step) {
    if (step > 0 && from_current_unit && of_other_unit(context, type)) {
      const TypeCache::Answer* known = kept(context, type, with_view);
      TypeCache::Answer rest = known != nullptr ? *known : find_and_keep(context, type, with_view);
      if (rest.base.is_set() && rest.steps > budget - step) return {EntityRef{}, budget, {}, false};
      return {rest.base, step + rest.steps, rest.view, with_view};
    }
    switch (context.kind(type)) {
      case NodeKind::TypeDeclaration:
      case NodeKind::AnonymousType:
        return {type, step + 1, {}, false};
      case NodeKind::InterfaceTypeDeclaration: {
        EntityRef actual = subtype_chain_step(context, type);
        if (!actual.is_set()) return {type, step + 1, {}, false};
        type = actual;
        break;
      }
      default: {
        EntityRef next = subtype_chain_step(context, type);
        if (!next.is_set() || next == start) return {EntityRef{}, step + 1, {}, false};
        type = next;
      }
    }
  }
  return {EntityRef{}, budget, {}, false};
}

// Finds what `kept` lacks for a type of another unit and keeps it; the view is kept only for a base type
// of another unit, but always returned when asked.
TypeCache::Answer find_and_keep(const Context& context, EntityRef type, bool with_view) {
  TypeCache& cache = context.type_cache();
  TypeCache::Answer answer;
  if (const TypeCache::Answer* known = cache.answer(type)) {
    answer = *known;
  } else {
    ChainEnd end = find_chain_end(context, type, MAX_STEPS, false);
    answer = TypeCache::Answer{end.base, end.steps, {}, false};
  }
  if (with_view) {
    answer.view = definition_of_base_type(context, answer.base);
    answer.has_view = of_other_unit(context, answer.base);
  }
  cache.store(type, answer);
  return answer;
}

TypeDefinitionView definition_of_base(const Context& context, EntityRef base);

}  // namespace

EntityRef base_type(const Context& context, EntityRef type) {
  if (!of_other_unit(context, type)) return find_chain_end(context, type, MAX_STEPS, false).base;
  if (const TypeCache::Answer* known = kept(context, type, false)) return known->base;
  return find_and_keep(context, type, false).base;
}

TypeDefinitionView base_type_definition(const Context& context, EntityRef type) {
  return base_type_and_definition(context, type).view;
}

BaseAndDefinition base_type_and_definition(const Context& context, EntityRef type) {
  if (of_other_unit(context, type)) {
    if (const TypeCache::Answer* known = kept(context, type, true)) return {known->base, known->view};
    TypeCache::Answer answer = find_and_keep(context, type, true);
    return {answer.base, answer.view};
  }
  ChainEnd end = find_chain_end(context, type, MAX_STEPS, true);
  return {end.base, end.has_view ? end.view : definition_of_base_type(context, end.base)};
}

TypeDefinitionView definition_of_base_type(const Context& context, EntityRef base) {
  if (!of_other_unit(context, base)) return definition_of_base(context, base);
  // A declared or anonymous type is its own chain end, one step long: its view is kept as its answer.
  NodeKind kind = context.kind(base);
  if (kind != NodeKind::TypeDeclaration && kind != NodeKind::AnonymousType)
    return definition_of_base(context, base);
  TypeCache& cache = context.type_cache();
  if (const TypeCache::Answer* known = cache.answer(base); known != nullptr && known->has_view)
    return known->view;
  TypeDefinitionView view = definition_of_base(context, base);
  cache.store(base, TypeCache::Answer{base, 1, view, true});
  return view;
}

EntityRef erroneous_base_type(const Context& context, EntityRef type) {
  for (int step = 0; step < MAX_STEPS && type.is_set(); ++step) {
    if (context.kind(type) == NodeKind::Error) return type;
    type = subtype_chain_step(context, type);
  }
  return EntityRef{};
}

TypeDefinitionView definition_view(const Context& context, EntityRef definition) {
  const Node& node = context.node(definition);
  TypeDefinitionView view;
  switch (node.kind()) {
    case NodeKind::EnumerationTypeDefinition:
      view.code = DefinitionCode::Enumeration;
      break;
    case NodeKind::PhysicalTypeDefinition:
      view.code = DefinitionCode::Physical;
      break;
    case NodeKind::UnboundedArrayDefinition: {
      const auto& array = node.get<vhdl_ast::UnboundedArrayDefinition>();
      view = {DefinitionCode::Array, array.index_types.size,
              EntityRef{definition.unit, array.element_subtype}};
      break;
    }
    case NodeKind::ConstrainedArrayDefinition: {
      const auto& array = node.get<vhdl_ast::ConstrainedArrayDefinition>();
      view = {DefinitionCode::Array, array.index_ranges.size,
              EntityRef{definition.unit, array.element_subtype}};
      break;
    }
    case NodeKind::RecordTypeDefinition:
      view.code = DefinitionCode::Record;
      break;
    case NodeKind::AccessTypeDefinition:
      view.code = DefinitionCode::Access;
      break;
    case NodeKind::IncompleteTypeDefinition:
      view.code = DefinitionCode::Incomplete;
      break;
    case NodeKind::FileTypeDefinition:
      view.code = DefinitionCode::File;
      view.element = name_target(
          context, EntityRef{definition.unit, node.get<vhdl_ast::FileTypeDefinition>().type_mark});
      break;
    case NodeKind::ProtectedTypeDeclaration:
    case NodeKind::ProtectedTypeBody:
      view.code = DefinitionCode::Protected;
      break;
    case NodeKind::RangeTypeDefinition: {
      // Until ranges carry their resolved type, the bounds' literals tell integer from floating point.
      EntityRef range{definition.unit, node.get<vhdl_ast::RangeTypeDefinition>().range};
      view.code = DefinitionCode::Integer;
      if (const auto* explicit_range = context.node(range).get_if<vhdl_ast::ExplicitRange>()) {
        if (is_literal_real(context, EntityRef{range.unit, explicit_range->left}, 0) ||
            is_literal_real(context, EntityRef{range.unit, explicit_range->right}, 0))
          view.code = DefinitionCode::Floating;
      }
      break;
    }
    default:
      break;
  }
  return view;
}

namespace {

// The definition view of a base type: what base_type_definition answers for its subtypes.
TypeDefinitionView definition_of_base(const Context& context, EntityRef base) {
  const Node& node = context.node(base);
  if (const auto* declaration = node.get_if<vhdl_ast::TypeDeclaration>()) {
    if (declaration->intrinsic.code == 5) return {DefinitionCode::UniversalInteger, 0, {}};
    if (declaration->intrinsic.code == 6) return {DefinitionCode::UniversalReal, 0, {}};
    return definition_view(context, EntityRef{base.unit, declaration->definition});
  }
  if (node.kind() == NodeKind::InterfaceTypeDeclaration) return {DefinitionCode::Generic, 0, {}};
  if (const auto* anonymous = node.get_if<vhdl_ast::AnonymousType>()) {
    EntityRef origin = anonymous->origin.ref;
    if (const auto* declaration = context.node(origin).get_if<vhdl_ast::TypeDeclaration>())
      return definition_view(context, EntityRef{origin.unit, declaration->definition});
  }
  return {};
}

}  // namespace

namespace {

// The TypeDeclaration beneath a base type (an anonymous type stands for its declaration's definition).
const vhdl_ast::TypeDeclaration* base_declaration(const Context& context, EntityRef type,
                                                  EntityRef& declaration) {
  declaration = base_type(context, type);
  if (const auto* anonymous = context.node(declaration).get_if<vhdl_ast::AnonymousType>())
    declaration = anonymous->origin.ref;
  return context.node(declaration).get_if<vhdl_ast::TypeDeclaration>();
}

// The subtype that an element constraint gives: the element subtype that analysis made for it, else the
// constraint node itself.
EntityRef constrained_element(ast_core::UnitId unit, NodeId constraint, const vhdl_ast::AnalysisSlot& made) {
  return EntityRef{unit, made.state == 1 && made.node.is_some() ? made.node : constraint};
}

}  // namespace

EntityRef nearest_element_constraint(const Context& context, EntityRef type) {
  EntityRef at = type;
  for (int step = 0; step < MAX_STEPS && at.is_set(); ++step) {
    const Node& node = context.node(at);
    NodeId constraint;
    if (const auto* indication = node.get_if<vhdl_ast::SubtypeIndication>())
      constraint = indication->constraint;
    if (const auto* element = node.get_if<vhdl_ast::ElementSubtype>()) {
      EntityRef ref = element->element.ref;
      if (const auto* array = context.node(ref).get_if<vhdl_ast::ArrayConstraint>();
          array != nullptr && array->element_constraint.is_some())
        return constrained_element(ref.unit, array->element_constraint, array->analysis);
    }
    if (constraint.is_some()) {
      const auto* array = context.node(EntityRef{at.unit, constraint}).get_if<vhdl_ast::ArrayConstraint>();
      if (array != nullptr && array->element_constraint.is_some())
        return constrained_element(at.unit, array->element_constraint, array->analysis);
    }
    EntityRef next = subtype_chain_step(context, at);
    if (next == type) break;
    at = next;
  }
  return EntityRef{};
}

EntityRef element_subtype_of(const Context& context, EntityRef type) {
  EntityRef constrained = nearest_element_constraint(context, type);
  if (constrained.is_set()) return constrained;
  TypeDefinitionView view = base_type_definition(context, type);
  return view.code == DefinitionCode::Array ? view.element : EntityRef{};
}

EntityRef vector_element_subtype(const Context& context, EntityRef type) {
  TypeDefinitionView view = base_type_definition(context, type);
  return view.code == DefinitionCode::Array && view.dimensions == 1 ? view.element : EntityRef{};
}

EntityRef designated_subtype(const Context& context, EntityRef type) {
  EntityRef declaration;
  const vhdl_ast::TypeDeclaration* base = base_declaration(context, type, declaration);
  if (base == nullptr) return EntityRef{};
  const auto* access =
      context.node(EntityRef{declaration.unit, base->definition}).get_if<vhdl_ast::AccessTypeDefinition>();
  return access != nullptr ? EntityRef{declaration.unit, access->subtype} : EntityRef{};
}

EntityRef designated_element_subtype(const Context& context, EntityRef access) {
  EntityRef designated = designated_subtype(context, access);
  if (!designated.is_set() || base_type_definition(context, designated).code != DefinitionCode::Array)
    return EntityRef{};
  EntityRef constrained = nearest_element_constraint(context, access);
  return constrained.is_set() ? constrained : element_subtype_of(context, designated);
}

EntityRef record_element_by_name(const Context& context, EntityRef type, const Designator& designator) {
  EntityRef declaration;
  const vhdl_ast::TypeDeclaration* base = base_declaration(context, type, declaration);
  if (base == nullptr) return EntityRef{};
  const auto* record =
      context.node(EntityRef{declaration.unit, base->definition}).get_if<vhdl_ast::RecordTypeDefinition>();
  if (record == nullptr) return EntityRef{};
  for (NodeId element : record->elements) {
    EntityRef ref{declaration.unit, element};
    const auto* item = context.node(ref).get_if<vhdl_ast::ElementDeclaration>();
    if (item != nullptr && same_designator(item->name, designator)) return ref;
  }
  return EntityRef{};
}

SmallList<EntityRef, 2> array_index_subtypes(const Context& context, EntityRef type) {
  SmallList<EntityRef, 2> out;
  EntityRef declaration;
  const vhdl_ast::TypeDeclaration* base = base_declaration(context, type, declaration);
  if (base == nullptr) return out;
  EntityRef definition{declaration.unit, base->definition};
  const Node& node = context.node(definition);
  // An index subtype definition is the type mark's entity, a subtype indication stands for itself, and a
  // range takes the type it was resolved to, which the context knows while its unit is analysed and its
  // left bound records (an integer literal's universal type stands for INTEGER).
  auto index_subtype = [&](NodeId index) {
    EntityRef ref{definition.unit, index};
    NodeKind kind = context.kind(ref);
    if (kind == NodeKind::Error || kind == NodeKind::SubtypeIndication) return ref;
    if (EntityRef mark = type_mark_entity(context, ref); mark.is_set()) return mark;
    if (definition.unit == context.unit_id()) {
      const auto& ranges = context.resolved_ranges();
      auto found = ranges.find(index.value);
      if (found != ranges.end() && found->second.is_set()) return found->second;
    }
    if (const auto* range = context.node(ref).get_if<vhdl_ast::ExplicitRange>()) {
      EntityRef bound = recorded_type(context, EntityRef{ref.unit, range->left});
      if (bound.is_set() && base_type_definition(context, bound).code == DefinitionCode::UniversalInteger)
        bound = context.standard(StandardSlot::Integer);
      if (bound.is_set()) return bound;
    }
    return ref;
  };
  if (const auto* unbounded = node.get_if<vhdl_ast::UnboundedArrayDefinition>()) {
    for (NodeId index : unbounded->index_types) out.push_back(index_subtype(index));
  } else if (const auto* constrained = node.get_if<vhdl_ast::ConstrainedArrayDefinition>()) {
    if (constrained->index_refs.refs.size == constrained->index_ranges.size &&
        constrained->index_refs.refs.size != 0) {
      for (EntityRef ref : constrained->index_refs.refs) out.push_back(ref);
    } else {
      for (NodeId index : constrained->index_ranges) out.push_back(index_subtype(index));
    }
  }
  return out;
}

SmallList<EntityRef, 4> elements_of_record(const Context& context, EntityRef type) {
  SmallList<EntityRef, 4> out;
  EntityRef declaration;
  const vhdl_ast::TypeDeclaration* base = base_declaration(context, type, declaration);
  if (base == nullptr) return out;
  const auto* record =
      context.node(EntityRef{declaration.unit, base->definition}).get_if<vhdl_ast::RecordTypeDefinition>();
  if (record == nullptr) return out;
  for (NodeId element : record->elements)
    if (context.kind(EntityRef{declaration.unit, element}) == NodeKind::ElementDeclaration)
      out.push_back(EntityRef{declaration.unit, element});
  return out;
}

bool names_element(names::Identifier element_name, const Designator& designator) {
  if (designator.kind != Designator::Kind::Identifier) return false;
  if (element_name.is_extended() != designator.identifier.is_extended()) return false;
  return element_name.is_extended() ? element_name.text() == designator.identifier.text()
                                    : element_name.eq_ignore_case(designator.identifier);
}

EntityRef record_element_subtype(const Context& context, EntityRef subtype, EntityRef element) {
  const auto* declared = context.node(element).get_if<vhdl_ast::ElementDeclaration>();
  if (declared == nullptr) return EntityRef{};
  EntityRef at = subtype;
  for (int step = 0; step < MAX_STEPS && at.is_set(); ++step) {
    const Node& node = context.node(at);
    EntityRef constraint;
    if (const auto* indication = node.get_if<vhdl_ast::SubtypeIndication>();
        indication != nullptr && indication->constraint.is_some())
      constraint = EntityRef{at.unit, indication->constraint};
    if (const auto* element_subtype = node.get_if<vhdl_ast::ElementSubtype>())
      constraint = element_subtype->element.ref;
    if (const auto* record = context.node(constraint).get_if<vhdl_ast::RecordConstraint>()) {
      for (NodeId entry : record->elements) {
        const auto* named =
            context.node(EntityRef{constraint.unit, entry}).get_if<vhdl_ast::RecordElementConstraint>();
        if (named != nullptr && named->constraint.is_some() &&
            names_element(named->element_name, declared->name))
          return constrained_element(constraint.unit, named->constraint, named->analysis);
      }
    }
    EntityRef next = subtype_chain_step(context, at);
    if (next == subtype) break;
    at = next;
  }
  return EntityRef{};
}

namespace {

BoundClass class_of_view(TypeDefinitionView view) {
  switch (view.code) {
    case DefinitionCode::Integer:
    case DefinitionCode::UniversalInteger:
      return BoundClass::Integer;
    case DefinitionCode::Floating:
    case DefinitionCode::UniversalReal:
      return BoundClass::Floating;
    default:
      return BoundClass::Unknown;
  }
}

// The class of the type a name denotes: a type's own, or an object's subtype's.
BoundClass named_class(const Context& context, EntityRef name) {
  EntityRef target = name_target(context, name);
  if (!target.is_set()) return BoundClass::Unknown;
  if (context.type_entity(target).has_value() && context.kind(target) != NodeKind::Error)
    return class_of_view(base_type_definition(context, target));
  EntityRef subtype = object_subtype(context, unalias(context, target));
  return subtype.is_set() ? class_of_view(base_type_definition(context, subtype)) : BoundClass::Unknown;
}

}  // namespace

BoundClass bound_class(const Context& context, EntityRef expression, int depth) {
  for (; depth <= MAX_STEPS; ++depth) {
    const Node& node = context.node(expression);
    switch (node.kind()) {
      case NodeKind::ParenthesizedExpression:
        expression = EntityRef{expression.unit, node.get<vhdl_ast::ParenthesizedExpression>().expression};
        continue;
      case NodeKind::UnaryOperation:
        expression = EntityRef{expression.unit, node.get<vhdl_ast::UnaryOperation>().operand};
        continue;
      case NodeKind::SimpleName:
      case NodeKind::SelectedName: {
        EntityRef target = name_target(context, expression);
        EntityRef subtype = target.is_set() ? object_subtype(context, unalias(context, target)) : EntityRef{};
        return subtype.is_set() ? class_of_view(base_type_definition(context, subtype)) : BoundClass::Unknown;
      }
      case NodeKind::AttributeName:
        return named_class(context, EntityRef{expression.unit, node.get<vhdl_ast::AttributeName>().prefix});
      case NodeKind::NumericLiteral:
        return node.get<vhdl_ast::NumericLiteral>().value.kind == vhdl_ast::AbstractValue::Kind::Real
                   ? BoundClass::Floating
                   : BoundClass::Integer;
      case NodeKind::BinaryOperation: {
        const auto& binary = node.get<vhdl_ast::BinaryOperation>();
        BoundClass left = bound_class(context, EntityRef{expression.unit, binary.left}, depth + 1);
        if (left != BoundClass::Unknown) return left;
        return bound_class(context, EntityRef{expression.unit, binary.right}, depth + 1);
      }
      default:
        return BoundClass::Unknown;
    }
  }
  return BoundClass::Unknown;
}

void forget_profiles(const Context& context, std::span<const std::pair<EntityRef, EntityRef>> pairs) {
  auto mentions = [&](EntityRef type) {
    return type.is_set() &&
           std::any_of(pairs.begin(), pairs.end(), [&](const auto& pair) { return pair.first == type; });
  };
  std::erase_if(context.profile_cache(), [&](const auto& entry) {
    const TypeProfile& profile = *entry.second;
    return mentions(profile.result) ||
           std::any_of(profile.parameters.begin(), profile.parameters.end(), mentions);
  });
}

EntityRef parameter_base_type(const Context& context, EntityRef parameter) {
  if (const auto* object = context.node(parameter).get_if<vhdl_ast::InterfaceObjectDeclaration>())
    return base_type(context, EntityRef{parameter.unit, object->subtype});
  return parameter;
}

TypeProfile type_profile(const Context& context, EntityRef entity, int depth) {
  TypeProfile profile;
  const Node& node = context.node(entity);
  auto add_parameters = [&](const vhdl_ast::NodeList& parameters) {
    for (NodeId parameter : parameters) {
      EntityRef type = parameter_base_type(context, EntityRef{entity.unit, parameter});
      if (!type.is_set()) {
        profile.complete = false;
        return;
      }
      profile.parameters.push_back(type);
    }
  };
  auto set_result = [&](NodeId mark) {
    if (!mark.is_some()) return;
    EntityRef type = base_type(context, type_mark_entity(context, EntityRef{entity.unit, mark}));
    if (!type.is_set()) profile.complete = false;
    profile.result = type;
  };
  switch (node.kind()) {
    case NodeKind::SubprogramDeclaration: {
      const auto& subprogram = node.get<vhdl_ast::SubprogramDeclaration>();
      add_parameters(subprogram.parameters);
      set_result(subprogram.return_type);
      break;
    }
    case NodeKind::SubprogramBody: {
      const auto& subprogram = node.get<vhdl_ast::SubprogramBody>();
      add_parameters(subprogram.parameters);
      set_result(subprogram.return_type);
      break;
    }
    case NodeKind::InterfaceSubprogramDeclaration: {
      const auto& subprogram = node.get<vhdl_ast::InterfaceSubprogramDeclaration>();
      add_parameters(subprogram.parameters);
      set_result(subprogram.return_type);
      break;
    }
    case NodeKind::EnumerationLiteral: {
      std::optional<EntityRef> definition = context.parent_of(entity);
      std::optional<EntityRef> declaration = definition ? context.parent_of(*definition) : std::nullopt;
      profile.result = declaration ? base_type(context, *declaration) : EntityRef{};
      if (!profile.result.is_set()) profile.complete = false;
      break;
    }
    case NodeKind::ImplicitSubprogram: {
      const auto& implicit = node.get<vhdl_ast::ImplicitSubprogram>();
      for (NodeId parameter : implicit.parameters) {
        const auto* formal =
            context.node(EntityRef{entity.unit, parameter}).get_if<vhdl_ast::ImplicitParameter>();
        EntityRef type = formal != nullptr ? base_type(context, formal->type.ref) : EntityRef{};
        if (!type.is_set()) {
          profile.complete = false;
          break;
        }
        profile.parameters.push_back(type);
      }
      if (implicit.reference.is_set()) profile.result = base_type(context, implicit.reference);
      break;
    }
    case NodeKind::ImplicitAlias:
      if (depth < MAX_STEPS - 1)
        return type_profile(context, node.get<vhdl_ast::ImplicitAlias>().aliased.ref, depth + 1);
      profile.complete = false;
      break;
    case NodeKind::AliasDeclaration: {
      EntityRef target = unalias(context, entity);
      if (target != entity && context.kind(target) != NodeKind::Error && depth < MAX_STEPS - 1)
        return type_profile(context, target, depth + 1);
      profile.complete = false;
      break;
    }
    case NodeKind::SubprogramInstantiationDeclaration: {
      EntityRef instance = generics::instantiated_subprogram(context, entity);
      if (instance != entity && depth < MAX_STEPS - 1) return type_profile(context, instance, depth + 1);
      profile.complete = false;
      break;
    }
    case NodeKind::AttributeName:
      if (std::optional<AttributeFunction> function = attribute_function(context, entity)) {
        profile.parameters.push_back(function->parameter_type);
        profile.result = function->result_type;
      }
      break;
    default:
      break;
  }
  return profile;
}

const TypeProfile& cached_type_profile(const Context& context, EntityRef entity) {
  auto& cache = context.profile_cache();
  auto found = cache.find(entity);
  if (found != cache.end()) return *found->second;
  const TypeProfile& stored = context.profile_pool().add(type_profile(context, entity, 0));
  cache.emplace(entity, &stored);
  return stored;
}

EntityRef protected_type_of(const Context& context, EntityRef type) {
  EntityRef base = base_type(context, type);
  if (const auto* anonymous = context.node(base).get_if<vhdl_ast::AnonymousType>())
    base = anonymous->origin.ref;
  const auto* declaration = context.node(base).get_if<vhdl_ast::TypeDeclaration>();
  if (declaration == nullptr) return EntityRef{};
  EntityRef definition{base.unit, declaration->definition};
  if (context.kind(definition) == NodeKind::ProtectedTypeDeclaration) return definition;
  if (const auto* body = context.node(definition).get_if<vhdl_ast::ProtectedTypeBody>())
    if (context.kind(body->reference) == NodeKind::ProtectedTypeDeclaration) return body->reference;
  return EntityRef{};
}

}  // namespace vhdl_analyzer
