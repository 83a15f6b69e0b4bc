// Package elaboration order.
#include "elaboration/packages.h"

#include "elaboration/package_instances.h"
#include "elaboration/signals.h"
#include "lowering/calls/elaboration_order.h"
#include "lowering/environment/identifier_text.h"
#include "lowering/environment/package_bodies.h"
#include "lowering/expressions/path_segments.h"
#include "session/library_session.h"
#include "vhdl/ast/design_unit.h"

namespace elaboration {

namespace {

using vhdl_ast::NodeKind;

const vhdl_ast::Node* root_node(environment::NodeStore& store, ast_core::UnitId unit) {
  const vhdl_ast::DesignUnit* design_unit = store.unit(unit);
  if (design_unit == nullptr || !design_unit->root().is_some()) return nullptr;
  return &design_unit->node(design_unit->root());
}

class PackageElaboration {
 public:
  PackageElaboration(Environment& environment, std::uint32_t scope)
      : environment_(environment), scope_(scope) {}

  Done visit_dependencies(ast_core::UnitId unit) {
    const vhdl_ast::DesignUnit* design_unit = environment_.store.unit(unit);
    if (design_unit == nullptr) return util::Unit{};
    // The list is copied: visiting loads units, which may move the one that holds it.
    std::vector<ast_core::UnitId> dependencies(design_unit->dependencies().begin(),
                                               design_unit->dependencies().end());
    for (ast_core::UnitId dependency : dependencies)
      if (auto done = visit_unit(dependency); !done) return done;
    return util::Unit{};
  }

  Done visit_unit(ast_core::UnitId unit) {
    const vhdl_ast::Node* root = root_node(environment_.store, unit);
    if (root == nullptr) return util::Unit{};
    PackageQueue& queue = environment_.packages;
    if (const auto* package = root->get_if<vhdl_ast::PackageDeclaration>()) {
      // A generic package is elaborated through its instances; what it depends on is still visited.
      if (!package->generics.empty() && package->generic_map.empty()) {
        if (!queue.traversed.insert(unit.value).second) return util::Unit{};
        return visit_dependencies(unit);
      }
      if (!queue.queued.insert(unit.value).second) return util::Unit{};
      return elaborate_package(unit, *package);
    }
    if (root->kind() == NodeKind::ContextDeclaration) {
      if (!queue.traversed.insert(unit.value).second) return util::Unit{};
      return visit_dependencies(unit);
    }
    if (root->kind() == NodeKind::PackageInstantiationDeclaration) {
      if (!queue.queued.insert(unit.value).second) return util::Unit{};
      if (auto done = visit_dependencies(unit); !done) return done;
      return elaborate_package_instance(environment_, EntityRef{unit, environment_.store.unit(unit)->root()},
                                        scope_, {});
    }
    return util::Unit{};
  }

 private:
  // An error of the package's own items is located in the package (`:work:p:`), not in the instance
  // whose elaboration needed it.
  Done in_package(ast_core::UnitId unit, Done done) {
    if (done) return done;
    ElaborationError error = std::move(done).error();
    auto* located = std::get_if<runtime::module::LocatedError>(&error);
    const vhdl_ast::DesignUnit* design_unit = environment_.store.unit(unit);
    if (located == nullptr || design_unit == nullptr ||
        located->path != environment_.lowering.scope_path(scope_))
      return util::Err{std::move(error)};
    std::string library = environment::identifier_text(
        environment_.store.session().library(design_unit->library()).name.view());
    EntityRef package{unit, design_unit->root()};
    located->path = ":" + library + ":" +
                    lowering::expressions::declared_name_text(environment_.store, package).value_or("") + ":";
    return util::Err{std::move(error)};
  }

  Done elaborate_package(ast_core::UnitId unit, const vhdl_ast::PackageDeclaration& package) {
    if (auto done = visit_dependencies(unit); !done) return done;
    if (auto done = in_package(unit, elaborate_items(unit, package.declarations)); !done) return done;
    ast_core::UnitId body = environment::library_package_body(environment_.store, unit);
    if (!body.is_some()) {
      return check_package_body_found(environment_, unit, package.declarations, scope_);
    }
    if (auto done = visit_dependencies(body); !done) return done;
    const vhdl_ast::Node* body_root = root_node(environment_.store, body);
    const auto* package_body = body_root != nullptr ? body_root->get_if<vhdl_ast::PackageBody>() : nullptr;
    if (package_body == nullptr) return util::Unit{};
    // A subprogram of the body has no code for the body's items before it. (The package's own declarations
    // call them as designs do, whose simulators let them.)
    lowering::calls::enter_unelaborated(environment_.lowering, body, package_body->declarations);
    Done done = in_package(unit, elaborate_items(body, package_body->declarations));
    lowering::calls::leave_unelaborated(environment_.lowering, body, package_body->declarations);
    return done;
  }

  Done elaborate_items(ast_core::UnitId unit, const vhdl_ast::NodeList& items) {
    for (ast_core::NodeId id : items) {
      EntityRef item{unit, id};
      const vhdl_ast::Node* node = environment_.store.vhdl_node(item);
      if (node != nullptr && node->kind() == NodeKind::SignalDeclaration) {
        if (auto signal = elaborate_signal(environment_, item, scope_); !signal)
          return util::Err{std::move(signal).error()};
        continue;
      }
      // A package declared in the package, or its body, holds signals of its own.
      if (const auto* nested = node != nullptr ? node->get_if<vhdl_ast::PackageDeclaration>() : nullptr;
          nested != nullptr && nested->generics.empty()) {
        if (auto done = elaborate_items(unit, nested->declarations); !done) return done;
        continue;
      }
      if (const auto* nested = node != nullptr ? node->get_if<vhdl_ast::PackageBody>() : nullptr;
          nested != nullptr && !is_generic_package_body(*nested)) {
        if (auto done = elaborate_items(unit, nested->declarations); !done) return done;
        continue;
      }
      if (auto done = elaborate_declaration(environment_, item, scope_, {}); !done) return done;
    }
    return util::Unit{};
  }

  bool is_generic_package_body(const vhdl_ast::PackageBody& body) {
    const vhdl_ast::Node* package = environment_.store.vhdl_node(body.reference);
    const auto* declaration = package != nullptr ? package->get_if<vhdl_ast::PackageDeclaration>() : nullptr;
    return declaration != nullptr && !declaration->generics.empty();
  }

  Environment& environment_;
  std::uint32_t scope_;
};

}  // namespace

Done elaborate_package_unit(Environment& environment, ast_core::UnitId unit, std::uint32_t scope) {
  return PackageElaboration(environment, scope).visit_unit(unit);
}

Done elaborate_unit_packages(Environment& environment, ast_core::UnitId unit, std::uint32_t scope) {
  // Once a unit's dependencies are visited, each is queued or traversed: a further visit finds nothing new.
  if (environment.packages.dependencies_visited.contains(unit.value)) return util::Unit{};
  auto done = PackageElaboration(environment, scope).visit_dependencies(unit);
  if (done) environment.packages.dependencies_visited.insert(unit.value);
  return done;
}

Done check_package_body_found(Environment& environment, ast_core::UnitId unit,
                              const vhdl_ast::NodeList& declarations, std::uint32_t scope) {
  if (!environment::declarations_need_body(environment.store, unit, declarations)) return util::Unit{};
  // Located at the package declaration, which names what is missing.
  return util::Err{
      environment.lowering.error_at(EntityRef{unit, environment.store.unit(unit)->root()}, scope,
                                    environment::missing_package_body_message(environment.store, unit))};
}

}  // namespace elaboration
