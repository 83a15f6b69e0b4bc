#include "vhdl/analyzer/configurations/binding_indication.h"

#include <algorithm>
#include <vector>

#include "vhdl/analyzer/associations/generic_actuals.h"
#include "vhdl/analyzer/configurations/queries.h"
#include "vhdl/analyzer/name_binding.h"
#include "vhdl/analyzer/resolve/maps.h"
#include "vhdl/analyzer/statements.h"
#include "vhdl/analyzer/staticness/levels.h"
#include "vhdl/analyzer/type_queries.h"
#include "vhdl/analyzer/visibility.h"

namespace vhdl_analyzer::configurations {

namespace {

using vhdl_ast::Mode;
using vhdl_ast::ObjectClass;

struct InterfaceLists {
  std::vector<EntityRef> generics;
  std::vector<EntityRef> ports;
};

std::optional<InterfaceLists> interface_lists(const Context& context, EntityRef construct) {
  InterfaceLists out;
  const Node& node = context.node(construct);
  auto copy = [&](std::vector<EntityRef>& into, const vhdl_ast::NodeList& list) {
    for (NodeId id : list) into.push_back(EntityRef{construct.unit, id});
  };
  if (const auto* entity = node.get_if<vhdl_ast::EntityDeclaration>()) {
    copy(out.generics, entity->generics);
    copy(out.ports, entity->ports);
  } else if (const auto* component = node.get_if<vhdl_ast::ComponentDeclaration>()) {
    copy(out.generics, component->generics);
    copy(out.ports, component->ports);
  } else {
    return std::nullopt;
  }
  return out;
}

// The target of a name of any loaded unit, with the unit of the target loaded.
EntityRef loaded_target(Context& context, EntityRef name) {
  EntityRef target = name_target(context, name);
  if (target.is_set()) context.ensure_loaded(target.unit);
  return target;
}

// The entity a configuration declaration configures: the target of its entity name, else itself.
BoundEntity configuration_entity(Context& context, EntityRef configuration) {
  const auto* declaration = context.node(configuration).get_if<vhdl_ast::ConfigurationDeclaration>();
  if (declaration == nullptr) return {BoundEntity::State::Entity, configuration};
  EntityRef entity = loaded_target(context, EntityRef{configuration.unit, declaration->entity_name});
  if (!entity.is_set()) return {BoundEntity::State::Entity, configuration};
  if (is_error(context, entity)) return {BoundEntity::State::Erroneous, entity};
  return {BoundEntity::State::Entity, entity};
}

BoundEntity entity_aspect(Context& context, NodeId aspect, const vhdl_ast::BindingIndication& binding,
                          source::file::Span span) {
  const Node& node = context.current().node(aspect);
  if (node.kind() == NodeKind::EntityAspectOpen) {
    if (!binding.generic_map.empty() || !binding.port_map.empty())
      context.push_diagnostic(context.make_diagnostic(span, VhdlDiagnosticKind::InvalidBindingIndication));
    return {};
  }
  if (const auto* configuration = node.get_if<vhdl_ast::EntityAspectConfiguration>()) {
    NodeId name = configuration->configuration_name;
    EntityRef meaning = name_meaning(context, name);
    if (meaning.is_set() && context.kind(meaning) == NodeKind::ConfigurationDeclaration)
      return configuration_entity(context, meaning);
    return {BoundEntity::State::Erroneous,
            bind_wrong_class(context, name, meaning, vhdl_ast::EntityClass::Configuration)};
  }
  if (const auto* entity = node.get_if<vhdl_ast::EntityAspectEntity>()) {
    NodeId name = entity->entity_name;
    EntityRef meaning = name_meaning(context, name);
    if (meaning.is_set() && context.kind(meaning) == NodeKind::EntityDeclaration)
      return {BoundEntity::State::Entity, meaning};
    return {BoundEntity::State::Erroneous,
            bind_wrong_class(context, name, meaning, vhdl_ast::EntityClass::Entity)};
  }
  return {};
}

Mode effective_mode(const vhdl_ast::InterfaceObjectDeclaration& object) {
  return object.mode == Mode::Unspecified ? Mode::In : object.mode;
}

bool compatible_types(const Context& context, EntityRef local, EntityRef formal) {
  EntityRef a = parameter_base_type(context, local);
  EntityRef b = parameter_base_type(context, formal);
  if (!a.is_set() || !b.is_set() || a == b) return true;
  for (EntityRef type : {a, b}) {
    DefinitionCode code = base_type_definition(context, type).code;
    if (code == DefinitionCode::Generic || code == DefinitionCode::NotAType) return true;
  }
  return false;
}

bool fits(const Context& context, EntityRef local, EntityRef formal, bool ports) {
  const Node& l = context.node(local);
  const Node& f = context.node(formal);
  if (l.kind() != f.kind()) return false;
  const auto* local_object = l.get_if<vhdl_ast::InterfaceObjectDeclaration>();
  if (local_object == nullptr) return true;
  const auto& formal_object = f.get<vhdl_ast::InterfaceObjectDeclaration>();
  if (effective_mode(*local_object) != effective_mode(formal_object)) return false;
  if (!compatible_types(context, local, formal)) return false;
  ObjectClass fallback = ports ? ObjectClass::Signal : ObjectClass::Constant;
  ObjectClass local_class =
      local_object->object_class == ObjectClass::Unspecified ? fallback : local_object->object_class;
  ObjectClass formal_class =
      formal_object.object_class == ObjectClass::Unspecified ? fallback : formal_object.object_class;
  return effective_mode(*local_object) != Mode::In ||
         (local_class == ObjectClass::File) == (formal_class == ObjectClass::File);
}

void check_default_list(Context& context, std::span<const EntityRef> locals,
                        std::span<const EntityRef> formals, bool ports, std::vector<Designator>& unmatched) {
  if (formals.empty()) return;
  for (EntityRef local : locals) {
    std::optional<Designator> name = context.node(local).declared_name();
    if (!name) continue;
    bool found = false;
    for (EntityRef formal : formals) {
      std::optional<Designator> formal_name = context.node(formal).declared_name();
      if (formal_name && same_designator(*name, *formal_name) && fits(context, local, formal, ports)) {
        found = true;
        break;
      }
    }
    if (!found) unmatched.push_back(*name);
  }
}

// Without a generic map, the generic subprograms of the entity that no local generic names take their
// `is <>` defaults where the binding stands: the subprogram whose profile fits, or, when the profile
// depends on generic types, every subprogram visible under the generic's designator, among which
// elaboration chooses.
void take_box_defaults(Context& context, NodeId binding, std::span<const EntityRef> formals,
                       EntityRef component, std::vector<resolve::maps::MapRecord>& records) {
  std::optional<InterfaceLists> locals = interface_lists(context, component);
  if (!locals) return;
  for (EntityRef formal : formals) {
    if (context.kind(formal) != NodeKind::InterfaceSubprogramDeclaration) continue;
    std::optional<Designator> name = context.node(formal).declared_name();
    bool named_locally = std::any_of(locals->generics.begin(), locals->generics.end(), [&](EntityRef local) {
      std::optional<Designator> local_name = context.node(local).declared_name();
      return name && local_name && same_designator(*name, *local_name);
    });
    if (!name || named_locally) continue;
    std::vector<EntityRef> candidates = associations::box_default_candidates(context, formal, records);
    if (candidates.size() == 1 && associations::breaks_purity(context, formal, candidates[0]))
      context.push_diagnostic(
          context.make_diagnostic(context.node_span(binding), VhdlDiagnosticKind::SideEffect));
    for (EntityRef candidate : candidates)
      records.push_back(
          resolve::maps::MapRecord{formal, resolve::maps::MapRecord::Kind::Subprogram, candidate});
  }
}

// Records the formal of an association element whose design entity is in error.
void set_association_formal(Context& context, NodeId element, EntityRef formal) {
  if (auto* association = context.current().node_mut(element).get_if<vhdl_ast::AssociationElement>())
    association->reference = formal;
}

// The name at the root of a name's indexes, slices and element selections.
NodeId root_name(Context& context, NodeId name) {
  for (int step = 0; step < 64 && name.is_some(); ++step) {
    const Node& node = context.current().node(name);
    if (const auto* apply = node.get_if<vhdl_ast::ApplyArguments>()) {
      name = apply->prefix;
    } else if (const auto* slicing = node.get_if<vhdl_ast::Slicing>()) {
      name = slicing->prefix;
    } else if (const auto* selected = node.get_if<vhdl_ast::SelectedName>();
               selected != nullptr && context.kind(selected->target) == NodeKind::ElementDeclaration) {
      name = selected->prefix;
    } else {
      break;
    }
  }
  return name;
}

// A port actual that names a part of one of the component's ports must be a static name: `not-static`
// at the actual otherwise, once per span. Conversions are left alone.
void check_static_port_actuals(Context& context, std::span<const NodeId> port_map, EntityRef component) {
  std::optional<InterfaceLists> locals = interface_lists(context, component);
  if (!locals) return;
  for (NodeId element : port_map) {
    const auto* association = context.current().node(element).get_if<vhdl_ast::AssociationElement>();
    if (association == nullptr || !association->actual.is_some()) continue;
    NodeId actual = association->actual;
    NodeId root = root_name(context, actual);
    EntityRef port = root.is_some() ? name_target(context, context.here(root)) : EntityRef{};
    if (!port.is_set() ||
        std::find(locals->ports.begin(), locals->ports.end(), port) == locals->ports.end() ||
        staticness::prefix_chain_level_at_least(context, actual, staticness::GLOBALLY_STATIC))
      continue;
    source::file::Span span = context.node_span(actual);
    const auto& diagnostics = context.current().diagnostics();
    bool reported = std::any_of(diagnostics.begin(), diagnostics.end(), [&](const auto& diagnostic) {
      return diagnostic.kind == VhdlDiagnosticKind::NotStatic && diagnostic.span.start == span.start &&
             diagnostic.span.end == span.end;
    });
    if (!reported) context.push_diagnostic(context.make_diagnostic(span, VhdlDiagnosticKind::NotStatic));
  }
}

}  // namespace

bool operator==(const BindingTarget& a, const BindingTarget& b) {
  if (a.kind != b.kind) return false;
  switch (a.kind) {
    case BindingTarget::Kind::Entity:
    case BindingTarget::Kind::Configuration:
      return a.ref == b.ref;
    case BindingTarget::Kind::EntityArchitecture:
    case BindingTarget::Kind::EntityExtendedArchitecture:
      return a.ref == b.ref && a.architecture == b.architecture;
    default:
      return true;
  }
}

EntityRef binding_entity(Context& context, const BindingTarget& target) {
  switch (target.kind) {
    case BindingTarget::Kind::EntityArchitecture:
    case BindingTarget::Kind::EntityExtendedArchitecture:
    case BindingTarget::Kind::Entity:
      return target.ref;
    case BindingTarget::Kind::Configuration: {
      BoundEntity bound = configuration_entity(context, target.ref);
      return bound.state == BoundEntity::State::Entity && bound.entity != target.ref ? bound.entity
                                                                                     : EntityRef{};
    }
    default:
      return EntityRef{};
  }
}

std::vector<EntityRef> default_binding_box_candidates(Context& context, NodeId instance, EntityRef component,
                                                      std::span<const resolve::maps::MapRecord> records) {
  EntityRef entity = default_binding(context, component, Dependency::Unrecorded);
  const auto* declaration =
      entity.is_set() ? context.node(entity).get_if<vhdl_ast::EntityDeclaration>() : nullptr;
  // Only generic subprograms take defaults.
  if (declaration == nullptr ||
      std::none_of(declaration->generics.begin(), declaration->generics.end(), [&](NodeId id) {
        return context.kind(EntityRef{entity.unit, id}) == NodeKind::InterfaceSubprogramDeclaration;
      }))
    return {};
  std::optional<InterfaceLists> formals = interface_lists(context, entity);
  std::vector<resolve::maps::MapRecord> taken(records.begin(), records.end());
  take_box_defaults(context, instance, formals->generics, component, taken);
  std::vector<EntityRef> candidates;
  for (std::size_t i = records.size(); i < taken.size(); ++i) candidates.push_back(taken[i].actual);
  return candidates;
}

BoundEntity binding_indication(Context& context, NodeId binding, bool component_erroneous,
                               EntityRef component, BoundEntity& primary, bool incremental) {
  const Node& node = context.current().node(binding);
  if (node.kind() == NodeKind::Error) return {};
  if (node.kind() != NodeKind::BindingIndication)
    util::fatal("a binding indication node is a BindingIndication");
  const auto& indication = node.get<vhdl_ast::BindingIndication>();
  std::vector<NodeId> generic_map(indication.generic_map.begin(), indication.generic_map.end());
  std::vector<NodeId> port_map(indication.port_map.begin(), indication.port_map.end());
  BoundEntity result;
  if (indication.entity_aspect.is_some())
    result = entity_aspect(context, indication.entity_aspect, indication, context.node_span(binding));
  if (result.state != BoundEntity::State::None) primary = result;

  bool chose_primary = primary.state != BoundEntity::State::None;
  EntityRef chosen = chose_primary ? primary.entity : component;
  bool erroneous = chose_primary ? primary.state == BoundEntity::State::Erroneous : component_erroneous;
  if (!erroneous && !interface_lists(context, chosen)) erroneous = true;

  std::optional<InterfaceLists> formals = erroneous ? std::nullopt : interface_lists(context, chosen);
  if (!formals) {
    for (NodeId element : generic_map) set_association_formal(context, element, chosen);
    for (NodeId element : port_map) set_association_formal(context, element, chosen);
    return result;
  }
  context.regions().push({});
  if (!component_erroneous) visibility::import_members(context, component);
  std::vector<resolve::maps::MapRecord> records = resolve::maps::resolve_map(
      context, binding, generic_map, formals->generics, resolve::maps::MapKind::BindingGeneric);
  resolve::maps::resolve_map(context, binding, port_map, formals->ports, resolve::maps::MapKind::BindingPort,
                             records);
  context.regions().discard();
  // The defaults of the entity's generic subprograms are chosen here, where the binding is made.
  if (chose_primary && generic_map.empty() && !component_erroneous)
    take_box_defaults(context, binding, formals->generics, component, records);
  if (chose_primary) resolve::maps::keep_subprogram_actuals(context, binding, records);
  if (component_erroneous) return result;
  check_static_port_actuals(context, port_map, component);

  if (result.state == BoundEntity::State::Entity && !incremental &&
      context.kind(result.entity) == NodeKind::EntityDeclaration) {
    std::optional<InterfaceLists> locals = interface_lists(context, component);
    std::optional<InterfaceLists> entity_lists = interface_lists(context, result.entity);
    std::vector<Designator> unmatched;
    if (locals && entity_lists) {
      if (generic_map.empty())
        check_default_list(context, locals->generics, entity_lists->generics, false, unmatched);
      if (port_map.empty()) check_default_list(context, locals->ports, entity_lists->ports, true, unmatched);
    }
    for (const Designator& name : unmatched)
      context.push_diagnostic(context.make_diagnostic(context.node_span(binding),
                                                      VhdlDiagnosticKind::InvalidDefaultAssociation, {},
                                                      vhdl_diagnostic::Name{owned_designator(name)}));
  }
  return result;
}

BindingTarget binding_target(Context& context, EntityRef binding) {
  const auto* indication = context.node(binding).get_if<vhdl_ast::BindingIndication>();
  if (indication == nullptr) return {};
  if (!indication->entity_aspect.is_some()) return {BindingTarget::Kind::NoEntityAspect, {}, {}};
  const Node& aspect = context.node(EntityRef{binding.unit, indication->entity_aspect});
  if (aspect.kind() == NodeKind::EntityAspectOpen) return {BindingTarget::Kind::Open, {}, {}};
  if (const auto* configuration = aspect.get_if<vhdl_ast::EntityAspectConfiguration>()) {
    EntityRef target = loaded_target(context, EntityRef{binding.unit, configuration->configuration_name});
    if (target.is_set() && context.kind(target) == NodeKind::ConfigurationDeclaration)
      return {BindingTarget::Kind::Configuration, {}, target};
    return {};
  }
  if (const auto* entity = aspect.get_if<vhdl_ast::EntityAspectEntity>()) {
    EntityRef target = loaded_target(context, EntityRef{binding.unit, entity->entity_name});
    if (!target.is_set() || context.kind(target) != NodeKind::EntityDeclaration) return {};
    if (entity->architecture.empty()) return {BindingTarget::Kind::Entity, {}, target};
    return {entity->architecture.is_extended() ? BindingTarget::Kind::EntityExtendedArchitecture
                                               : BindingTarget::Kind::EntityArchitecture,
            entity->architecture, target};
  }
  return {};
}

void verification_unit_names(Context& context, std::span<const NodeId> names) {
  std::vector<NodeId> copy(names.begin(), names.end());
  for (NodeId name : copy) resolve_names(context, name);
}

}  // namespace vhdl_analyzer::configurations
