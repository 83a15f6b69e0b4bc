// Design-entity instances.
#include "elaboration/instances.h"

#include <algorithm>
#include <optional>

#include <boost/unordered/unordered_flat_set.hpp>

#include "elaboration/binding.h"
#include "elaboration/configurations.h"
#include "elaboration/external_names.h"
#include "elaboration/generic_maps.h"
#include "elaboration/generic_substitutions.h"
#include "elaboration/packages.h"
#include "elaboration/saved_signals.h"
#include "elaboration/user_errors.h"
#include "lowering/environment/identifier_text.h"
#include "lowering/environment/names.h"
#include "platform/stack.h"
#include "vhdl/ast/design_unit.h"
#include "vhdl/ast/node.h"

namespace elaboration {

namespace {

// The signals that the enclosing regions bind, saved before an instance of one of the enclosing design
// entities binds the same declarations anew, and put back after it.
class Rebinding {
 public:
  // Each declaration once: every enclosing instance of the entity lists its declarations again, so that
  // a recursion N deep would otherwise keep N² entries.
  explicit Rebinding(InstanceWalk& walk) : environment_(walk.environment) {
    saved_.reserve(walk.bound.size());
    // Most walks bind a few ports: a scan of those saved finds repeats; a long list uses the set.
    constexpr std::size_t SCANNED = 16;
    boost::unordered_flat_set<EntityRef, lowering::EntityRefHash> seen;
    for (EntityRef declaration : walk.bound) {
      bool repeated = walk.bound.size() <= SCANNED
                          ? std::any_of(saved_.begin(), saved_.end(),
                                        [&](const SavedSignal& s) { return s.declaration == declaration; })
                          : !seen.insert(declaration).second;
      if (!repeated) saved_.push_back(save_signal(environment_, declaration));
    }
  }
  Rebinding(const Rebinding&) = delete;
  Rebinding& operator=(const Rebinding&) = delete;
  ~Rebinding() {
    for (const SavedSignal& entry : saved_) restore_signal(environment_, entry, false);
  }

 private:
  Environment& environment_;
  std::vector<SavedSignal> saved_;
};

// The walk one instance deeper for the lifetime of the guard.
class Nesting {
 public:
  Nesting(InstanceWalk& walk, EntityRef entity) : walk_(walk), bound_(walk.bound.size()) {
    ++walk.depth;
    walk.entities.push_back(entity);
  }
  Nesting(const Nesting&) = delete;
  Nesting& operator=(const Nesting&) = delete;
  ~Nesting() {
    --walk_.depth;
    walk_.entities.pop_back();
    walk_.bound.resize(bound_);
  }

 private:
  InstanceWalk& walk_;
  std::size_t bound_;
};

Outcome elaborate_in_instance(InstanceWalk& walk, const BlockScope& parent, const BoundEntity& bound,
                              std::uint32_t scope, design::InstanceId instance) {
  Environment& environment = walk.environment;
  const auto& entity = environment.store.vhdl_node(bound.entity)->get<vhdl_ast::EntityDeclaration>();
  PackageSignalEntries package_signals(environment, scope, bound.package_signals);
  // The walk holds this instance's entity last.
  bool recursive =
      std::find(walk.entities.begin(), walk.entities.end() - 1, bound.entity) != walk.entities.end() - 1;
  std::vector<function0::KnownValue> generics;
  if (auto done = elaborate_generics(environment, bound.entity.unit, entity.generics, bound.generics,
                                     bound.entity, scope, recursive, &generics);
      !done)
    return done;
  auto ports = elaborate_ports(environment, parent.scope, scope, bound.ports, generics);
  if (!ports) return util::Err{std::move(ports).error()};
  for (const PortActual& port : bound.ports) remember_binding(walk, port.formal);
  // External names reach the instance's generics and ports like the objects of its declarative parts.
  external_names::record_objects(environment, scope, bound.entity.unit, entity.generics);
  external_names::record_objects(environment, scope, bound.entity.unit, entity.ports);
  BlockScope entity_scope{scope, instance, {bound.entity}, {bound.entity}, {}};
  BlockScope architecture_scope{scope,
                                instance,
                                {bound.architecture, bound.entity},
                                {bound.architecture, bound.entity},
                                bound.block_configuration};
  return elaborate_design_entity(walk, entity_scope, architecture_scope, bound.entity, bound.architecture);
}

}  // namespace

std::string designator_text(Environment& environment, EntityRef node) {
  const vhdl_ast::Node* read = environment.store.vhdl_node(node);
  std::optional<vhdl_ast::Designator> name = read != nullptr ? read->declared_name() : std::nullopt;
  if (!name || name->kind != vhdl_ast::Designator::Kind::Identifier) return {};
  return environment::identifier_text(name->identifier);
}

Outcome elaborate_entity_instance(InstanceWalk& walk, const BlockScope& parent, EntityRef statement) {
  Environment& environment = walk.environment;
  environment::NodeStore& store = environment.store;
  const auto& instance = store.vhdl_node(statement)->get<vhdl_ast::ComponentInstantiationStatement>();
  EntityRef named = environment.name_targets(EntityRef{statement.unit, instance.unit.name}).target;
  BoundEntity bound;
  if (instance.unit.kind == vhdl_ast::InstantiatedUnit::Kind::Configuration) {
    const vhdl_ast::Node* configuration = store.vhdl_node(named);
    if (configuration == nullptr)
      return util::Err{internal_error("an entity aspect does not denote a configuration")};
    if (configuration->kind() != vhdl_ast::NodeKind::ConfigurationDeclaration)
      return util::Err{
          internal_error(environment::node_reference_text(named) + " is no configuration declaration")};
    auto configured = configuration_unit(store, named);
    if (!configured)
      return util::Err{
          located_at_instance(environment, statement, parent.scope, std::move(configured).error())};
    bound.entity = configured->entity;
    bound.architecture = configured->architecture;
    bound.block_configuration = configured->block_configuration;
  } else {
    bound.entity = named;
    auto architecture = entity_architecture(environment, named, instance.unit.architecture);
    if (!architecture)
      return util::Err{
          located_at_instance(environment, statement, parent.scope, std::move(architecture).error())};
    bound.architecture = *architecture;
  }
  const auto& declaration = store.vhdl_node(bound.entity)->get<vhdl_ast::EntityDeclaration>();
  // The generic types and subprograms stand for this instance's actuals while it elaborates.
  GenericBinder generic_actuals_scope(environment, {bound.entity.unit, bound.architecture.unit}, true);
  if (auto done =
          generic_actuals_scope.substitute(parent.scope, bound.entity.unit, declaration.generics,
                                           statement.unit, instance.generic_map, instance.pairs.items());
      !done)
    return util::Err{std::move(done).error()};
  auto generics = generic_actuals(environment, parent.scope, bound.entity.unit, declaration.generics,
                                  statement.unit, instance.generic_map);
  if (!generics) return util::Err{std::move(generics).error()};
  bound.generics = std::move(*generics);
  auto ports = port_actuals(environment, parent.scope, bound.entity.unit, declaration.ports, statement.unit,
                            instance.port_map);
  if (!ports) return util::Err{std::move(ports).error()};
  bound.ports = std::move(*ports);
  bound.package_signals = generic_actuals_scope.package_signals();
  return elaborate_bound_instance(walk, parent, statement, bound);
}

Outcome elaborate_bound_instance(InstanceWalk& walk, const BlockScope& parent, EntityRef statement,
                                 const BoundEntity& bound) {
  Environment& environment = walk.environment;
  std::uint32_t limit = environment.options.max_instance_depth;
  if (walk.depth >= limit)
    return util::Err{environment.lowering.error_at(
        statement, parent.scope,
        "instance nesting exceeds " + std::to_string(limit) +
            " levels; the instantiation may recurse without end (--max-instance-depth)")};
  const vhdl_ast::Node* entity = environment.store.vhdl_node(bound.entity);
  const vhdl_ast::Node* architecture = environment.store.vhdl_node(bound.architecture);
  if (entity == nullptr || architecture == nullptr ||
      entity->kind() != vhdl_ast::NodeKind::EntityDeclaration ||
      architecture->kind() != vhdl_ast::NodeKind::ArchitectureBody)
    return util::Err{
        ElaborationError{runtime::module::IllegalVhdl{"a binding is no entity with an architecture"}}};
  std::string label = designator_text(environment, statement);
  std::string entity_name = designator_text(environment, bound.entity);
  std::string architecture_name = designator_text(environment, bound.architecture);
  std::string path_text;
  path_text.reserve(label.size() + 1);
  path_text.append(label).push_back(':');
  std::string instance_text;
  instance_text.reserve(label.size() + entity_name.size() + architecture_name.size() + 4);
  instance_text.append(label).append("@").append(entity_name).append("(").append(architecture_name);
  instance_text.append("):");
  std::uint32_t scope = environment.add_inner_scope(path_text, instance_text, bound.entity, parent.scope,
                                                    Environment::fresh_tables());
  design::InstanceId instance = environment.add_instance_entry(parent.instance, 0, scope);
  environment.design.instances[instance].outer_scope = parent.scope;
  for (ast_core::UnitId unit : {bound.entity.unit, bound.architecture.unit})
    if (auto done = elaborate_unit_packages(environment, unit, scope); !done) return done;

  std::optional<Rebinding> rebinding;
  if (std::find(walk.entities.begin(), walk.entities.end(), bound.entity) != walk.entities.end())
    rebinding.emplace(walk);
  Nesting nesting(walk, bound.entity);
  // Each level of instances takes several frames of the walk: a deep hierarchy goes on in new stack segments.
  return platform::stack::guarded(
      [&] { return elaborate_in_instance(walk, parent, bound, scope, instance); });
}

Outcome elaborate_design_entity(InstanceWalk& walk, const BlockScope& entity_scope,
                                const BlockScope& architecture_scope, EntityRef entity,
                                EntityRef architecture) {
  environment::NodeStore& store = walk.environment.store;
  const vhdl_ast::Node* entity_node = store.vhdl_node(entity);
  const vhdl_ast::Node* architecture_node = store.vhdl_node(architecture);
  if (entity_node == nullptr || architecture_node == nullptr ||
      entity_node->kind() != vhdl_ast::NodeKind::EntityDeclaration ||
      architecture_node->kind() != vhdl_ast::NodeKind::ArchitectureBody)
    return util::Err{internal_error("a design entity is no entity with an architecture")};
  const auto& entity_declaration = entity_node->get<vhdl_ast::EntityDeclaration>();
  const auto& architecture_body = architecture_node->get<vhdl_ast::ArchitectureBody>();
  std::size_t bound = walk.bound.size();
  Outcome done =
      elaborate_region_declarations(walk, entity_scope, entity.unit, entity_declaration.declarations);
  if (done)
    done = elaborate_region_declarations(walk, architecture_scope, architecture.unit,
                                         architecture_body.declarations);
  if (done) {
    // The entity's statements call the bodies that this architecture gives the entity's subprograms.
    ast_core::UnitId outer = walk.environment.lowering.entity_architecture;
    walk.environment.lowering.entity_architecture = architecture.unit;
    done = instantiate(walk, entity_scope, entity.unit, entity_declaration.statements);
    walk.environment.lowering.entity_architecture = outer;
  }
  if (done) done = instantiate(walk, architecture_scope, architecture.unit, architecture_body.statements);
  walk.bound.resize(bound);
  return done;
}

}  // namespace elaboration
