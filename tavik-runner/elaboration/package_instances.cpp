// Package instantiations.
#include "elaboration/package_instances.h"

#include "elaboration/generic_maps.h"
#include "elaboration/generic_substitutions.h"
#include "elaboration/package_copies.h"
#include "elaboration/packages.h"
#include "elaboration/signals.h"
#include "elaboration/user_errors.h"
#include "lowering/environment/identifier_text.h"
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

// Maps every node of the uninstantiated package that the instance copied to its copy.
void substitute_copies(Environment& environment, EntityRef instance, ast_core::UnitId uninstantiated) {
  for (const auto& [origin, copy] : instance_copies(environment.store, instance))
    if (origin.unit == uninstantiated) environment.substitution.insert_or_assign(origin, copy);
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

// The instance that a PackageInstantiationDeclaration made and what it was made from.
struct Instantiation {
  EntityRef node;
  const vhdl_ast::PackageInstantiationDeclaration& declaration;
  EntityRef uninstantiated;
  const vhdl_ast::PackageDeclaration& generic_package;
  EntityRef instance;
  EntityRef body;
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

std::vector<EntityRef> package_instance_regions(Environment& environment, EntityRef instantiation) {
  const vhdl_ast::Node* node = environment.store.vhdl_node(instantiation);
  const auto* declaration =
      node != nullptr ? node->get_if<vhdl_ast::PackageInstantiationDeclaration>() : nullptr;
  if (declaration == nullptr) return {};
  if (auto copy = environment.package_copies.find(instantiation); copy != environment.package_copies.end()) {
    std::vector<EntityRef> regions{EntityRef{copy->second.unit, copy->second.declaration}};
    if (copy->second.body.is_some()) regions.push_back(EntityRef{copy->second.unit, copy->second.body});
    return regions;
  }
  // The first instance keeps the generics of the uninstantiated package.
  std::vector<EntityRef> regions{EntityRef{instantiation.unit, declaration->instance.node},
                                 declaration->reference};
  if (EntityRef body = uninstantiated_body(environment.store, declaration->reference); body.is_set())
    regions.push_back(body);
  return regions;
}

namespace {

// Lets names that select a generic through a further instance denote that instance's copy of a constant
// generic and the actual of a generic type, subprogram or package.
void select_copied_generics(Environment& environment, const Instantiation& instantiation,
                            const environment::GenericSubstitution& actuals, const PackageCopy& copy) {
  std::size_t constant = 0;
  for (ast_core::NodeId id : instantiation.generic_package.generics) {
    EntityRef generic{instantiation.uninstantiated.unit, id};
    EntityRef denoted;
    if (!is_substituted_generic(environment, generic)) {
      if (constant < copy.generics.size()) denoted = EntityRef{copy.unit, copy.generics[constant++]};
    } else if (auto actual = actuals.find(generic); actual != actuals.end()) {
      denoted = actual->second;
    }
    if (denoted.is_set()) environment.store.select_instance_generic(instantiation.node, generic, denoted);
  }
}

// The actuals of the instantiation's generic types, subprograms and packages as they stand now.
Done substitute_actuals(Environment& environment, const Instantiation& instantiation, std::uint32_t scope,
                        environment::GenericSubstitution& substituted) {
  GenericBinder binder(environment, substituted);
  return binder.substitute(scope, instantiation.uninstantiated.unit, instantiation.generic_package.generics,
                           instantiation.node.unit, instantiation.declaration.generic_map,
                           instantiation.declaration.pairs.items());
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
    select_copied_generics(environment, instantiation, substituted, copy);
    copy.actuals = std::move(substituted);
    found = environment.package_copies.insert_or_assign(instantiation.node, std::move(copy)).first;
  }
  const PackageCopy& copy = found->second;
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
                        EntityRef owner) {
  environment::NodeStore& store = environment.store;
  const vhdl_ast::Node* node = store.vhdl_node(instantiation);
  const auto* declaration =
      node != nullptr ? node->get_if<vhdl_ast::PackageInstantiationDeclaration>() : nullptr;
  if (declaration == nullptr)
    return util::Err{
        internal_error(environment::node_reference_text(instantiation) + " is no package instantiation")};
  EntityRef uninstantiated = declaration->reference;
  EntityRef instance{instantiation.unit, declaration->instance.node};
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
  Instantiation sources{instantiation, *declaration, uninstantiated, *generic_package, instance, body_node};
  auto [first, inserted] = environment.package_instances.try_emplace(uninstantiated, instantiation);
  if (!inserted && first->second != instantiation) {
    if (body_node.is_set() ||
        has_constant_generics(environment, uninstantiated.unit, generic_package->generics))
      return elaborate_copy(environment, sources, scope, owner);
    return elaborate_items(environment, instance.unit, copy->declarations, scope, owner);
  }
  // The same declaration elaborated again lies in a design entity that elaborates once per instance.
  GenericBinder binder(environment, {}, false, !inserted);
  if (auto done = binder.substitute(scope, uninstantiated.unit, generic_package->generics, instantiation.unit,
                                    declaration->generic_map, declaration->pairs.items());
      !done)
    return done;
  substitute_copies(environment, instance, uninstantiated.unit);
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

}  // namespace

Done elaborate_package_instance(Environment& environment, EntityRef instantiation, std::uint32_t scope,
                                EntityRef owner) {
  Done done = elaborate_instance(environment, instantiation, scope, owner);
  if (done)
    for (EntityRef region : package_instance_regions(environment, instantiation))
      environment.lowering.package_instance_homes.insert_or_assign(region, instantiation);
  return done;
}

}  // namespace elaboration
