// The binding of component instances.
#include "elaboration/binding.h"

#include <algorithm>
#include <optional>
#include <variant>
#include <vector>

#include "elaboration/architectures.h"
#include "elaboration/configurations.h"
#include "elaboration/external_names.h"
#include "elaboration/generic_maps.h"
#include "elaboration/generic_substitutions.h"
#include "elaboration/instances.h"
#include "elaboration/port_conversion_functions.h"
#include "elaboration/port_leaves.h"
#include "elaboration/ports.h"
#include "elaboration/user_errors.h"
#include "elaboration/warnings.h"
#include "lowering/environment/generic_substitution.h"
#include "lowering/environment/identifier_text.h"
#include "lowering/environment/names.h"
#include "lowering/expressions/driver_walks.h"
#include "lowering/layouts/type_environment.h"
#include "lowering/values/scalar_subtypes.h"
#include "runtime/module/run_errors.h"
#include "session/library_session.h"
#include "vhdl/analyzer/staticness/levels.h"
#include "vhdl/ast/design_unit.h"
#include "vhdl/ast/node.h"
#include "vhdl/ast/traversal.h"

namespace elaboration {

namespace {

using vhdl_ast::NodeKind;

// Context declarations that reference others are followed this deep.
constexpr int CONTEXT_DEPTH = 16;

// What a component instance is bound to: nothing, `open`, or an entity with its architecture, with the
// binding indication whose maps apply (none for the default binding).
struct Binding {
  enum class Kind : std::uint8_t { Unbound, Open, Entity };
  Kind kind = Kind::Unbound;
  EntityRef entity;
  EntityRef architecture;
  EntityRef indication;
  EntityRef block_configuration;  // of the bound architecture
  // The binding indication of a component configuration that adds actuals to the binding of a `for ... use`
  // clause in the architecture: its generic actuals replace those of `indication`, its port actuals fill
  // the ports that `indication` leaves open.
  EntityRef incremental;
};

// The entity of that name in the library, or none: a package or configuration of the name is no entity.
EntityRef entity_in_library(Environment& environment, LibraryId library, names::Identifier name) {
  ast_core::UnitId unit =
      environment.store.session().library(library).index.find(session::DesignUnitName::primary(name));
  if (!unit.is_some()) return {};
  const vhdl_ast::DesignUnit* design_unit = environment.store.unit(unit);
  if (design_unit == nullptr) return {};
  EntityRef root{unit, design_unit->root()};
  const vhdl_ast::Node* node = environment.store.vhdl_node(root);
  return node != nullptr && node->kind() == NodeKind::EntityDeclaration ? root : EntityRef{};
}

// The entity of that name that a use clause makes visible: `lib.all` names the library's primary unit,
// `lib.name` the entity it denotes.
EntityRef entity_from_use_clause(Environment& environment, EntityRef clause, names::Identifier name) {
  environment::NodeStore& store = environment.store;
  const auto& use = store.vhdl_node(clause)->get<vhdl_ast::UseClause>();
  for (ast_core::NodeId id : use.names) {
    EntityRef used{clause.unit, id};
    const vhdl_ast::Node* node = store.vhdl_node(used);
    const auto* selected = node != nullptr ? node->get_if<vhdl_ast::SelectedName>() : nullptr;
    if (selected == nullptr) continue;
    if (selected->suffix_all) {
      const vhdl_ast::Node* prefix =
          store.vhdl_node(environment::try_name_target(store, EntityRef{clause.unit, selected->prefix}));
      const auto* library = prefix != nullptr ? prefix->get_if<vhdl_ast::LibraryReference>() : nullptr;
      if (library == nullptr || !library->library.is_some()) continue;
      if (EntityRef found = entity_in_library(environment, library->library, name); found.is_set())
        return found;
      continue;
    }
    if (selected->suffix.kind != vhdl_ast::Designator::Kind::Identifier ||
        !(selected->suffix.identifier == name))
      continue;
    EntityRef target = environment::try_name_target(store, used);
    const vhdl_ast::Node* denoted = store.vhdl_node(target);
    if (denoted != nullptr && denoted->kind() == NodeKind::EntityDeclaration) return target;
  }
  return {};
}

EntityRef entity_from_context_items(Environment& environment, ast_core::UnitId unit,
                                    const vhdl_ast::NodeList& items, names::Identifier name, int depth) {
  environment::NodeStore& store = environment.store;
  for (ast_core::NodeId id : items) {
    EntityRef item{unit, id};
    const vhdl_ast::Node* node = store.vhdl_node(item);
    if (node == nullptr) continue;
    if (node->kind() == NodeKind::UseClause) {
      if (EntityRef found = entity_from_use_clause(environment, item, name); found.is_set()) return found;
    } else if (const auto* reference = node->get_if<vhdl_ast::ContextReference>()) {
      if (depth + 1 >= CONTEXT_DEPTH) continue;
      for (ast_core::NodeId reference_name : reference->names) {
        EntityRef target = environment::try_name_target(store, EntityRef{unit, reference_name});
        const vhdl_ast::Node* denoted = store.vhdl_node(target);
        const auto* context = denoted != nullptr ? denoted->get_if<vhdl_ast::ContextDeclaration>() : nullptr;
        if (context == nullptr) continue;
        if (EntityRef found =
                entity_from_context_items(environment, target.unit, context->items, name, depth + 1);
            found.is_set())
          return found;
      }
    }
  }
  return {};
}

const vhdl_ast::NodeList* region_declarations(const vhdl_ast::Node& region) {
  if (const auto* entity = region.get_if<vhdl_ast::EntityDeclaration>()) return &entity->declarations;
  if (const auto* architecture = region.get_if<vhdl_ast::ArchitectureBody>())
    return &architecture->declarations;
  if (const auto* block = region.get_if<vhdl_ast::BlockStatement>()) return &block->declarations;
  if (const auto* body = region.get_if<vhdl_ast::GenerateStatementBody>()) return &body->declarations;
  return nullptr;
}

const vhdl_ast::NodeList* context_items(const vhdl_ast::Node& unit) {
  if (const auto* entity = unit.get_if<vhdl_ast::EntityDeclaration>()) return &entity->context_items;
  if (const auto* architecture = unit.get_if<vhdl_ast::ArchitectureBody>())
    return &architecture->context_items;
  return nullptr;
}

// The use clauses among a region's declarations, in order, listed the first time they are asked for.
const std::vector<EntityRef>& region_use_clauses(Environment& environment, EntityRef region) {
  auto found = environment.region_use_clauses.find(region);
  if (found != environment.region_use_clauses.end()) return found->second;
  std::vector<EntityRef> clauses;
  environment::NodeStore& store = environment.store;
  const vhdl_ast::Node* node = store.vhdl_node(region);
  if (const vhdl_ast::NodeList* declarations = node != nullptr ? region_declarations(*node) : nullptr)
    for (ast_core::NodeId id : *declarations) {
      EntityRef item{region.unit, id};
      const vhdl_ast::Node* declaration = store.vhdl_node(item);
      if (declaration != nullptr && declaration->kind() == NodeKind::UseClause) clauses.push_back(item);
    }
  return environment.region_use_clauses.try_emplace(region, std::move(clauses)).first->second;
}

// The entity that binds a component by default: the entity of the component's simple name that a use clause
// of the enclosing regions makes visible, innermost first; else one made visible by a context clause; else
// the one in the library of the component's design unit.
util::Result<EntityRef, ElaborationError> default_entity(Environment& environment, const BlockScope& scope,
                                                         EntityRef component, names::Identifier name) {
  environment::NodeStore& store = environment.store;
  for (EntityRef region : scope.regions)
    for (EntityRef clause : region_use_clauses(environment, region))
      if (EntityRef found = entity_from_use_clause(environment, clause, name); found.is_set()) return found;
  for (EntityRef unit : scope.context_units) {
    const vhdl_ast::Node* node = store.vhdl_node(unit);
    const vhdl_ast::NodeList* items = node != nullptr ? context_items(*node) : nullptr;
    if (items == nullptr) continue;
    if (EntityRef found = entity_from_context_items(environment, unit.unit, *items, name, 0); found.is_set())
      return found;
  }
  if (store.unit(component.unit) == nullptr)
    return util::Err{internal_error("a component has no design unit")};
  return entity_in_library(environment, store.session().unit(component.unit).library, name);
}

// The component specification of a configuration specification, or none for another declaration.
std::optional<ast_core::NodeId> configuration_specification_of(const vhdl_ast::Node& item) {
  const auto* configuration = item.get_if<vhdl_ast::ConfigurationSpecification>();
  return configuration != nullptr ? std::optional(configuration->component_specification) : std::nullopt;
}

// The component specification of a component configuration, or none for another item.
std::optional<ast_core::NodeId> component_configuration_of(const vhdl_ast::Node& item) {
  const auto* configuration = item.get_if<vhdl_ast::ComponentConfiguration>();
  return configuration != nullptr ? std::optional(configuration->component_specification) : std::nullopt;
}

// The index of the component specifications among the items of `owner`, built the first time it is asked.
const SpecificationIndex& specification_index(Environment& environment, EntityRef owner,
                                              const vhdl_ast::NodeList& items,
                                              SpecificationIndex::SpecificationOf specification_of) {
  auto found = environment.specification_indexes.find(owner);
  if (found == environment.specification_indexes.end())
    found = environment.specification_indexes
                .try_emplace(owner, environment.store, owner.unit, items, specification_of)
                .first;
  return found->second;
}

// The component configuration among the items of the block configuration that names the instance, or none.
EntityRef component_configuration(Environment& environment, EntityRef block_configuration,
                                  EntityRef component, names::Identifier label) {
  const vhdl_ast::Node* node = environment.store.vhdl_node(block_configuration);
  const auto* block = node != nullptr ? node->get_if<vhdl_ast::BlockConfiguration>() : nullptr;
  if (block == nullptr) return {};
  return specification_index(environment, block_configuration, block->items, component_configuration_of)
      .find(component, label);
}

// The configuration specification of the innermost enclosing region that names the instance, or none.
EntityRef configuration_specification(Environment& environment, const BlockScope& scope, EntityRef component,
                                      names::Identifier label) {
  if (scope.regions.empty()) return {};
  EntityRef region = scope.regions.front();
  const vhdl_ast::Node* node = environment.store.vhdl_node(region);
  const vhdl_ast::NodeList* declarations = node != nullptr ? region_declarations(*node) : nullptr;
  if (declarations == nullptr) return {};
  return specification_index(environment, region, *declarations, configuration_specification_of)
      .find(component, label);
}

// The architecture that a block configuration names, or none.
EntityRef configured_architecture(environment::NodeStore& store, EntityRef block_configuration) {
  const vhdl_ast::Node* node = store.vhdl_node(block_configuration);
  const auto* block = node != nullptr ? node->get_if<vhdl_ast::BlockConfiguration>() : nullptr;
  if (block == nullptr) return {};
  EntityRef named =
      environment::try_name_target(store, EntityRef{block_configuration.unit, block->block_specification});
  const vhdl_ast::Node* architecture = store.vhdl_node(named);
  return architecture != nullptr && architecture->kind() == NodeKind::ArchitectureBody ? named : EntityRef{};
}

// The binding that an entity aspect gives; `block_configuration` configures the bound architecture.
util::Result<Binding, ElaborationError> entity_aspect(Environment& environment, EntityRef aspect,
                                                      EntityRef indication, EntityRef block_configuration) {
  environment::NodeStore& store = environment.store;
  const vhdl_ast::Node* node = store.vhdl_node(aspect);
  if (node == nullptr)
    return util::Err{internal_error(environment::node_reference_text(aspect) + " does not resolve")};
  if (node->kind() == NodeKind::EntityAspectOpen) return Binding{Binding::Kind::Open, {}, {}, indication, {}};
  if (const auto* entity = node->get_if<vhdl_ast::EntityAspectEntity>()) {
    EntityRef denoted = environment::try_name_target(store, EntityRef{aspect.unit, entity->entity_name});
    EntityRef architecture =
        entity->architecture.empty() ? configured_architecture(store, block_configuration) : EntityRef{};
    if (!architecture.is_set()) {
      auto found = entity_architecture(environment, denoted, entity->architecture);
      if (!found) return util::Err{std::move(found).error()};
      architecture = *found;
    }
    return Binding{Binding::Kind::Entity, denoted, architecture, indication, block_configuration};
  }
  if (const auto* configuration = node->get_if<vhdl_ast::EntityAspectConfiguration>()) {
    EntityRef denoted =
        environment::try_name_target(store, EntityRef{aspect.unit, configuration->configuration_name});
    if (!denoted.is_set())
      return util::Err{internal_error("an entity aspect does not denote a configuration")};
    auto configured = configuration_unit(store, denoted);
    if (!configured) return util::Err{std::move(configured).error()};
    return Binding{Binding::Kind::Entity, configured->entity, configured->architecture, indication,
                   block_configuration.is_set() ? block_configuration : configured->block_configuration};
  }
  return util::Err{internal_error(std::string(vhdl_ast::kind_name(node->kind())) + " is no entity aspect")};
}

// The binding indication of a configuration specification or component configuration, and its entity
// aspect; none for a node without them.
std::pair<EntityRef, EntityRef> indication_and_aspect(environment::NodeStore& store, ast_core::UnitId unit,
                                                      ast_core::NodeId indication) {
  const vhdl_ast::Node* node = store.vhdl_node(EntityRef{unit, indication});
  const auto* binding = node != nullptr ? node->get_if<vhdl_ast::BindingIndication>() : nullptr;
  if (binding == nullptr) return {};
  return {EntityRef{unit, indication},
          binding->entity_aspect.is_some() ? EntityRef{unit, binding->entity_aspect} : EntityRef{}};
}

bool has_maps(environment::NodeStore& store, EntityRef indication) {
  if (!indication.is_set()) return false;
  const auto& binding = store.vhdl_node(indication)->get<vhdl_ast::BindingIndication>();
  return !binding.generic_map.empty() || !binding.port_map.empty();
}

// The binding of a component instance: a configuration specification of the enclosing region, then the
// component configuration of the block configuration in force, then the default binding. The component
// configuration's nested block configuration configures the bound architecture.
util::Result<Binding, ElaborationError> find_binding(Environment& environment, const BlockScope& scope,
                                                     EntityRef component, names::Identifier component_name,
                                                     names::Identifier label) {
  environment::NodeStore& store = environment.store;
  std::pair<EntityRef, EntityRef> configured;
  EntityRef nested;
  if (EntityRef found = component_configuration(environment, scope.block_configuration, component, label);
      found.is_set()) {
    const auto& configuration = store.vhdl_node(found)->get<vhdl_ast::ComponentConfiguration>();
    configured = indication_and_aspect(store, found.unit, configuration.binding_indication);
    if (configuration.block_configuration.is_some())
      nested = EntityRef{found.unit, configuration.block_configuration};
  }
  if (EntityRef specification = configuration_specification(environment, scope, component, label);
      specification.is_set()) {
    const auto& configuration = store.vhdl_node(specification)->get<vhdl_ast::ConfigurationSpecification>();
    auto [indication, aspect] =
        indication_and_aspect(store, specification.unit, configuration.binding_indication);
    if (aspect.is_set()) {
      auto bound = entity_aspect(environment, aspect, indication, nested);
      if (!bound) return bound;
      if (configured.second.is_set()) {
        // An instance that its own architecture already binds may be configured again only with the same
        // design entity.
        auto again = entity_aspect(environment, configured.second, configured.first, nested);
        if (!again) return again;
        if (again->kind == Binding::Kind::Entity && bound->kind == Binding::Kind::Entity &&
            (again->entity != bound->entity || again->architecture != bound->architecture))
          return util::Err{ElaborationError{runtime::module::LocatedError{
              "",
              "component instance \"" + environment::identifier_text(label) +
                  "\" is bound by a configuration specification and again, to another design entity, by a "
                  "component configuration",
              ""}}};
      }
      if (has_maps(store, configured.first)) bound->incremental = configured.first;
      return bound;
    }
  }
  if (configured.second.is_set())
    return entity_aspect(environment, configured.second, configured.first, nested);
  auto entity = default_entity(environment, scope, component, component_name);
  if (!entity) return util::Err{std::move(entity).error()};
  if (!entity->is_set()) return Binding{};
  EntityRef architecture = configured_architecture(store, nested);
  if (!architecture.is_set()) {
    auto found = entity_architecture(environment, *entity, names::Identifier{});
    if (!found) return util::Err{std::move(found).error()};
    architecture = *found;
  }
  return Binding{Binding::Kind::Entity, *entity, architecture, configured.first, nested};
}

// The name of an interface declaration, or none for other nodes.
std::optional<names::Identifier> interface_name(Environment& environment, EntityRef declaration) {
  const vhdl_ast::Node* node = environment.store.vhdl_node(declaration);
  const auto* interface = node != nullptr ? node->get_if<vhdl_ast::InterfaceObjectDeclaration>() : nullptr;
  if (interface == nullptr || interface->name.kind != vhdl_ast::Designator::Kind::Identifier)
    return std::nullopt;
  return interface->name.identifier;
}

// Whether a local generic or port and the entity's formal that a default binding associates it with are
// objects of different types. Generic types that have no actual here are taken to match.
bool mismatched_types(environment::NodeStore& store, EntityRef local, EntityRef formal) {
  auto base = [&](EntityRef declaration) -> EntityRef {
    const vhdl_ast::Node* node = store.vhdl_node(declaration);
    const auto* object = node != nullptr ? node->get_if<vhdl_ast::InterfaceObjectDeclaration>() : nullptr;
    if (object == nullptr || !object->subtype.is_some()) return {};
    EntityRef type = lowering::layouts::base_type_of(store, EntityRef{declaration.unit, object->subtype});
    if (!type.is_set() || store.vhdl_node(type)->kind() == NodeKind::InterfaceTypeDeclaration) return {};
    return type;
  };
  EntityRef a = base(local);
  EntityRef b = base(formal);
  return a.is_set() && b.is_set() && a != b;
}

// Whether an entity port that may drive its actual is bound to a local port of mode in, which no port
// may drive.
bool drives_local_in_port(environment::NodeStore& store, EntityRef local, EntityRef formal) {
  const auto* local_port = store.vhdl_node(local)->get_if<vhdl_ast::InterfaceObjectDeclaration>();
  const auto* formal_port = store.vhdl_node(formal)->get_if<vhdl_ast::InterfaceObjectDeclaration>();
  if (local_port == nullptr || formal_port == nullptr) return false;
  bool local_in = local_port->mode == vhdl_ast::Mode::In || local_port->mode == vhdl_ast::Mode::Unspecified;
  bool formal_drives = formal_port->mode == vhdl_ast::Mode::Out ||
                       formal_port->mode == vhdl_ast::Mode::Inout ||
                       formal_port->mode == vhdl_ast::Mode::Buffer;
  return local_in && formal_drives;
}

// Whether a name in the expression denotes one of the ports.
bool names_port(environment::NodeStore& store, EntityRef expression, const std::vector<PortActual>& ports,
                int depth = 0) {
  const vhdl_ast::Node* node = store.vhdl_node(expression);
  if (node == nullptr || depth > 256) return false;
  EntityRef target = environment::try_name_target(store, expression);
  for (const PortActual& port : ports)
    if (target.is_set() && port.formal == target) return true;
  bool found = false;
  vhdl_ast::visit_children(*node, [&](ast_core::NodeId child) {
    if (!found && child.is_some())
      found = names_port(store, EntityRef{expression.unit, child}, ports, depth + 1);
  });
  return found;
}

// Adds the ports of the component that the expression reads: a scalar in port associated as a whole with
// the simple name of a signal stands for that signal, any other one needs a signal of its own (an empty
// second of the pair); false when the expression nests too deep.
bool add_local_signal_reads(Environment& environment, EntityRef expression,
                            const std::vector<PortActual>& locals,
                            std::vector<std::pair<EntityRef, EntityRef>>& reads, int depth) {
  environment::NodeStore& store = environment.store;
  const vhdl_ast::Node* node = store.vhdl_node(expression);
  if (node == nullptr) return true;
  if (depth > 256) return false;
  EntityRef target = environment::try_name_target(store, expression);
  auto local = std::find_if(locals.begin(), locals.end(),
                            [&](const PortActual& port) { return target.is_set() && port.formal == target; });
  if (local == locals.end()) {
    bool readable = true;
    vhdl_ast::visit_children(*node, [&](ast_core::NodeId child) {
      if (readable && child.is_some())
        readable =
            add_local_signal_reads(environment, EntityRef{expression.unit, child}, locals, reads, depth + 1);
    });
    return readable;
  }
  const auto& port = store.vhdl_node(local->formal)->get<vhdl_ast::InterfaceObjectDeclaration>();
  bool in = port.mode == vhdl_ast::Mode::In || port.mode == vhdl_ast::Mode::Unspecified;
  const vhdl_ast::Node* actual = local->actual.is_set() ? store.vhdl_node(local->actual) : nullptr;
  EntityRef signal = actual != nullptr && actual->kind() == NodeKind::SimpleName
                         ? environment::try_name_target(store, local->actual)
                         : EntityRef{};
  bool scalar = lowering::values::static_scalar_subtype(
                    environment.lowering, lowering::values::object_subtype(store, local->formal))
                    .has_value();
  if (!in || !scalar || !local->parts.empty() || local->conversion.is_set() ||
      !environment.signal_objects.contains(signal) || !environment.lowering.signals.contains(signal))
    signal = EntityRef{};
  if (std::none_of(reads.begin(), reads.end(), [&](const auto& read) { return read.first == local->formal; }))
    reads.emplace_back(local->formal, signal);
  return true;
}

// Elaborates the component ports that the binding's port actuals read and that do not stand for a signal
// as signals of the enclosing scope, connected to their own actuals as the ports of a block are.
Outcome elaborate_read_local_ports(Environment& environment, const BlockScope& scope,
                                   const std::vector<PortActual>& ports,
                                   const std::vector<PortActual>& locals) {
  std::vector<PortActual> own;
  for (const PortActual& port : ports)
    for (const auto& local_signal : port.local_signals) {
      // Named, as lambdas capture no structured binding.
      const auto& local = local_signal.first;
      if (local_signal.second.is_set() ||
          std::any_of(own.begin(), own.end(), [&](const PortActual& made) { return made.formal == local; }))
        continue;
      auto found = std::find_if(locals.begin(), locals.end(),
                                [&](const PortActual& candidate) { return candidate.formal == local; });
      TAVIK_ASSERT(found != locals.end(), "a component port that a binding actual reads is a local port");
      own.push_back(*found);
    }
  if (own.empty()) return util::Unit{};
  auto objects = elaborate_ports(environment, scope.scope, scope.scope, own);
  if (!objects) return util::Err{std::move(objects).error()};
  return util::Unit{};
}

// The ports of an instance bound to no entity stay signals of their own, in a scope of the instance that
// holds the component's generics, connected to their actuals as the ports of a block are: each port that is
// no in port drives its actual with its default value.
Outcome elaborate_unbound_ports(Environment& environment, const BlockScope& scope, EntityRef statement,
                                EntityRef component, const std::vector<GenericActual>& generics,
                                const std::vector<PortActual>& locals) {
  environment::NodeStore& store = environment.store;
  std::vector<PortActual> driving;
  for (const PortActual& local : locals) {
    const auto* port = store.vhdl_node(local.formal)->get_if<vhdl_ast::InterfaceObjectDeclaration>();
    if (port == nullptr || port->mode == vhdl_ast::Mode::In || port->mode == vhdl_ast::Mode::Unspecified)
      continue;
    bool open = !local.actual.is_set() || store.vhdl_node(local.actual)->kind() == NodeKind::OpenActual;
    if (open && local.parts.empty()) continue;
    driving.push_back(local);
  }
  if (driving.empty()) return util::Unit{};
  const auto& declaration = store.vhdl_node(component)->get<vhdl_ast::ComponentDeclaration>();
  BlockScope child = nested_scope(environment, scope, statement, designator_text(environment, statement));
  std::vector<function0::KnownValue> values;
  if (auto done = elaborate_generics(environment, component.unit, declaration.generics, generics, component,
                                     child.scope, false, &values);
      !done)
    return done;
  auto objects = elaborate_ports(environment, scope.scope, child.scope, driving, values);
  if (!objects) return util::Err{std::move(objects).error()};
  return util::Unit{};
}

// The actuals of the entity's ports: through the binding indication's port map, whose actuals name the
// component's ports or are expressions read in the instance's enclosing scope, or by name. The component
// ports of `own` are signals of their own, which the actuals that name them keep naming.
util::Result<std::vector<PortActual>, ElaborationError> primary_ports(
    Environment& environment, const BlockScope& scope, EntityRef statement, const Binding& binding,
    const std::vector<PortActual>& locals, const std::vector<EntityRef>& own) {
  environment::NodeStore& store = environment.store;
  const auto& entity = store.vhdl_node(binding.entity)->get<vhdl_ast::EntityDeclaration>();
  const vhdl_ast::BindingIndication* indication = nullptr;
  if (binding.indication.is_set())
    indication = &store.vhdl_node(binding.indication)->get<vhdl_ast::BindingIndication>();
  auto is_own = [&](const PortActual& local) {
    return std::find(own.begin(), own.end(), local.formal) != own.end();
  };
  auto local_of = [&](EntityRef name) -> const PortActual* {
    EntityRef target = environment::try_name_target(store, name);
    for (const PortActual& local : locals)
      if (local.formal == target && !is_own(local)) return &local;
    return nullptr;
  };
  auto is_simple_name = [&](EntityRef name) {
    const vhdl_ast::Node* node = store.vhdl_node(name);
    return node != nullptr && node->kind() == NodeKind::SimpleName;
  };
  if (indication != nullptr && !indication->port_map.empty()) {
    auto ports = port_actuals(environment, scope.scope, binding.entity.unit, entity.ports,
                              binding.indication.unit, indication->port_map);
    if (!ports) return util::Err{std::move(ports).error()};
    // An actual that names a part of a component port, or the whole port for a part of the formal, stands
    // for the port's own actual, which a component port associated in parts or through a conversion does
    // not have as one name.
    auto through_local =
        [&](EntityRef& actual, LocalPart& within, EntityRef* conversion,
            std::vector<std::pair<EntityRef, EntityRef>>& reads,
            std::vector<function0::KnownValue>* known) -> util::Result<bool, ElaborationError> {
      const PortActual* local = local_of(actual);
      bool whole = local != nullptr && is_simple_name(actual);
      if (!whole) {
        local = nullptr;
        for (const PortActual& candidate : locals)
          if (!is_own(candidate) && is_part_name(environment, actual, candidate.formal)) local = &candidate;
      }
      if (local == nullptr) {
        if (!names_port(store, actual, locals)) return false;
        // A conversion of a whole component port associated with a signal converts that signal.
        EntityRef operand = converted_name(environment, actual);
        const PortActual* converted =
            operand.is_set() && is_simple_name(operand) ? local_of(operand) : nullptr;
        if (conversion != nullptr && converted != nullptr && converted->parts.empty() &&
            !converted->conversion.is_set() && converted->actual.is_set() &&
            names_signal(environment, converted->actual)) {
          *conversion = actual;
          actual = converted->actual;
          if (known != nullptr) *known = converted->locals;
          return true;
        }
        // Any other expression reads the signals that the component ports it names are associated with.
        if (add_local_signal_reads(environment, actual, locals, reads, 0)) return true;
        return util::Err{environment.lowering.not_supported(
            actual, scope.scope, "actuals of binding indications that read the ports of the component")};
      }
      // A component port associated in parts, through a conversion or with an expression is a signal of
      // its own, which the actual names.
      if (!local->parts.empty() || local->conversion.is_set() ||
          (local->actual.is_set() && !names_signal(environment, local->actual) &&
           store.vhdl_node(local->actual)->kind() != NodeKind::OpenActual)) {
        if (add_local_signal_reads(environment, actual, locals, reads, 0)) return true;
        return util::Err{environment.lowering.not_supported(
            actual, scope.scope, "actuals of binding indications that are parts of ports of the component")};
      }
      if (!whole) within = {actual, local->formal};
      actual = local->actual;
      return true;
    };
    for (PortActual& port : *ports) {
      for (PortPart& part : port.parts)
        if (part.actual.is_set() && store.vhdl_node(part.actual)->kind() != NodeKind::OpenActual)
          if (auto local = through_local(part.actual, part.within, nullptr, port.local_signals, nullptr);
              !local)
            return util::Err{std::move(local).error()};
      if (!port.actual.is_set() || store.vhdl_node(port.actual)->kind() == NodeKind::OpenActual) {
        port.actual = EntityRef{};
        continue;
      }
      const PortActual* local = local_of(port.actual);
      if (local == nullptr || !is_simple_name(port.actual)) {
        if (auto through = through_local(port.actual, port.within, &port.local_conversion, port.local_signals,
                                         &port.locals);
            !through)
          return util::Err{std::move(through).error()};
        continue;
      }
      // A conversion of the entity's port written in the binding indication converts into the component
      // port's actual. A component port that the instance converts as well or associates in parts is a
      // signal of its own, which the conversion drives and which drives the port's actuals.
      if (port.conversion.is_set() && (local->conversion.is_set() || !local->parts.empty())) {
        vhdl_ast::Mode mode =
            store.vhdl_node(local->formal)->get<vhdl_ast::InterfaceObjectDeclaration>().mode;
        if (mode == vhdl_ast::Mode::In || mode == vhdl_ast::Mode::Unspecified)
          return util::Err{environment.lowering.not_supported(
              port.conversion, scope.scope,
              "conversions in binding indications of component in ports that the instance converts or "
              "associates in parts")};
        port.local_signals.emplace_back(local->formal, EntityRef{});
        continue;
      }
      port.association = local->association;
      port.actual = local->actual;
      port.parts = local->parts;
      port.local = local->formal;
      if (!port.conversion.is_set()) port.conversion = local->conversion;
      port.locals = local->locals;
    }
    return ports;
  }
  std::vector<PortActual> ports;
  for (ast_core::NodeId id : entity.ports)
    ports.push_back({EntityRef{binding.entity.unit, id}, {}, {}, {}, {}, {}, {}, {}});
  for (const PortActual& local : locals) {
    std::optional<names::Identifier> name = interface_name(environment, local.formal);
    auto formal = std::find_if(ports.begin(), ports.end(), [&](const PortActual& port) {
      std::optional<names::Identifier> formal_name = interface_name(environment, port.formal);
      return name && formal_name && *formal_name == *name;
    });
    std::string text = name ? environment::identifier_text(*name) : std::string();
    if (formal == ports.end())
      return util::Err{environment.lowering.error_at(
          statement, scope.scope,
          "local port \"" + text + "\" has no formal of the same name in entity \"" +
              environment::identifier_text(entity.name.identifier) + "\"")};
    if (mismatched_types(store, local.formal, formal->formal))
      return util::Err{environment.lowering.error_at(
          statement, scope.scope,
          "local port \"" + text + "\" and port \"" + text + "\" of entity \"" +
              environment::identifier_text(entity.name.identifier) + "\" have different types")};
    if (drives_local_in_port(store, local.formal, formal->formal))
      return util::Err{environment.lowering.error_at(
          statement, scope.scope,
          "port \"" + text + "\" of entity \"" + environment::identifier_text(entity.name.identifier) +
              "\" would drive local port \"" + text + "\" of mode in")};
    formal->association = local.association;
    // A component port of its own stands as a whole for its signal.
    if (is_own(local)) {
      formal->actual = local.formal;
      formal->local_signals.emplace_back(local.formal, EntityRef{});
      continue;
    }
    formal->actual = local.actual;
    formal->parts = local.parts;
    formal->local = local.formal;
    formal->conversion = local.conversion;
    formal->locals = local.locals;
  }
  return ports;
}

// As `primary_ports`, with the ports that an incremental binding indication associates, which the primary
// binding leaves open, taking its actuals.
util::Result<std::vector<PortActual>, ElaborationError> mapped_ports(
    Environment& environment, const BlockScope& scope, EntityRef statement, const Binding& binding,
    const std::vector<PortActual>& locals, const std::vector<EntityRef>& own) {
  auto ports = primary_ports(environment, scope, statement, binding, locals, own);
  if (!ports || !binding.incremental.is_set() ||
      environment.store.vhdl_node(binding.incremental)->get<vhdl_ast::BindingIndication>().port_map.empty())
    return ports;
  Binding incremental = binding;
  incremental.indication = binding.incremental;
  auto added = primary_ports(environment, scope, statement, incremental, locals, own);
  if (!added) return util::Err{std::move(added).error()};
  for (std::size_t k = 0; k < added->size(); ++k) {
    PortActual& port = (*added)[k];
    if (!port.association.is_set()) continue;
    if ((*ports)[k].actual.is_set() || !(*ports)[k].parts.empty())
      return util::Err{environment.lowering.error_at(
          port.association, scope.scope,
          "an incremental binding indication associates a port that the primary binding indication "
          "associates (§ 7.3.2.1)")};
    (*ports)[k] = std::move(port);
  }
  return ports;
}

// The component ports of modes other than in that the actuals read as signals of their own. An entity
// port of mode in bound as a whole to a component port of mode out or buffer reads that port's driving
// value, not its actual's, so that port is a signal of its own too.
std::vector<EntityRef> own_output_ports(Environment& environment, const std::vector<PortActual>& ports) {
  environment::NodeStore& store = environment.store;
  std::vector<EntityRef> own;
  auto add = [&](EntityRef local) {
    if (std::find(own.begin(), own.end(), local) == own.end()) own.push_back(local);
  };
  for (const PortActual& port : ports) {
    for (const auto& [local, signal] : port.local_signals) {
      vhdl_ast::Mode mode = store.vhdl_node(local)->get<vhdl_ast::InterfaceObjectDeclaration>().mode;
      if (!signal.is_set() && mode != vhdl_ast::Mode::In && mode != vhdl_ast::Mode::Unspecified) add(local);
    }
    const auto* formal = store.vhdl_node(port.formal)->get_if<vhdl_ast::InterfaceObjectDeclaration>();
    if (formal == nullptr || !port.local.is_set() || !port.parts.empty() || port.conversion.is_set() ||
        (formal->mode != vhdl_ast::Mode::In && formal->mode != vhdl_ast::Mode::Unspecified))
      continue;
    vhdl_ast::Mode local_mode = store.vhdl_node(port.local)->get<vhdl_ast::InterfaceObjectDeclaration>().mode;
    if (local_mode == vhdl_ast::Mode::Out || local_mode == vhdl_ast::Mode::Buffer) add(port.local);
  }
  return own;
}

// The actuals of the entity's ports. A component port of a mode other than in that an actual reads as a
// signal of its own is that signal for every actual that names it, so that the entity's ports associated
// with it are its sources.
util::Result<std::vector<PortActual>, ElaborationError> entity_ports(Environment& environment,
                                                                     const BlockScope& scope,
                                                                     EntityRef statement,
                                                                     const Binding& binding,
                                                                     const std::vector<PortActual>& locals) {
  auto ports = mapped_ports(environment, scope, statement, binding, locals, {});
  if (!ports) return ports;
  std::vector<EntityRef> own = own_output_ports(environment, *ports);
  if (own.empty()) return ports;
  return mapped_ports(environment, scope, statement, binding, locals, own);
}

// Every port of mode in of the entity that the binding leaves without an actual has a default.
Done check_in_port_actuals(Environment& environment, const BlockScope& scope, EntityRef statement,
                           const Binding& binding, const std::vector<PortActual>& ports) {
  environment::NodeStore& store = environment.store;
  for (const PortActual& port : ports) {
    const auto* declaration = store.vhdl_node(port.formal)->get_if<vhdl_ast::InterfaceObjectDeclaration>();
    if (declaration == nullptr || port.actual.is_set() || !port.parts.empty() || port.local.is_set() ||
        !port.local_signals.empty() || declaration->default_value.is_some() ||
        (declaration->mode != vhdl_ast::Mode::In && declaration->mode != vhdl_ast::Mode::Unspecified))
      continue;
    const auto& entity = store.vhdl_node(binding.entity)->get<vhdl_ast::EntityDeclaration>();
    return util::Err{environment.lowering.error_at(
        statement, scope.scope,
        "port \"" + designator_text(environment, port.formal) + "\" of mode in of entity \"" +
            environment::identifier_text(entity.name.identifier) + "\" has no actual and no default")};
  }
  return util::Unit{};
}

// Enters the actuals of the entity's generic types and subprograms: those of the binding indication's
// generic map, whose actuals may name the component's generics, or those of the component's generics of
// the same names. A generic subprogram left without an actual takes the default that the binding
// indication chose where it stands, or, bound by default, one of those visible where the instance stands.
Done bind_entity_generic_types(Environment& environment, GenericBinder& binder, const BlockScope& scope,
                               EntityRef statement, const Binding& binding, EntityRef component) {
  environment::NodeStore& store = environment.store;
  const auto& entity = store.vhdl_node(binding.entity)->get<vhdl_ast::EntityDeclaration>();
  const auto& declaration = store.vhdl_node(component)->get<vhdl_ast::ComponentDeclaration>();
  std::span<const vhdl_ast::RefPair> chosen =
      store.vhdl_node(statement)->get<vhdl_ast::ComponentInstantiationStatement>().pairs.items();
  if (binding.indication.is_set()) {
    const auto& indication = store.vhdl_node(binding.indication)->get<vhdl_ast::BindingIndication>();
    chosen = indication.pairs.items();
    if (!indication.generic_map.empty())
      return binder.substitute(scope.scope, binding.entity.unit, entity.generics, binding.indication.unit,
                               indication.generic_map, chosen);
  }
  bool unmatched = false;
  for (ast_core::NodeId id : entity.generics) {
    EntityRef generic{binding.entity.unit, id};
    if (!is_substituted_generic(environment, generic)) continue;
    auto local =
        std::find_if(declaration.generics.begin(), declaration.generics.end(), [&](ast_core::NodeId k) {
          return environment::same_declared_name(environment.store, EntityRef{component.unit, k}, generic);
        });
    if (local == declaration.generics.end()) {
      unmatched = true;
      continue;
    }
    if (auto done = binder.forward(scope.scope, generic, EntityRef{component.unit, *local}); !done)
      return done;
  }
  if (!unmatched) return util::Unit{};
  // The generics that no local generic names are left open: those with defaults take them, an `is <>`
  // default among the subprograms visible where the binding indication or the instance stands.
  return binder.substitute(scope.scope, binding.entity.unit, entity.generics, binding.entity.unit,
                           vhdl_ast::NodeList{}, chosen,
                           binding.indication.is_set() ? "the binding indication" : "the instance");
}

// The values of the component's constant generics that have actual expressions.
util::Result<std::vector<function0::KnownValue>, ElaborationError> local_generic_values(
    Environment& environment, EntityRef component, const std::vector<GenericActual>& locals) {
  environment::NodeStore& store = environment.store;
  const auto& declaration = store.vhdl_node(component)->get<vhdl_ast::ComponentDeclaration>();
  std::vector<function0::KnownValue> values;
  for (std::size_t k = 0; k < locals.size(); ++k) {
    EntityRef generic{component.unit, declaration.generics.data[k]};
    const vhdl_ast::Node* node = store.vhdl_node(generic);
    if (locals[k].kind != GenericActual::Kind::Expression || node == nullptr ||
        node->kind() != NodeKind::InterfaceObjectDeclaration)
      continue;
    auto value = local_generic_value(environment, generic, locals[k], values);
    if (!value) return util::Err{std::move(value).error()};
    values.push_back(std::move(*value));
  }
  return values;
}

// The actuals of the entity's generics: through the binding indication's generic map, whose actuals may
// name the component's generics, or by name from the component's generics.
util::Result<std::vector<GenericActual>, ElaborationError> primary_generics(
    Environment& environment, const BlockScope& scope, EntityRef statement, const Binding& binding,
    EntityRef component, const std::vector<GenericActual>& locals) {
  environment::NodeStore& store = environment.store;
  const auto& entity = store.vhdl_node(binding.entity)->get<vhdl_ast::EntityDeclaration>();
  const auto& declaration = store.vhdl_node(component)->get<vhdl_ast::ComponentDeclaration>();
  // An actual that is the name of a component's generic takes that generic's actual; a part of one, as
  // `g(1 to 3)`, is an expression that reads it.
  auto local_of = [&](EntityRef name) -> const GenericActual* {
    const vhdl_ast::Node* node = store.vhdl_node(name);
    if (node == nullptr || node->kind() != NodeKind::SimpleName) return nullptr;
    EntityRef target = environment::try_name_target(store, name);
    for (std::size_t k = 0; k < locals.size(); ++k)
      if (EntityRef{component.unit, declaration.generics.data[k]} == target) return &locals[k];
    return nullptr;
  };
  const vhdl_ast::BindingIndication* indication = nullptr;
  if (binding.indication.is_set())
    indication = &store.vhdl_node(binding.indication)->get<vhdl_ast::BindingIndication>();
  if (indication != nullptr && !indication->generic_map.empty()) {
    auto actuals = generic_actuals(environment, scope.scope, binding.entity.unit, entity.generics,
                                   binding.indication.unit, indication->generic_map);
    if (!actuals) return util::Err{std::move(actuals).error()};
    // The values of the component's generics, computed once for the actuals that read them.
    std::optional<std::vector<function0::KnownValue>> values;
    for (GenericActual& actual : *actuals) {
      if (actual.kind != GenericActual::Kind::Expression) continue;
      if (const GenericActual* local = local_of(actual.expression)) {
        actual = *local;
        continue;
      }
      if (!values) {
        auto computed = local_generic_values(environment, component, locals);
        if (!computed) return util::Err{std::move(computed).error()};
        values = std::move(*computed);
      }
      actual.locals = *values;
    }
    return actuals;
  }
  std::vector<GenericActual> actuals(entity.generics.size);
  for (std::size_t k = 0; k < locals.size(); ++k) {
    EntityRef local{component.unit, declaration.generics.data[k]};
    auto formal = std::find_if(entity.generics.begin(), entity.generics.end(), [&](ast_core::NodeId id) {
      return environment::same_declared_name(environment.store, local, EntityRef{binding.entity.unit, id});
    });
    if (formal == entity.generics.end())
      return util::Err{
          environment.lowering.error_at(statement, scope.scope,
                                        "local generic \"" + designator_text(environment, local) +
                                            "\" has no formal of the same name in entity \"" +
                                            environment::identifier_text(entity.name.identifier) + "\"")};
    if (mismatched_types(store, local, EntityRef{binding.entity.unit, *formal}))
      return util::Err{environment.lowering.error_at(
          statement, scope.scope,
          "local generic \"" + designator_text(environment, local) + "\" and generic \"" +
              designator_text(environment, local) + "\" of entity \"" +
              environment::identifier_text(entity.name.identifier) + "\" have different types")};
    actuals[static_cast<std::size_t>(formal - entity.generics.begin())] = locals[k];
  }
  return actuals;
}

util::Result<std::vector<GenericActual>, ElaborationError> entity_generics(
    Environment& environment, const BlockScope& scope, EntityRef statement, const Binding& binding,
    EntityRef component, const std::vector<GenericActual>& locals) {
  auto actuals = primary_generics(environment, scope, statement, binding, component, locals);
  if (!actuals || !binding.incremental.is_set() ||
      environment.store.vhdl_node(binding.incremental)
          ->get<vhdl_ast::BindingIndication>()
          .generic_map.empty())
    return actuals;
  // The generics that the incremental binding indication associates take its actuals.
  Binding incremental = binding;
  incremental.indication = binding.incremental;
  auto added = primary_generics(environment, scope, statement, incremental, component, locals);
  if (!added) return util::Err{std::move(added).error()};
  const auto& entity = environment.store.vhdl_node(binding.entity)->get<vhdl_ast::EntityDeclaration>();
  for (std::size_t k = 0; k < added->size(); ++k) {
    if ((*added)[k].kind == GenericActual::Kind::Open) continue;
    EntityRef generic{binding.entity.unit, entity.generics.data[k]};
    if (is_substituted_generic(environment, generic))
      return util::Err{environment.lowering.not_supported(
          binding.incremental, scope.scope,
          "incremental binding indications of generic types, subprograms and packages")};
    (*actuals)[k] = std::move((*added)[k]);
  }
  return actuals;
}

}  // namespace

util::Result<EntityRef, ElaborationError> entity_architecture(Environment& environment, EntityRef entity,
                                                              names::Identifier architecture) {
  environment::NodeStore& store = environment.store;
  const vhdl_ast::Node* node = store.vhdl_node(entity);
  // Analysis lets only entities here; anything else comes from library archives edited or mixed up since.
  if (node == nullptr || node->kind() != NodeKind::EntityDeclaration)
    return util::Err{ElaborationError{runtime::module::LocatedError{
        "", "the entity named here is not an entity in the library archives; analyze the design again", ""}}};
  if (store.unit(entity.unit) == nullptr) return util::Err{internal_error("an entity has no design unit")};
  const session::LibrarySession& session = store.session();
  LibraryId library = session.unit(entity.unit).library;
  names::Identifier entity_name = node->get<vhdl_ast::EntityDeclaration>().name.identifier;
  if (architecture.empty()) {
    if (auto known = environment.default_architectures.find(entity);
        known != environment.default_architectures.end())
      return known->second;
    auto found = default_architecture(store, library, entity_name);
    if (found) environment.default_architectures.emplace(entity, *found);
    return found;
  }
  ast_core::UnitId found =
      session.library(library).index.find(vhdl_ast::UnitName::architecture(entity_name, architecture));
  if (found.is_some() && store.unit(found) == nullptr) found = ast_core::UnitId{};
  auto unit = architecture_or_error(found, architecture, entity_name);
  if (!unit) return util::Err{std::move(unit).error()};
  return EntityRef{*unit, store.unit(*unit)->root()};
}

ElaborationError located_at_instance(Environment& environment, EntityRef statement, std::uint32_t scope,
                                     ElaborationError error) {
  auto* located = std::get_if<runtime::module::LocatedError>(&error);
  if (located == nullptr || !located->location.empty() || !located->path.empty()) return error;
  return environment.lowering.error_at(statement, scope, std::move(located->message));
}

// "lib.name" of an entity of the component's name that an archive dropped as out of date, in the library of
// the component's declaration or of its instance.
std::optional<std::string> out_of_date_entity(Environment& environment, EntityRef component,
                                              EntityRef statement, names::Identifier component_name) {
  const session::LibrarySession& session = environment.store.session();
  std::string libraries[] = {session.library(session.unit(component.unit).library).name.display(),
                             session.library(session.unit(statement.unit).library).name.display()};
  auto name = session::DesignUnitName::primary(component_name);
  for (const OutOfDateEntity& entity : environment.options.out_of_date)
    if (entity.name == name && std::ranges::find(libraries, entity.library) != std::end(libraries))
      return entity.library + "." + entity.name.text();
  return std::nullopt;
}

Outcome elaborate_component_instance(InstanceWalk& walk, const BlockScope& scope, EntityRef statement) {
  Environment& environment = walk.environment;
  environment::NodeStore& store = environment.store;
  const auto& instance = store.vhdl_node(statement)->get<vhdl_ast::ComponentInstantiationStatement>();
  EntityRef component = environment::try_name_target(store, EntityRef{statement.unit, instance.unit.name});
  const vhdl_ast::Node* component_node = store.vhdl_node(component);
  if (component_node == nullptr || component_node->kind() != NodeKind::ComponentDeclaration)
    return util::Err{
        internal_error(environment::node_reference_text(component) + " is no component declaration")};
  const auto& declaration = component_node->get<vhdl_ast::ComponentDeclaration>();
  // The component's generic types and subprograms stand for their actuals while the instance elaborates.
  GenericBinder local_types(environment, {}, true);
  if (auto done = local_types.substitute(scope.scope, component.unit, declaration.generics, statement.unit,
                                         instance.generic_map, instance.pairs.items());
      !done)
    return util::Err{std::move(done).error()};
  auto local_generics = generic_actuals(environment, scope.scope, component.unit, declaration.generics,
                                        statement.unit, instance.generic_map);
  if (!local_generics) return util::Err{std::move(local_generics).error()};
  // A local generic left open takes the component's default.
  for (std::size_t k = 0; k < local_generics->size(); ++k) {
    GenericActual& local = (*local_generics)[k];
    const auto* generic = store.vhdl_node(EntityRef{component.unit, declaration.generics.data[k]})
                              ->get_if<vhdl_ast::InterfaceObjectDeclaration>();
    if (generic != nullptr && local.kind == GenericActual::Kind::Open && generic->default_value.is_some())
      local = GenericActual{GenericActual::Kind::Expression,
                            EntityRef{component.unit, generic->default_value},
                            scope.scope,
                            {}};
  }
  auto locals = port_actuals(environment, scope.scope, component.unit, declaration.ports, statement.unit,
                             instance.port_map);
  if (!locals) return util::Err{std::move(locals).error()};
  // A local port of mode in that the port map leaves out or associates with open takes the component's
  // default, which the entity port bound to it then reads; a default that reads the component's generics
  // is computed once with their values, and so are the bounds of a port whose subtype reads them (a
  // binding that converts the port or reads it in an expression makes it a signal of its own).
  std::vector<EntityRef> local_generic_declarations;
  for (ast_core::NodeId id : declaration.generics) local_generic_declarations.push_back({component.unit, id});
  std::optional<std::vector<function0::KnownValue>> generic_values;
  auto compute_generic_values = [&]() -> Done {
    if (generic_values) return util::Unit{};
    auto computed = local_generic_values(environment, component, *local_generics);
    if (!computed) return util::Err{std::move(computed).error()};
    generic_values = std::move(*computed);
    return util::Unit{};
  };
  for (PortActual& local : *locals) {
    const auto* port = store.vhdl_node(local.formal)->get_if<vhdl_ast::InterfaceObjectDeclaration>();
    if (port == nullptr) continue;
    bool reads_generics = port->subtype.is_some() &&
                          lowering::expressions::mentions_declaration(
                              store, EntityRef{component.unit, port->subtype}, local_generic_declarations);
    bool in = port->mode == vhdl_ast::Mode::In || port->mode == vhdl_ast::Mode::Unspecified;
    bool open = !local.actual.is_set() || store.vhdl_node(local.actual)->kind() == NodeKind::OpenActual;
    if (in && open && local.parts.empty() && port->default_value.is_some()) {
      EntityRef value{component.unit, port->default_value};
      local.actual = value;
      if (lowering::expressions::mentions_declaration(store, value, local_generic_declarations)) {
        if (vhdl_analyzer::staticness::expression_level(store.context(), environment::substitute(value)) <
            vhdl_analyzer::staticness::GLOBALLY_STATIC)
          return util::Err{environment.lowering.not_supported(
              value, scope.scope,
              "defaults of component ports that read generics and are not globally static")};
        reads_generics = true;
      }
    }
    if (!reads_generics) continue;
    if (auto done = compute_generic_values(); !done) return done;
    local.locals = *generic_values;
  }

  auto binding =
      find_binding(environment, scope, component, declaration.name.identifier, instance.name.identifier);
  if (!binding)
    return util::Err{located_at_instance(environment, statement, scope.scope, std::move(binding).error())};
  if (binding->kind != Binding::Kind::Entity) {
    if (binding->kind == Binding::Kind::Unbound)
      if (std::optional<std::string> stale =
              out_of_date_entity(environment, component, statement, declaration.name.identifier))
        return util::Err{environment.lowering.error_at(
            statement, scope.scope,
            "component instance \"" + designator_text(environment, statement) +
                "\" is not bound, as entity " + *stale +
                " is out of date (see the warnings above): analyze its file again")};
    if (binding->kind == Binding::Kind::Unbound)
      warn_at(environment, scope.scope, statement,
              "component instance \"" + designator_text(environment, statement) + "\" is not bound");
    return elaborate_unbound_ports(environment, scope, statement, component, *local_generics, *locals);
  }
  // The actuals of the binding indications are read in the region of the instance, external names too.
  for (EntityRef indication : {binding->indication, binding->incremental}) {
    if (!indication.is_set()) continue;
    const auto& maps = store.vhdl_node(indication)->get<vhdl_ast::BindingIndication>();
    for (const vhdl_ast::NodeList* map : {&maps.generic_map, &maps.port_map})
      if (auto done = external_names::elaborate_in_items(environment, scope.scope, indication.unit, *map,
                                                         walk.entities.back());
          !done)
        return done;
  }
  GenericBinder entity_types(environment, {binding->entity.unit, binding->architecture.unit}, true);
  if (auto done = bind_entity_generic_types(environment, entity_types, scope, statement, *binding, component);
      !done)
    return util::Err{std::move(done).error()};
  auto generics = entity_generics(environment, scope, statement, *binding, component, *local_generics);
  if (!generics) return util::Err{std::move(generics).error()};
  auto ports = entity_ports(environment, scope, statement, *binding, *locals);
  if (!ports) return util::Err{std::move(ports).error()};
  if (auto done = check_in_port_actuals(environment, scope, statement, *binding, *ports); !done) return done;
  // An actual of the binding indication that reads the component's generics is computed with their values.
  for (PortActual& port : *ports) {
    if (!port.actual.is_set() || !port.locals.empty() ||
        !lowering::expressions::mentions_declaration(store, port.actual, local_generic_declarations))
      continue;
    if (vhdl_analyzer::staticness::expression_level(store.context(), environment::substitute(port.actual)) <
        vhdl_analyzer::staticness::GLOBALLY_STATIC)
      return util::Err{environment.lowering.not_supported(
          port.actual, scope.scope,
          "actuals of binding indications that read the component's generics and are not globally static")};
    if (auto done = compute_generic_values(); !done) return done;
    port.locals = *generic_values;
  }
  if (auto done = elaborate_read_local_ports(environment, scope, *ports, *locals); !done) return done;
  BoundEntity bound{binding->entity,   binding->architecture, binding->block_configuration,
                    std::move(*ports), std::move(*generics),  entity_types.package_signals()};
  return elaborate_bound_instance(walk, scope, statement, bound);
}

}  // namespace elaboration
