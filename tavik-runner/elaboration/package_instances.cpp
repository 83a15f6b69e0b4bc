// Package instantiations.
#include "elaboration/package_instances.h"

#include "elaboration/generic_maps.h"
#include "elaboration/generic_substitutions.h"
#include "elaboration/package_copies.h"
#include "elaboration/packages.h"
#include "elaboration/signals.h"
#include "elaboration/user_errors.h"
#include "lowering/calls/subprograms.h"
#include "lowering/environment/identifier_text.h"
#include "lowering/environment/instance_origins.h"
#include "lowering/environment/package_bodies.h"
#include "vhdl/ast/design_unit.h"

namespace elaboration {

namespace {

bool has_constant_generics(Environment& environment, ast_core::UnitId unit,
                           const vhdl_ast::NodeList& generics) {
  for (ast_core::NodeId id : generics)
    if (!is_substituted_generic(environment, EntityRef{unit, id})) return true;
  return false;
}

// Maps every node of the uninstantiated package that the instance copied to its copy; the copies of an
// instance declared in a generic package were copied again with each instance of that package, and lead
// back to the uninstantiated package through the earlier copies.
void substitute_copies(Environment& environment, EntityRef instance, ast_core::UnitId uninstantiated) {
  for (auto [origin, copy] : instance_copies(environment.store, instance)) {
    for (int step = 0; step < 16 && origin.is_set() && origin.unit != uninstantiated; ++step)
      origin = environment::instance_origin(environment.store, origin);
    if (origin.is_set() && origin.unit == uninstantiated)
      environment.substitution.insert_or_assign(origin, copy);
  }
}

Done elaborate_items(Environment& environment, ast_core::UnitId unit, const vhdl_ast::NodeList& items,
                     std::uint32_t scope, EntityRef owner) {
  for (ast_core::NodeId id : items) {
    EntityRef item{unit, id};
    const vhdl_ast::Node* node = environment.store.vhdl_node(item);
    if (node != nullptr && node->kind() == vhdl_ast::NodeKind::SignalDeclaration) {
      if (auto signal = elaborate_signal(environment, item, scope); !signal)
        return util::Err{std::move(signal).error()};
      continue;
    }
    if (auto done = elaborate_declaration(environment, item, scope, owner); !done) return done;
  }
  return util::Unit{};
}

// The instance that a package instantiation made and what it was made from.
struct Instantiation {
  EntityRef node;
  InstantiationParts declaration;
  EntityRef uninstantiated;
  const vhdl_ast::PackageDeclaration& generic_package;
  EntityRef instance;
  EntityRef body;
  // Whether a subprogram declares the instance: its generics and declarations are elaborated on every call.
  bool per_call;
};

// The package body of the package in the unit; none without one.
EntityRef package_body_in(environment::NodeStore& store, ast_core::UnitId id, EntityRef package) {
  const vhdl_ast::DesignUnit* unit = store.unit(id);
  if (unit == nullptr) return {};
  for (std::size_t index = 0; index < unit->size(); ++index) {
    const auto* body = unit->nodes()[index].get_if<vhdl_ast::PackageBody>();
    if (body != nullptr && body->reference == package)
      return EntityRef{id, ast_core::NodeId::from_index(index)};
  }
  return {};
}

// The body of a generic package declared in a declarative part: beside it, or, for a package declared in a
// library package, in that package's body; none without one.
EntityRef nested_package_body(environment::NodeStore& store, EntityRef package) {
  if (EntityRef beside = package_body_in(store, package.unit, package); beside.is_set()) return beside;
  ast_core::UnitId library_body = environment::library_package_body(store, package.unit);
  return library_body.is_some() ? package_body_in(store, library_body, package) : EntityRef{};
}

}  // namespace

EntityRef uninstantiated_body(environment::NodeStore& store, EntityRef uninstantiated) {
  ast_core::UnitId body = uninstantiated.node == store.unit(uninstantiated.unit)->root()
                              ? environment::library_package_body(store, uninstantiated.unit)
                              : ast_core::UnitId{};
  return body.is_some() ? EntityRef{body, store.unit(body)->root()}
                        : nested_package_body(store, uninstantiated);
}

std::optional<InstantiationParts> instantiation_parts(environment::NodeStore& store, EntityRef node) {
  const vhdl_ast::Node* read = store.vhdl_node(node);
  if (read == nullptr) return std::nullopt;
  if (const auto* declaration = read->get_if<vhdl_ast::PackageInstantiationDeclaration>())
    return InstantiationParts{declaration->reference, declaration->instance.node, declaration->generic_map,
                              declaration->pairs.items()};
  const auto* formal = read->get_if<vhdl_ast::InterfacePackageDeclaration>();
  if (formal == nullptr || formal->generic_map.kind == vhdl_ast::PackageGenericMap::Kind::Box)
    return std::nullopt;
  return InstantiationParts{formal->reference, formal->instance.node, formal->generic_map.associations, {}};
}

std::vector<EntityRef> package_instance_regions(Environment& environment, EntityRef instantiation) {
  std::optional<InstantiationParts> declaration = instantiation_parts(environment.store, instantiation);
  if (!declaration) return {};
  if (auto copy = environment.package_copies.find(instantiation); copy != environment.package_copies.end()) {
    std::vector<EntityRef> regions{EntityRef{copy->second.unit, copy->second.declaration}};
    if (copy->second.body.is_some()) regions.push_back(EntityRef{copy->second.unit, copy->second.body});
    return regions;
  }
  // The first instance keeps the generics of the uninstantiated package.
  std::vector<EntityRef> regions{EntityRef{instantiation.unit, declaration->instance},
                                 declaration->reference};
  if (EntityRef body = uninstantiated_body(environment.store, declaration->reference); body.is_set())
    regions.push_back(body);
  return regions;
}

namespace {

// Lets names that select a generic through a further instance denote that instance's copy of a constant
// generic (`constants` in `copy_unit`) and the actual of a generic type, subprogram or package.
void select_copied_generics(Environment& environment, const Instantiation& instantiation,
                            const environment::GenericSubstitution& actuals, ast_core::UnitId copy_unit,
                            std::span<const ast_core::NodeId> constants) {
  std::size_t constant = 0;
  for (ast_core::NodeId id : instantiation.generic_package.generics) {
    EntityRef generic{instantiation.uninstantiated.unit, id};
    EntityRef denoted;
    if (!is_substituted_generic(environment, generic)) {
      if (constant < constants.size()) denoted = EntityRef{copy_unit, constants[constant++]};
    } else if (auto actual = actuals.find(generic); actual != actuals.end()) {
      denoted = actual->second;
    }
    if (denoted.is_set()) environment.store.select_instance_generic(instantiation.node, generic, denoted);
  }
}

// The actuals of the instantiation's generic types, subprograms and packages as they stand now.
// `rebinds` tells whether a generic package's actual is a further instance of its package.
Done substitute_actuals(Environment& environment, const Instantiation& instantiation, std::uint32_t scope,
                        environment::GenericSubstitution& substituted, bool* rebinds = nullptr) {
  GenericBinder binder(environment, substituted);
  Done done = binder.substitute(scope, instantiation.uninstantiated.unit,
                                instantiation.generic_package.generics, instantiation.node.unit,
                                instantiation.declaration.generic_map, instantiation.declaration.pairs);
  if (rebinds != nullptr) *rebinds = binder.rebinds_instance_generics();
  return done;
}

// Whether the instance needs copies of its own although it may be the package's first: a generic package's
// actual is a further instance, whose generics the formal's names denote only in copies.
util::Result<bool, ElaborationError> needs_copies(Environment& environment,
                                                  const Instantiation& instantiation, std::uint32_t scope) {
  if (environment.package_copies.contains(instantiation.node)) return true;
  bool formal_package = false;
  for (ast_core::NodeId id : instantiation.generic_package.generics)
    if (const vhdl_ast::Node* node =
            environment.store.vhdl_node(EntityRef{instantiation.uninstantiated.unit, id});
        node != nullptr && node->kind() == vhdl_ast::NodeKind::InterfacePackageDeclaration)
      formal_package = true;
  if (!formal_package) return false;
  environment::GenericSubstitution probe;
  bool rebinds = false;
  if (auto done = substitute_actuals(environment, instantiation, scope, probe, &rebinds); !done)
    return util::Err{std::move(done).error()};
  return rebinds;
}

// Records the code of an instance declared in a subprogram for the subprogram's frame: the constant
// generics that `generics` declares for the formals of the generic package, and the regions.
void record_frame_instance(Environment& environment, const Instantiation& instantiation,
                           std::span<const ast_core::NodeId> generics, ast_core::UnitId generics_unit,
                           std::vector<EntityRef> regions) {
  lowering::LoweringContext::FrameInstance frame;
  std::size_t constant = 0;
  for (ast_core::NodeId id : instantiation.generic_package.generics) {
    EntityRef formal{instantiation.uninstantiated.unit, id};
    if (is_substituted_generic(environment, formal) || constant >= generics.size()) continue;
    frame.generics.emplace_back(EntityRef{generics_unit, generics[constant++]}, formal);
  }
  frame.regions = std::move(regions);
  environment.lowering.frame_instances.insert_or_assign(instantiation.node, std::move(frame));
}

// The constant generics of the generic package, in the order of its generic clause.
std::vector<ast_core::NodeId> constant_generics(Environment& environment,
                                                const Instantiation& instantiation) {
  std::vector<ast_core::NodeId> generics;
  for (ast_core::NodeId id : instantiation.generic_package.generics)
    if (!is_substituted_generic(environment, EntityRef{instantiation.uninstantiated.unit, id}))
      generics.push_back(id);
  return generics;
}

// A further instance of a generic package: its copies, made again whenever an instance of the design entity
// declaring it gives its generic types, subprograms or packages other actuals, with references to the
// instance leading to them, then its generics and declarations as the copies hold them.
Done elaborate_copy(Environment& environment, const Instantiation& instantiation, std::uint32_t scope,
                    EntityRef owner) {
  environment::GenericSubstitution substituted;
  if (auto done = substitute_actuals(environment, instantiation, scope, substituted); !done) return done;
  auto found = environment.package_copies.find(instantiation.node);
  if (found == environment.package_copies.end() || found->second.actuals != substituted) {
    PackageCopy copy = copy_package_instance(
        environment, {instantiation.instance, instantiation.uninstantiated, instantiation.body, substituted});
    for (const auto& [node, copied] : copy.instance_nodes)
      environment.substitution.insert_or_assign(node, copied);
    select_copied_generics(environment, instantiation, substituted, copy.unit, copy.generics);
    copy.actuals = std::move(substituted);
    found = environment.package_copies.insert_or_assign(instantiation.node, std::move(copy)).first;
  }
  const PackageCopy& copy = found->second;
  if (owner.is_set()) environment.entity_copy_units.insert(copy.unit.value);
  if (instantiation.per_call) {
    std::vector<EntityRef> regions{EntityRef{copy.unit, copy.declaration}};
    if (copy.body.is_some()) regions.push_back(EntityRef{copy.unit, copy.body});
    record_frame_instance(environment, instantiation, copy.generics, copy.unit, std::move(regions));
    if (!copy.body.is_some() || instantiation.body.unit == instantiation.uninstantiated.unit)
      return util::Unit{};
    return elaborate_unit_packages(environment, instantiation.body.unit, scope);
  }
  auto actuals = generic_actuals(environment, scope, instantiation.uninstantiated.unit,
                                 instantiation.generic_package.generics, instantiation.node.unit,
                                 instantiation.declaration.generic_map);
  if (!actuals) return util::Err{std::move(actuals).error()};
  std::vector<GenericActual> constants;
  for (std::size_t k = 0; k < actuals->size(); ++k)
    if (!is_substituted_generic(environment, EntityRef{instantiation.uninstantiated.unit,
                                                       instantiation.generic_package.generics.data[k]}))
      constants.push_back((*actuals)[k]);
  std::vector<ast_core::NodeId> generics = copy.generics;
  if (auto done = elaborate_generics(
          environment, copy.unit,
          vhdl_ast::NodeList{generics.data(), static_cast<std::uint32_t>(generics.size()), true}, constants,
          owner, scope, false);
      !done)
    return done;
  const vhdl_ast::DesignUnit* unit = environment.store.unit(copy.unit);
  const auto& package = unit->node(copy.declaration).get<vhdl_ast::PackageDeclaration>();
  if (auto done = elaborate_items(environment, copy.unit, package.declarations, scope, owner); !done)
    return done;
  if (!copy.body.is_some()) return util::Unit{};
  if (instantiation.body.unit != instantiation.uninstantiated.unit)
    if (auto done = elaborate_unit_packages(environment, instantiation.body.unit, scope); !done) return done;
  const auto& body = unit->node(copy.body).get<vhdl_ast::PackageBody>();
  return elaborate_items(environment, copy.unit, body.declarations, scope, owner);
}

Done elaborate_instance(Environment& environment, EntityRef instantiation, std::uint32_t scope,
                        EntityRef owner, bool per_call) {
  environment::NodeStore& store = environment.store;
  std::optional<InstantiationParts> declaration = instantiation_parts(store, instantiation);
  if (!declaration)
    return util::Err{
        internal_error(environment::node_reference_text(instantiation) + " is no package instantiation")};
  EntityRef uninstantiated = declaration->reference;
  EntityRef instance{instantiation.unit, declaration->instance};
  const vhdl_ast::Node* template_node = store.vhdl_node(uninstantiated);
  const auto* generic_package =
      template_node != nullptr ? template_node->get_if<vhdl_ast::PackageDeclaration>() : nullptr;
  const vhdl_ast::Node* instance_node = instance.node.is_some() ? store.vhdl_node(instance) : nullptr;
  const auto* copy =
      instance_node != nullptr ? instance_node->get_if<vhdl_ast::PackageDeclaration>() : nullptr;
  if (generic_package == nullptr || copy == nullptr)
    return util::Err{internal_error("a package instantiation has no instance")};
  ast_core::UnitId body = uninstantiated.node == store.unit(uninstantiated.unit)->root()
                              ? environment::library_package_body(store, uninstantiated.unit)
                              : ast_core::UnitId{};
  EntityRef body_node = uninstantiated_body(store, uninstantiated);
  Instantiation sources{instantiation, *declaration, uninstantiated, *generic_package,
                        instance,      body_node,    per_call};
  auto [first, inserted] = environment.package_instances.try_emplace(uninstantiated, instantiation);
  if (!inserted && first->second != instantiation) {
    if (body_node.is_set() ||
        has_constant_generics(environment, uninstantiated.unit, generic_package->generics))
      return elaborate_copy(environment, sources, scope, owner);
    if (per_call) {
      record_frame_instance(environment, sources, {}, instance.unit, {instance});
      return util::Unit{};
    }
    // Without copies of its own, the instance's generic types, subprograms and packages, selected through a
    // formal package given the instance, denote its actuals (not the first instance's).
    environment::GenericSubstitution substituted;
    if (auto done = substitute_actuals(environment, sources, scope, substituted); !done) return done;
    select_copied_generics(environment, sources, substituted, instance.unit, {});
    return elaborate_items(environment, instance.unit, copy->declarations, scope, owner);
  }
  auto copies = needs_copies(environment, sources, scope);
  if (!copies) return util::Err{std::move(copies).error()};
  if (*copies) return elaborate_copy(environment, sources, scope, owner);
  // The same declaration elaborated again lies in a design entity that elaborates once per instance.
  GenericBinder binder(environment, {}, false, !inserted);
  if (auto done = binder.substitute(scope, uninstantiated.unit, generic_package->generics, instantiation.unit,
                                    declaration->generic_map, declaration->pairs);
      !done)
    return done;
  substitute_copies(environment, instance, uninstantiated.unit);
  if (per_call) {
    std::vector<EntityRef> regions{instance};
    if (body_node.is_set()) regions.push_back(body_node);
    record_frame_instance(environment, sources, constant_generics(environment, sources), uninstantiated.unit,
                          std::move(regions));
    if (!body.is_some()) return util::Unit{};
    return elaborate_unit_packages(environment, body, scope);
  }
  auto actuals = generic_actuals(environment, scope, uninstantiated.unit, generic_package->generics,
                                 instantiation.unit, declaration->generic_map);
  if (!actuals) return util::Err{std::move(actuals).error()};
  if (auto done = elaborate_generics(environment, uninstantiated.unit, generic_package->generics, *actuals,
                                     owner, scope, false);
      !done)
    return done;
  if (auto done = elaborate_items(environment, instance.unit, copy->declarations, scope, owner); !done)
    return done;
  if (!body_node.is_set()) {
    bool library_package = uninstantiated.node == store.unit(uninstantiated.unit)->root();
    if (!library_package) return util::Unit{};
    return check_package_body_found(environment, uninstantiated.unit, generic_package->declarations, scope);
  }
  if (body.is_some())
    if (auto done = elaborate_unit_packages(environment, body, scope); !done) return done;
  const auto* package_body = store.vhdl_node(body_node)->get_if<vhdl_ast::PackageBody>();
  if (package_body == nullptr) return util::Unit{};
  return elaborate_items(environment, body_node.unit, package_body->declarations, scope, owner);
}

void prepare_per_call(Environment& environment, ast_core::UnitId unit, const vhdl_ast::NodeList& items,
                      std::uint32_t scope, EntityRef owner, bool instances_per_call);
void prepare_items_of(Environment& environment, EntityRef item, std::uint32_t scope, EntityRef owner,
                      bool per_call);

Done elaborate_placed_instance(Environment& environment, EntityRef instantiation, std::uint32_t scope,
                               EntityRef owner, bool per_call) {
  Done done = elaborate_instance(environment, instantiation, scope, owner, per_call);
  if (!done) return done;
  for (EntityRef region : package_instance_regions(environment, instantiation))
    environment.lowering.package_instance_homes.insert_or_assign(region, instantiation);
  if (!per_call) return done;
  // The instances and subprograms that the instance declares are elaborated with it on every call.
  auto frame = environment.lowering.frame_instances.find(instantiation);
  if (frame == environment.lowering.frame_instances.end()) return done;
  std::vector<EntityRef> regions = frame->second.regions;
  for (EntityRef region : regions) {
    const vhdl_ast::Node* node = environment.store.vhdl_node(region);
    const auto* package = node != nullptr ? node->get_if<vhdl_ast::PackageDeclaration>() : nullptr;
    const auto* body = node != nullptr ? node->get_if<vhdl_ast::PackageBody>() : nullptr;
    if (package == nullptr && body == nullptr) continue;
    prepare_per_call(environment, region.unit,
                     package != nullptr ? package->declarations : body->declarations, scope, owner, true);
  }
  return done;
}

// Prepares the package instances among the items of a subprogram, and those of the subprograms and
// protected type bodies among them. The instances among the items themselves are elaborated on every call,
// or, with `instances_per_call` false (those of a protected type body outside any subprogram), once here
// for every object of the type.
void prepare_per_call(Environment& environment, ast_core::UnitId unit, const vhdl_ast::NodeList& items,
                      std::uint32_t scope, EntityRef owner, bool instances_per_call) {
  for (ast_core::NodeId id : items) {
    EntityRef item{unit, id};
    const vhdl_ast::Node* declared = environment.store.vhdl_node(item);
    if (declared == nullptr) continue;
    if (declared->kind() == vhdl_ast::NodeKind::SubprogramBody ||
        declared->kind() == vhdl_ast::NodeKind::TypeDeclaration ||
        declared->kind() == vhdl_ast::NodeKind::SubprogramInstantiationDeclaration)
      prepare_items_of(environment, item, scope, owner, true);
    if (declared->kind() != vhdl_ast::NodeKind::PackageInstantiationDeclaration) continue;
    if (!instances_per_call && !environment.protected_body_instances[item].insert(scope).second) continue;
    // An instance elaborated when the subprogram is called or the type is first used meets no error when
    // neither happens.
    if (Done done = elaborate_placed_instance(environment, item, scope, owner, instances_per_call); !done)
      environment.lowering.frame_instances.insert_or_assign(
          item, lowering::LoweringContext::FrameInstance{{}, {}, std::move(done).error()});
  }
}

// `per_call` tells whether the item lies in a subprogram.
void prepare_items_of(Environment& environment, EntityRef item, std::uint32_t scope, EntityRef owner,
                      bool per_call) {
  const vhdl_ast::Node* node = environment.store.vhdl_node(item);
  if (node == nullptr) return;
  if (const auto* subprogram = node->get_if<vhdl_ast::SubprogramBody>()) {
    prepare_per_call(environment, item.unit, subprogram->declarations, scope, owner, true);
    return;
  }
  // An instance of a generic subprogram runs the copy of its body that analysis made, or, for a body
  // apart from the declaration, as in a package body, the copy that its calls lower.
  if (const auto* instance = node->get_if<vhdl_ast::SubprogramInstantiationDeclaration>()) {
    if (!instance->instance.node.is_some()) return;
    EntityRef copy{item.unit, instance->instance.node};
    const vhdl_ast::Node* copied = environment.store.vhdl_node(copy);
    if (copied != nullptr && copied->kind() == vhdl_ast::NodeKind::SubprogramDeclaration)
      copy = lowering::calls::body_of(environment.lowering, copy, copy.unit);
    if (copy.is_set()) prepare_items_of(environment, copy, scope, owner, per_call);
    return;
  }
  const auto* type = node->get_if<vhdl_ast::TypeDeclaration>();
  const vhdl_ast::Node* definition = type != nullptr && type->definition.is_some()
                                         ? environment.store.vhdl_node(EntityRef{item.unit, type->definition})
                                         : nullptr;
  const auto* body = definition != nullptr ? definition->get_if<vhdl_ast::ProtectedTypeBody>() : nullptr;
  if (body == nullptr) return;
  prepare_per_call(environment, item.unit, body->declarations, scope, owner, per_call);
}

}  // namespace

Done elaborate_package_instance(Environment& environment, EntityRef instantiation, std::uint32_t scope,
                                EntityRef owner) {
  return elaborate_placed_instance(environment, instantiation, scope, owner, false);
}

void prepare_frame_instances(Environment& environment, EntityRef item, std::uint32_t scope, EntityRef owner) {
  prepare_items_of(environment, item, scope, owner, false);
}

void prepare_protected_body_instances(Environment& environment, EntityRef body, std::uint32_t scope) {
  const vhdl_ast::Node* node = environment.store.vhdl_node(body);
  const auto* type = node != nullptr ? node->get_if<vhdl_ast::TypeDeclaration>() : nullptr;
  const vhdl_ast::Node* definition = type != nullptr && type->definition.is_some()
                                         ? environment.store.vhdl_node(EntityRef{body.unit, type->definition})
                                         : nullptr;
  const auto* items = definition != nullptr ? definition->get_if<vhdl_ast::ProtectedTypeBody>() : nullptr;
  if (items == nullptr) return;
  for (ast_core::NodeId id : items->declarations) {
    EntityRef item{body.unit, id};
    const vhdl_ast::Node* declared = environment.store.vhdl_node(item);
    if (declared == nullptr || declared->kind() != vhdl_ast::NodeKind::PackageInstantiationDeclaration ||
        !environment.protected_body_instances[item].insert(scope).second)
      continue;
    if (Done done = elaborate_placed_instance(environment, item, scope, EntityRef{}, false); !done)
      environment.lowering.frame_instances.insert_or_assign(
          item, lowering::LoweringContext::FrameInstance{{}, {}, std::move(done).error()});
  }
}

}  // namespace elaboration
