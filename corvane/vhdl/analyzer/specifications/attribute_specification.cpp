#include "vhdl/analyzer/specifications/attribute_specification.h"

#include <algorithm>
#include <vector>

#include "ast-core/names.h"
#include "vhdl/analyzer/declarations/declare.h"
#include "vhdl/analyzer/name_binding.h"
#include "vhdl/analyzer/resolve/resolve.h"
#include "vhdl/analyzer/staticness/levels.h"
#include "vhdl/analyzer/type_queries.h"

namespace vhdl_analyzer::specifications {

namespace {

using vhdl_ast::EntityClass;

bool spelled_like_predefined(names::Identifier identifier) {
  if (identifier.is_extended()) return false;
  for (std::uint8_t code = 0; code < 33; ++code)
    if (identifier.eq_ignore_case(names::Identifier::basic(names::predefined_attribute_name(code))))
      return true;
  return false;
}

vhdl_ast::AttributeValueList attribute_values(const Node& node) {
  vhdl_ast::AttributeValueList out;
  node.visit([&](const auto& payload) {
    if constexpr (requires { payload.attributes; }) out = payload.attributes;
  });
  return out;
}

// The attribute that the node names; none after a report or when it cannot be known.
EntityRef specified_attribute(Context& context, NodeId designator) {
  const auto* simple = context.current().node(designator).get_if<vhdl_ast::SimpleName>();
  if (simple == nullptr) return EntityRef{};
  names::Identifier identifier = simple->identifier;
  Candidates found = visible_declarations(context, Designator::of(identifier));
  if (found.size() == 1 && context.kind(found[0]) == NodeKind::AttributeDeclaration) {
    set_name_target(context, designator, found[0]);
    return found[0];
  }
  if (found.empty() && !spelled_like_predefined(identifier)) {
    EntityRef error =
        context.report_error(context.node_span(designator), VhdlDiagnosticKind::UndefinedName, {},
                             vhdl_diagnostic::Name{owned_designator(Designator::of(identifier))});
    set_name_target(context, designator, error);
    return EntityRef{};
  }
  for (EntityRef entity : found)
    if (context.error_node(entity)) return EntityRef{};
  EntityRef error =
      context.report_error(context.node_span(designator), VhdlDiagnosticKind::NotAnAttribute, {},
                           vhdl_diagnostic::Name{owned_designator(Designator::of(identifier))});
  set_name_target(context, designator, error);
  return EntityRef{};
}

bool is_unit_kind(NodeKind kind) {
  return kind == NodeKind::EntityDeclaration || kind == NodeKind::ArchitectureBody ||
         kind == NodeKind::ConfigurationDeclaration || kind == NodeKind::PackageDeclaration;
}

// Gives the entity the attribute's value; a second value of the same attribute is a repetition.
void record_value(Context& context, EntityRef entity, EntityRef attribute, NodeId specification,
                  bool repetitions, std::vector<EntityRef>& designated) {
  entity = unalias(context, entity);
  if (entity.unit != context.unit_id()) return;
  vhdl_ast::DesignUnit& unit = context.current();
  vhdl_ast::AttributeValueList values = attribute_values(unit.node(entity.node));
  for (const vhdl_ast::AttributeValue& value : values) {
    if (value.attribute != attribute) continue;
    if (repetitions) {
      RelatedDeclaration note{value.specification, NoteLabel::PreviousDeclaration};
      context.push_diagnostic(context.make_diagnostic(
          context.node_span(specification), VhdlDiagnosticKind::DuplicateDeclaration, std::span(&note, 1)));
    }
    return;
  }
  std::vector<vhdl_ast::AttributeValue> grown(values.begin(), values.end());
  grown.push_back(vhdl_ast::AttributeValue{attribute, context.here(specification)});
  std::span<vhdl_ast::AttributeValue> stored =
      unit.arena().copy(std::span<const vhdl_ast::AttributeValue>(grown));
  unit.node_mut(entity.node).visit([&](auto& payload) {
    if constexpr (requires { payload.attributes; })
      payload.attributes = vhdl_ast::AttributeValueList::of(stored);
  });
  designated.push_back(entity);
}

// The value of an attribute of the design unit itself (of an entity, architecture, configuration or
// uninstantiated package), or of FOREIGN of a subprogram, must be locally static: `not-static` at the
// value otherwise, relaxable for the first three. Once per specification.
void check_value_static(Context& context, EntityRef entity, EntityRef attribute, NodeId value,
                        bool& reported) {
  entity = unalias(context, entity);
  if (reported || !value.is_some() || entity.unit != context.unit_id()) return;
  const Node& node = context.node(entity);
  bool unit = false;
  bool relaxable = false;
  switch (node.kind()) {
    case NodeKind::EntityDeclaration:
    case NodeKind::ArchitectureBody:
    case NodeKind::ConfigurationDeclaration:
      unit = relaxable = entity.node == ROOT;
      break;
    case NodeKind::PackageDeclaration: {
      const auto& package = node.get<vhdl_ast::PackageDeclaration>();
      unit = entity.node == ROOT && package.generics.present && !package.generic_map.present;
      break;
    }
    case NodeKind::SubprogramDeclaration:
    case NodeKind::SubprogramBody:
      unit = attribute == context.standard(StandardSlot::Foreign);
      break;
    default:
      break;
  }
  if (!unit || staticness::slot_level_at_least(context, value, staticness::LOCALLY_STATIC)) return;
  reported = true;
  vhdl_diagnostic::Diagnostic diagnostic =
      context.make_diagnostic(context.node_span(value), VhdlDiagnosticKind::NotStatic);
  if (relaxable) {
    context.push_relaxable_diagnostic(std::move(diagnostic));
  } else {
    context.push_diagnostic(std::move(diagnostic));
  }
}

// Whether the candidate's parameter and result types are the ones the signature names. A type mark that
// denotes no type, or a profile that is not fully known, decides nothing.
bool fits_signature(Context& context, const vhdl_ast::Signature& signature, EntityRef candidate) {
  const TypeProfile& profile = cached_type_profile(context, candidate);
  if (!profile.complete) return true;
  if (profile.parameters.size() != signature.parameter_types.size ||
      profile.result.is_set() != signature.return_type.is_some())
    return false;
  auto fits = [&](NodeId mark, EntityRef type) {
    EntityRef denoted = bind_name_by_lookup(context, mark);
    if (!denoted.is_set() || context.error_node(denoted) || !type.is_set()) return true;
    return base_type(context, denoted) == base_type(context, type);
  };
  for (std::size_t i = 0; i < profile.parameters.size(); ++i)
    if (!fits(signature.parameter_types[static_cast<std::uint32_t>(i)], profile.parameters[i])) return false;
  return !signature.return_type.is_some() || fits(signature.return_type, profile.result);
}

// The candidates that an entity designator's signature selects; all of them without a signature.
std::vector<EntityRef> selected_by_signature(Context& context, NodeId signature,
                                             const std::vector<EntityRef>& candidates) {
  const auto* marks =
      signature.is_some() ? context.current().node(signature).get_if<vhdl_ast::Signature>() : nullptr;
  if (marks == nullptr) return candidates;
  vhdl_ast::Signature copy = *marks;
  std::vector<EntityRef> fitting;
  for (EntityRef candidate : candidates)
    if (fits_signature(context, copy, candidate)) fitting.push_back(candidate);
  return fitting;
}

vhdl_ast::RefList stored_refs(Context& context, const std::vector<EntityRef>& refs) {
  std::span<EntityRef> stored = context.current().arena().copy(std::span<const EntityRef>(refs));
  return vhdl_ast::RefList::of(stored);
}

// The entity, or the ports or generics among the visible declarations, when an attribute is given in the
// declarative part of an architecture and they belong to its entity: vendor tools write attributes of them
// there, which relaxed rules accept.
std::vector<EntityRef> entity_items_of_architecture(Context& context, const Candidates& visible,
                                                    EntityClass entity_class) {
  const auto& owners = context.regions().innermost().owners;
  bool architecture = std::any_of(owners.begin(), owners.end(), [&](EntityRef owner) {
    return owner == context.here(ROOT) && context.kind(owner) == NodeKind::ArchitectureBody;
  });
  std::vector<EntityRef> items;
  if (!architecture) return items;
  for (EntityRef entity : visible) {
    if (entity.unit == context.unit_id() ||
        context.kind(EntityRef{entity.unit, ROOT}) != NodeKind::EntityDeclaration)
      continue;
    bool the_entity = entity.node == ROOT && std::find(owners.begin(), owners.end(), entity) != owners.end();
    if ((the_entity || context.kind(entity) == NodeKind::InterfaceObjectDeclaration) &&
        declarations::entity_class_matches(context, entity, entity_class))
      items.push_back(entity);
  }
  return items;
}

}  // namespace

void analyze_attribute_specification(Context& context, NodeId node) {
  const auto* specification = context.current().node(node).get_if<vhdl_ast::AttributeSpecification>();
  if (specification == nullptr) return;
  NodeId designator = specification->attribute;
  vhdl_ast::NameListOrAll entities = specification->entities;
  EntityClass entity_class = specification->entity_class;
  NodeId expression = specification->value;

  EntityRef attribute = designator.is_some() ? specified_attribute(context, designator) : EntityRef{};
  if (expression.is_some()) {
    EntityRef type;
    if (attribute.is_set())
      type = type_mark_entity(
          context,
          EntityRef{attribute.unit, context.node(attribute).get<vhdl_ast::AttributeDeclaration>().type_mark});
    Expectation expectation = type.is_set() ? Expectation::value(base_type(context, type))
                                            : Expectation::of_class(TypeClass::AnyValue);
    resolve::resolve_expression(context, expression, std::span(&expectation, 1));
  }
  if (!attribute.is_set()) return;

  if (attribute == context.standard(StandardSlot::Foreign) && entity_class != EntityClass::Architecture &&
      entity_class != EntityClass::Procedure && entity_class != EntityClass::Function)
    context.push_diagnostic(
        context.make_diagnostic(context.node_span(node), VhdlDiagnosticKind::AttributeNotApplicable));
  DeclarativeRegion& region = context.regions().innermost();
  bool late = std::any_of(region.others_attributes.begin(), region.others_attributes.end(),
                          [&](const AttributeClassEntry& entry) {
                            return entry.attribute == attribute && entry.entity_class == entity_class;
                          });
  if (late)
    context.push_diagnostic(
        context.make_diagnostic(context.node_span(node), VhdlDiagnosticKind::LateSpecification));
  if (entities.kind != vhdl_ast::NameListOrAll::Kind::List)
    region.others_attributes.push_back(AttributeClassEntry{attribute, entity_class});

  std::vector<EntityRef> designated;
  bool static_reported = false;
  if (entities.kind == vhdl_ast::NameListOrAll::Kind::List) {
    std::vector<NodeId> designators(entities.names.begin(), entities.names.end());
    for (NodeId id : designators) {
      const auto* entity_designator = context.current().node(id).get_if<vhdl_ast::EntityDesignator>();
      if (entity_designator == nullptr) continue;
      Designator tag = entity_designator->tag;
      NodeId signature = entity_designator->signature;
      std::vector<EntityRef> candidates;
      for (EntityRef entity : context.regions().innermost().lookup(tag))
        if (entity.unit == context.unit_id()) candidates.push_back(entity);
      // A design unit's attributes are given in its own declarative part: an architecture's region is also
      // its entity's, a package body's its package's.
      for (EntityRef owner : context.regions().innermost().owners) {
        if (owner.unit != context.unit_id() || !is_unit_kind(context.kind(owner)) ||
            std::find(candidates.begin(), candidates.end(), owner) != candidates.end())
          continue;
        std::optional<Designator> name = context.node(owner).declared_name();
        if (name && same_designator(*name, tag)) candidates.push_back(owner);
      }
      std::vector<EntityRef> kept;
      for (EntityRef candidate : candidates)
        if (declarations::entity_class_matches(context, candidate, entity_class)) kept.push_back(candidate);
      if (kept.empty()) {
        VhdlDiagnosticKind kind = VhdlDiagnosticKind::WrongClass;
        vhdl_diagnostic::Payload payload = vhdl_diagnostic::WrongClass{entity_class};
        std::vector<EntityRef> of_entity;
        if (candidates.empty()) {
          Candidates visible = visible_declarations(context, tag);
          kind = visible.empty() ? VhdlDiagnosticKind::UndefinedName
                                 : VhdlDiagnosticKind::SpecificationNotAllowed;
          payload = vhdl_diagnostic::Name{owned_designator(tag)};
          of_entity = entity_items_of_architecture(context, visible, entity_class);
        }
        vhdl_diagnostic::Diagnostic diagnostic =
            context.make_diagnostic(context.node_span(id), kind, {}, std::move(payload));
        if (!of_entity.empty()) {
          vhdl_diagnostic::mark_relaxable(diagnostic, context.relaxed());
          if (context.relaxed()) {
            context.push_diagnostic(std::move(diagnostic));
            context.current().node_mut(id).get<vhdl_ast::EntityDesignator>().designated =
                stored_refs(context, of_entity);
            continue;
          }
        }
        EntityRef error = context.here(context.current().push_error(std::move(diagnostic)));
        context.current().node_mut(id).get<vhdl_ast::EntityDesignator>().designated =
            stored_refs(context, {error});
        continue;
      }
      kept = selected_by_signature(context, signature, kept);
      if (kept.empty()) {
        EntityRef error = context.report_error(context.node_span(id), VhdlDiagnosticKind::NoMatchingOverload);
        context.current().node_mut(id).get<vhdl_ast::EntityDesignator>().designated =
            stored_refs(context, {error});
        continue;
      }
      context.current().node_mut(id).get<vhdl_ast::EntityDesignator>().designated =
          stored_refs(context, kept);
      for (EntityRef entity : kept) {
        check_value_static(context, entity, attribute, expression, static_reported);
        record_value(context, entity, attribute, node, !late, designated);
      }
    }
  } else {
    std::vector<EntityRef> items;
    for (const RegionDeclaration& declaration : context.regions().innermost().declarations)
      if (declaration.entity.unit == context.unit_id()) items.push_back(declaration.entity);
    bool repetitions = entities.kind == vhdl_ast::NameListOrAll::Kind::All;
    for (EntityRef entity : items) {
      NodeKind kind = context.kind(entity);
      if (kind == NodeKind::InterfaceObjectDeclaration || kind == NodeKind::AliasDeclaration ||
          kind == NodeKind::ImplicitAlias ||
          !declarations::entity_class_matches(context, entity, entity_class))
        continue;
      check_value_static(context, entity, attribute, expression, static_reported);
      record_value(context, entity, attribute, node, repetitions, designated);
    }
  }
  context.current().node_mut(node).get<vhdl_ast::AttributeSpecification>().designated =
      stored_refs(context, designated);
}

EntityRef find_attribute_value(const Context& context, EntityRef entity, EntityRef attribute) {
  for (const vhdl_ast::AttributeValue& value : attribute_values(context.node(unalias(context, entity))))
    if (value.attribute == attribute) return value.specification;
  return EntityRef{};
}

namespace {

bool keeps_attribute_values(const Node& node) {
  bool keeps = false;
  node.visit([&](const auto& payload) {
    if constexpr (requires { payload.attributes; }) keeps = true;
  });
  return keeps;
}

// Whether the entity's node says surely that it lacks the attribute. Attributes compare by name, as the
// copies that package instances make of declarations and of attributes may meet the originals. A full
// constant declaration or a package body may complete a declaration given the attribute; a port named in
// an architecture may have been given it there under relaxed rules.
bool surely_lacks(const Context& context, EntityRef entity, const Designator& attribute) {
  const Node& node = context.node(entity);
  if (!keeps_attribute_values(node)) return false;
  for (const vhdl_ast::AttributeValue& value : attribute_values(node)) {
    std::optional<Designator> name = context.node(value.attribute).declared_name();
    if (!name || same_designator(*name, attribute)) return false;
  }
  switch (node.kind()) {
    case NodeKind::SubprogramBody: {
      EntityRef declaration = node.get<vhdl_ast::SubprogramBody>().reference;
      return !declaration.is_set() || declaration == entity || surely_lacks(context, declaration, attribute);
    }
    case NodeKind::ConstantDeclaration:
      return context.kind(EntityRef{entity.unit, ROOT}) != NodeKind::PackageBody;
    case NodeKind::PackageBody:
      return false;
    case NodeKind::InterfaceObjectDeclaration:
      return !context.relaxed() || entity.unit == context.unit_id();
    default:
      return true;
  }
}

}  // namespace

bool may_have_attribute(const Context& context, EntityRef entity, EntityRef attribute) {
  if (!entity.is_set() || !attribute.is_set() || context.kind(entity) == NodeKind::Error) return true;
  EntityRef aliased = unalias(context, entity);
  std::optional<Designator> name = context.node(attribute).declared_name();
  if (!name || !aliased.is_set() || context.kind(aliased) == NodeKind::Error) return true;
  return !surely_lacks(context, entity, *name) || !surely_lacks(context, aliased, *name);
}

namespace {

// The first attribute value of the entity whose attribute is named `attribute`.
std::optional<vhdl_ast::AttributeValue> attribute_value_named(const Context& context, EntityRef entity,
                                                              names::Identifier attribute) {
  for (const vhdl_ast::AttributeValue& value : attribute_values(context.node(unalias(context, entity)))) {
    std::optional<Designator> name = context.node(value.attribute).declared_name();
    if (name && name->kind == Designator::Kind::Identifier && name->identifier == attribute) return value;
  }
  return std::nullopt;
}

}  // namespace

EntityRef find_attribute_value_by_name(const Context& context, EntityRef entity,
                                       names::Identifier attribute) {
  std::optional<vhdl_ast::AttributeValue> value = attribute_value_named(context, entity, attribute);
  return value ? value->specification : EntityRef{};
}

EntityRef specified_attribute_named(const Context& context, EntityRef entity, names::Identifier attribute) {
  if (!entity.is_set() || context.kind(entity) == NodeKind::Error) return EntityRef{};
  std::optional<vhdl_ast::AttributeValue> value = attribute_value_named(context, entity, attribute);
  return value ? value->attribute : EntityRef{};
}

}  // namespace vhdl_analyzer::specifications
