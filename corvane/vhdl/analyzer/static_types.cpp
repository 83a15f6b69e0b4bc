#include "vhdl/analyzer/static_types.h"

#include "vhdl/analyzer/eval/arithmetic.h"
#include "vhdl/analyzer/evaluate_static.h"
#include "vhdl/analyzer/type_queries.h"

namespace vhdl_analyzer {

namespace {

constexpr int MAX_STEPS = 64;

EntityRef at(EntityRef ref, NodeId node) { return node.is_some() ? EntityRef{ref.unit, node} : EntityRef{}; }

EntityRef type_definition(const Context& context, EntityRef type) {
  EntityRef base = base_type(context, type);
  if (const auto* declaration = context.node(base).get_if<vhdl_ast::TypeDeclaration>())
    return at(base, declaration->definition);
  return EntityRef{};
}

std::optional<RangeBounds> make_bounds(const StaticResult& left, const StaticResult& right,
                                       vhdl_ast::RangeDirection direction) {
  if (!left.ok() || !right.ok() || !left.value().is_scalar() || !right.value().is_scalar())
    return std::nullopt;
  RangeBounds bounds{left.value().scalar(), right.value().scalar(), direction};
  if (bounds.left.kind != bounds.right.kind) return std::nullopt;
  return bounds;
}

}  // namespace

EntityRef object_subtype(const Context& context, EntityRef object) {
  NodeId subtype;
  context.node(object).visit([&](const auto& payload) {
    using P = std::decay_t<decltype(payload)>;
    if constexpr (std::is_same_v<P, vhdl_ast::ConstantDeclaration> ||
                  std::is_same_v<P, vhdl_ast::SignalDeclaration> ||
                  std::is_same_v<P, vhdl_ast::VariableDeclaration> ||
                  std::is_same_v<P, vhdl_ast::FileDeclaration> ||
                  std::is_same_v<P, vhdl_ast::InterfaceObjectDeclaration> ||
                  std::is_same_v<P, vhdl_ast::ElementDeclaration>)
      subtype = payload.subtype;
  });
  return at(object, subtype);
}

EntityRef loop_parameter_type(const Context& context, EntityRef parameter) {
  const auto& specification = context.node(parameter).get<vhdl_ast::ParameterSpecification>();
  EntityRef range_ref{parameter.unit, specification.range};
  const Node& range_node = context.node(range_ref);
  if (const auto* indication = range_node.get_if<vhdl_ast::SubtypeIndication>())
    return type_mark_entity(context, EntityRef{parameter.unit, indication->type_mark});
  if (range_node.kind() == NodeKind::SimpleName || range_node.kind() == NodeKind::SelectedName)
    return type_mark_entity(context, range_ref);
  if (range_node.kind() == NodeKind::AttributeName) return recorded_type(context, range_ref);
  const auto* range = range_node.get_if<vhdl_ast::ExplicitRange>();
  if (range == nullptr) return {};
  EntityRef bounds[] = {recorded_type(context, EntityRef{parameter.unit, range->left}),
                        recorded_type(context, EntityRef{parameter.unit, range->right})};
  bool universal = false;
  for (EntityRef bound : bounds) {
    if (!bound.is_set()) return {};
    DefinitionCode code = base_type_definition(context, bound).code;
    if (code == DefinitionCode::UniversalReal) return {};
    if (code == DefinitionCode::UniversalInteger) universal = true;
  }
  for (EntityRef bound : bounds)
    if (base_type_definition(context, bound).code != DefinitionCode::UniversalInteger) return bound;
  return universal ? context.standard(StandardSlot::Integer) : EntityRef{};
}

EntityRef recorded_type(const Context& context, EntityRef expression) {
  // Parentheses record nothing: the type is their operand's.
  while (const auto* paren = context.node(expression).get_if<vhdl_ast::ParenthesizedExpression>())
    expression = at(expression, paren->expression);
  EntityRef recorded;
  context.node(expression).visit([&](const auto& payload) {
    if constexpr (requires { payload.resolution.ref; })
      if (payload.resolution.state == 1) recorded = payload.resolution.ref;
  });
  if (!recorded.is_set()) return EntityRef{};
  EntityRef entity = unalias(context, recorded);
  const Node& node = context.node(entity);
  switch (node.kind()) {
    case NodeKind::TypeDeclaration:
    case NodeKind::SubtypeDeclaration:
    case NodeKind::SubtypeIndication:
    case NodeKind::AnonymousType:
    case NodeKind::AnonymousSubtype:
    case NodeKind::SliceSubtype:
    case NodeKind::ElementSubtype:
    case NodeKind::InterfaceTypeDeclaration:
      return entity;
    case NodeKind::ImplicitSubprogram:
      return node.get<vhdl_ast::ImplicitSubprogram>().reference;
    case NodeKind::SubprogramDeclaration:
      return type_mark_entity(context, at(entity, node.get<vhdl_ast::SubprogramDeclaration>().return_type));
    case NodeKind::SubprogramBody:
      return type_mark_entity(context, at(entity, node.get<vhdl_ast::SubprogramBody>().return_type));
    case NodeKind::EnumerationLiteral: {
      // The literal's type declaration: definition, then its declaration.
      std::optional<EntityRef> definition = context.parent_of(entity);
      if (!definition) return EntityRef{};
      std::optional<EntityRef> declaration = context.parent_of(*definition);
      return declaration ? *declaration : EntityRef{};
    }
    case NodeKind::ParameterSpecification:
      return loop_parameter_type(context, entity);
    default: {
      EntityRef subtype = object_subtype(context, entity);
      return subtype.is_set() ? subtype : EntityRef{};
    }
  }
}

strings::TypeClass type_class_of(const Context& context, EntityRef type) {
  if (!type.is_set()) return strings::TypeClass::NotAType;
  return static_cast<strings::TypeClass>(base_type_definition(context, type).code);
}

std::vector<TextDesignator> enumeration_literals(const Context& context, EntityRef type) {
  std::vector<TextDesignator> out;
  EntityRef definition = type_definition(context, type);
  const auto* enumeration = context.node(definition).get_if<vhdl_ast::EnumerationTypeDefinition>();
  if (enumeration == nullptr) return out;
  out.reserve(enumeration->literals.size);
  for (NodeId literal : enumeration->literals) {
    const auto* node = context.node(at(definition, literal)).get_if<vhdl_ast::EnumerationLiteral>();
    std::optional<TextDesignator> name = node ? TextDesignator::from_node(node->name) : std::nullopt;
    out.push_back(name ? *name : TextDesignator{});
  }
  return out;
}

std::size_t enumeration_literal_count(const Context& context, EntityRef type) {
  const auto* enumeration =
      context.node(type_definition(context, type)).get_if<vhdl_ast::EnumerationTypeDefinition>();
  return enumeration == nullptr ? 0 : enumeration->literals.size;
}

EntityRef index_subtype_of_dimension(const Context& context, EntityRef type, std::size_t dimension) {
  EntityRef definition = type_definition(context, type);
  const Node& node = context.node(definition);
  if (const auto* unbounded = node.get_if<vhdl_ast::UnboundedArrayDefinition>())
    return dimension >= unbounded->index_types.size ? EntityRef{}
                                                    : at(definition, unbounded->index_types[dimension]);
  if (const auto* constrained = node.get_if<vhdl_ast::ConstrainedArrayDefinition>())
    return dimension >= constrained->index_ranges.size ? EntityRef{}
                                                       : at(definition, constrained->index_ranges[dimension]);
  return EntityRef{};
}

EntityRef first_index_subtype(const Context& context, EntityRef type) {
  return index_subtype_of_dimension(context, type, 0);
}

EntityRef array_element_subtype(const Context& context, EntityRef type) {
  TypeDefinitionView view = base_type_definition(context, type);
  return view.code == DefinitionCode::Array ? view.element : EntityRef{};
}

namespace {

// The object that an attribute's prefix denotes, through aliases up to one whose own subtype is constrained:
// that alias's index ranges are its own, not the object's.
EntityRef ranged_object(Evaluator& evaluator, EntityRef entity, std::uint64_t depth) {
  Context& context = evaluator.context();
  for (int step = 0; step < MAX_STEPS; ++step) {
    const auto* alias = context.node(entity).get_if<vhdl_ast::AliasDeclaration>();
    if (alias == nullptr) return unalias(context, entity);
    if (alias->subtype.is_some() &&
        !array_dimension_ranges(evaluator, at(entity, alias->subtype), depth).empty())
      return entity;
    EntityRef name{entity.unit, alias->aliased_name};
    if (context.kind(name) == NodeKind::Error) return name;
    EntityRef next = name_target(context, name);
    if (!next.is_set() || next == entity) return entity;
    entity = next;
  }
  return entity;
}

}  // namespace

std::optional<RangeBounds> range_node_bounds(Evaluator& evaluator, EntityRef range, std::uint64_t depth) {
  Context& context = evaluator.context();
  for (int step = 0; step < MAX_STEPS && range.is_set(); ++step) {
    const Node& node = context.node(range);
    switch (node.kind()) {
      case NodeKind::ExplicitRange: {
        const auto& explicit_range = node.get<vhdl_ast::ExplicitRange>();
        return make_bounds(evaluate_static(evaluator, at(range, explicit_range.left), depth + 1),
                           evaluate_static(evaluator, at(range, explicit_range.right), depth + 1),
                           explicit_range.direction);
      }
      case NodeKind::RangeConstraint:
        range = at(range, node.get<vhdl_ast::RangeConstraint>().range);
        break;
      case NodeKind::RangeChoice:
        range = at(range, node.get<vhdl_ast::RangeChoice>().range);
        break;
      case NodeKind::AttributeName: {
        const auto& attribute = node.get<vhdl_ast::AttributeName>();
        bool reverse = attribute.attribute.predefined == 16;
        if (attribute.attribute.predefined != 15 && !reverse) return std::nullopt;
        // `s'DELAYED(t)` has the subtype of `s`.
        EntityRef prefix_name = at(range, attribute.prefix);
        while (const auto* delayed = context.node(prefix_name).get_if<vhdl_ast::AttributeName>()) {
          if (delayed->attribute.predefined != 19) break;
          prefix_name = at(prefix_name, delayed->prefix);
        }
        EntityRef prefix = ranged_object(evaluator, name_target(context, prefix_name), depth + 1);
        // An array object or array subtype with static index ranges gives the range of the dimension
        // that the parameter names (the first by default).
        const auto* alias = context.node(prefix).get_if<vhdl_ast::AliasDeclaration>();
        EntityRef subtype = alias != nullptr ? at(prefix, alias->subtype) : object_subtype(context, prefix);
        std::vector<std::optional<RangeBounds>> dimensions =
            array_dimension_ranges(evaluator, subtype.is_set() ? subtype : prefix, depth + 1);
        std::optional<RangeBounds> bounds;
        if (!dimensions.empty()) {
          std::int64_t dimension = 1;
          if (attribute.expression.is_some()) {
            StaticResult written = evaluate_static(evaluator, at(range, attribute.expression), depth + 1);
            if (!written.ok() || !written.value().is_scalar() ||
                written.value().scalar().kind != ScalarKind::Integer)
              return std::nullopt;
            dimension = written.value().scalar().number();
          }
          if (dimension < 1 || static_cast<std::uint64_t>(dimension) > dimensions.size()) return std::nullopt;
          bounds = dimensions[static_cast<std::size_t>(dimension - 1)];
        } else if (!attribute.expression.is_some()) {
          bounds = subtype_bounds(evaluator, prefix, depth + 1);
        }
        if (bounds && reverse) {
          std::swap(bounds->left, bounds->right);
          bounds->direction =
              bounds->ascending() ? vhdl_ast::RangeDirection::Downto : vhdl_ast::RangeDirection::To;
        }
        return bounds;
      }
      case NodeKind::SimpleName:
      case NodeKind::SelectedName:
      case NodeKind::SubtypeIndication:
        return subtype_bounds(evaluator,
                              node.kind() == NodeKind::SubtypeIndication
                                  ? range
                                  : unalias(context, name_target(context, range)),
                              depth + 1);
      default:
        return std::nullopt;
    }
  }
  return std::nullopt;
}

std::optional<RangeBounds> subtype_bounds(Evaluator& evaluator, EntityRef subtype, std::uint64_t depth) {
  Context& context = evaluator.context();
  if (depth > MAX_STATIC_DEPTH) return std::nullopt;
  for (int step = 0; step < MAX_STEPS && subtype.is_set(); ++step) {
    const Node& node = context.node(subtype);
    switch (node.kind()) {
      case NodeKind::TypeDeclaration: {
        EntityRef definition = at(subtype, node.get<vhdl_ast::TypeDeclaration>().definition);
        const Node& definition_node = context.node(definition);
        if (const auto* range = definition_node.get_if<vhdl_ast::RangeTypeDefinition>())
          return range_node_bounds(evaluator, at(definition, range->range), depth + 1);
        if (const auto* physical = definition_node.get_if<vhdl_ast::PhysicalTypeDefinition>()) {
          std::optional<RangeBounds> bounds =
              range_node_bounds(evaluator, at(definition, physical->range), depth + 1);
          if (!bounds || bounds->left.kind != ScalarKind::Integer) return std::nullopt;
          bounds->left.kind = ScalarKind::Physical;
          bounds->right.kind = ScalarKind::Physical;
          return bounds;
        }
        if (const auto* enumeration = definition_node.get_if<vhdl_ast::EnumerationTypeDefinition>()) {
          std::size_t count = enumeration->literals.size;
          if (count == 0 || count > 0xFFFFFFFFu) return std::nullopt;
          return RangeBounds{ScalarValue::enumeration(0),
                             ScalarValue::enumeration(static_cast<std::uint32_t>(count - 1)),
                             vhdl_ast::RangeDirection::To};
        }
        return std::nullopt;
      }
      case NodeKind::SubtypeDeclaration:
        subtype = at(subtype, node.get<vhdl_ast::SubtypeDeclaration>().subtype);
        break;
      case NodeKind::SubtypeIndication: {
        const auto& indication = node.get<vhdl_ast::SubtypeIndication>();
        EntityRef constraint = at(subtype, indication.constraint);
        if (constraint.is_set() && context.kind(constraint) == NodeKind::RangeConstraint)
          return range_node_bounds(evaluator, constraint, depth + 1);
        if (constraint.is_set()) return std::nullopt;
        subtype = unalias(context, type_mark_entity(context, at(subtype, indication.type_mark)));
        break;
      }
      case NodeKind::AnonymousSubtype:
        subtype = node.get<vhdl_ast::AnonymousSubtype>().base.ref;
        break;
      case NodeKind::AliasDeclaration: {
        // A type mark that is an alias of a type or subtype has that type's bounds.
        EntityRef aliased = unalias(context, subtype);
        if (aliased == subtype) return std::nullopt;
        subtype = aliased;
        break;
      }
      default:
        return std::nullopt;
    }
  }
  return std::nullopt;
}

std::optional<std::int64_t> physical_unit_value(Evaluator& evaluator, EntityRef unit, std::uint64_t depth) {
  const Context& context = evaluator.context();
  const auto* node = context.node(unit).get_if<vhdl_ast::PhysicalUnit>();
  if (node == nullptr || depth > MAX_STATIC_DEPTH) return std::nullopt;
  if (!node->literal.is_some()) return 1;
  EntityRef literal = at(unit, node->literal);
  const auto* physical = context.node(literal).get_if<vhdl_ast::PhysicalLiteral>();
  if (physical == nullptr) return std::nullopt;
  EntityRef unit_name = at(literal, physical->unit);
  EntityRef base = unalias(context, name_target(context, unit_name));
  // A unit name that resolution left unbound names a unit declared before it in the same definition.
  const auto* simple = context.node(unit_name).get_if<vhdl_ast::SimpleName>();
  std::optional<EntityRef> definition = context.parent_of(unit);
  const auto* units =
      definition ? context.node(*definition).get_if<vhdl_ast::PhysicalTypeDefinition>() : nullptr;
  if (!base.is_set() && simple != nullptr && units != nullptr) {
    for (NodeId sibling : units->units) {
      if (sibling == unit.node) break;
      const auto* other = context.node(at(unit, sibling)).get_if<vhdl_ast::PhysicalUnit>();
      if (other != nullptr && other->name.kind == vhdl_ast::Designator::Kind::Identifier &&
          other->name.identifier.is_extended() == simple->identifier.is_extended() &&
          other->name.identifier.eq_ignore_case(simple->identifier))
        base = at(unit, sibling);
    }
  }
  std::optional<std::int64_t> base_value = physical_unit_value(evaluator, base, depth + 1);
  if (!base_value) return std::nullopt;
  ScalarResult value = physical_literal_value(physical->value, *base_value);
  if (!value.ok()) return std::nullopt;
  return value.value().number();
}

std::vector<UnitEntry> physical_units(Evaluator& evaluator, EntityRef type, std::uint64_t depth) {
  std::vector<UnitEntry> out;
  EntityRef definition = type_definition(evaluator.context(), type);
  const auto* physical = evaluator.context().node(definition).get_if<vhdl_ast::PhysicalTypeDefinition>();
  if (physical == nullptr) return out;
  for (NodeId unit : physical->units) {
    EntityRef ref = at(definition, unit);
    const auto* node = evaluator.context().node(ref).get_if<vhdl_ast::PhysicalUnit>();
    std::optional<TextDesignator> name = node ? TextDesignator::from_node(node->name) : std::nullopt;
    out.push_back(UnitEntry{name ? *name : TextDesignator{}, physical_unit_value(evaluator, ref, depth)});
  }
  return out;
}

std::vector<std::optional<RangeBounds>> array_dimension_ranges(Evaluator& evaluator, EntityRef subtype,
                                                               std::uint64_t depth) {
  Context& context = evaluator.context();
  auto ranges_of = [&](EntityRef owner, const vhdl_ast::NodeList& ranges) {
    std::vector<std::optional<RangeBounds>> out;
    for (NodeId range : ranges) out.push_back(range_node_bounds(evaluator, at(owner, range), depth));
    return out;
  };
  for (int step = 0; step < MAX_STEPS && subtype.is_set(); ++step) {
    const Node& node = context.node(subtype);
    if (const auto* indication = node.get_if<vhdl_ast::SubtypeIndication>()) {
      EntityRef constraint = at(subtype, indication->constraint);
      if (const auto* array = context.node(constraint).get_if<vhdl_ast::ArrayConstraint>())
        return ranges_of(constraint, array->index_ranges);
      if (constraint.is_set()) return {};
      subtype = unalias(context, type_mark_entity(context, at(subtype, indication->type_mark)));
    } else if (const auto* declaration = node.get_if<vhdl_ast::SubtypeDeclaration>()) {
      subtype = at(subtype, declaration->subtype);
    } else if (const auto* element = node.get_if<vhdl_ast::ElementSubtype>()) {
      // An element constrained by the subtype of its array or record: its index ranges, if the
      // constraint gives them, else those of its declared subtype.
      const auto* array = context.node(element->element.ref).get_if<vhdl_ast::ArrayConstraint>();
      if (array != nullptr && array->index_ranges.size != 0)
        return ranges_of(element->element.ref, array->index_ranges);
      subtype = element->base.ref;
    } else if (const auto* type = node.get_if<vhdl_ast::TypeDeclaration>()) {
      EntityRef definition = at(subtype, type->definition);
      const auto* constrained = context.node(definition).get_if<vhdl_ast::ConstrainedArrayDefinition>();
      if (constrained == nullptr) return {};
      return ranges_of(definition, constrained->index_ranges);
    } else {
      return {};
    }
  }
  return {};
}

std::optional<RangeBounds> array_first_dimension_range(Evaluator& evaluator, EntityRef subtype,
                                                       std::uint64_t depth) {
  std::vector<std::optional<RangeBounds>> ranges = array_dimension_ranges(evaluator, subtype, depth);
  return ranges.empty() ? std::nullopt : ranges.front();
}

std::optional<std::string> scalar_text(Evaluator& evaluator, EntityRef type, const ScalarValue& value) {
  strings::TypeClass type_class = type_class_of(evaluator.context(), type);
  std::vector<TextDesignator> names;
  if (type_class == strings::TypeClass::Physical) {
    std::vector<UnitEntry> units = physical_units(evaluator, type, 0);
    if (!units.empty()) names.push_back(units.front().name);
  } else {
    names = enumeration_literals(evaluator.context(), type);
  }
  return strings::scalar_image(type_class, names, value, false);
}

}  // namespace vhdl_analyzer
