// Bodies of instances of generic subprograms.
#include "lowering/calls/instance_bodies.h"

#include <span>
#include <unordered_map>

#include "lowering/environment/generic_substitution.h"
#include "lowering/environment/unit_copies.h"
#include "util/fatal.h"

namespace lowering::calls {

namespace {

using ast_core::NodeId;

std::span<const NodeId> generics_of(const vhdl_ast::Node& node) {
  if (const auto* declaration = node.get_if<vhdl_ast::SubprogramDeclaration>())
    return declaration->generics.items();
  if (const auto* body = node.get_if<vhdl_ast::SubprogramBody>()) return body->generics.items();
  return {};
}

std::span<const NodeId> parameters_of(const vhdl_ast::Node& node) {
  if (const auto* generic = node.get_if<vhdl_ast::InterfaceSubprogramDeclaration>())
    return generic->parameters.items();
  return {};
}

// The instance copy that an interface package of a generic list holds, none for another node.
EntityRef interface_package_instance(environment::NodeStore& store, EntityRef node) {
  const vhdl_ast::Node* found = store.vhdl_node(node);
  const auto* package = found != nullptr ? found->get_if<vhdl_ast::InterfacePackageDeclaration>() : nullptr;
  if (package == nullptr || !package->instance.node.is_some()) return {};
  return EntityRef{node.unit, package->instance.node};
}

// An interface package that the body repeats has an instance copy of its own, made from the same
// uninstantiated package as the declaration's: each of its nodes leads where the declaration's copy of the
// same node leads.
void bind_interface_package(environment::NodeStore& store, environment::GenericSubstitution& actuals,
                            EntityRef formal, EntityRef own) {
  EntityRef formal_instance = interface_package_instance(store, formal);
  EntityRef own_instance = interface_package_instance(store, own);
  const vhdl_ast::DesignUnit* formal_unit = store.unit(formal.unit);
  const vhdl_ast::DesignUnit* own_unit = store.unit(own.unit);
  if (!formal_instance.is_set() || !own_instance.is_set() || formal_unit == nullptr || own_unit == nullptr)
    return;
  std::unordered_map<EntityRef, EntityRef, environment::EntityRefHash> by_origin;
  for (NodeId node : environment::nodes_below(*formal_unit, formal_instance.node))
    if (std::optional<EntityRef> origin = formal_unit->origin(node))
      by_origin.emplace(*origin, EntityRef{formal.unit, node});
  for (NodeId node : environment::nodes_below(*own_unit, own_instance.node)) {
    std::optional<EntityRef> origin = own_unit->origin(node);
    auto copy = origin ? by_origin.find(*origin) : by_origin.end();
    if (copy == by_origin.end()) continue;
    auto actual = actuals.find(copy->second);
    actuals.insert_or_assign(EntityRef{own.unit, node},
                             actual != actuals.end() ? actual->second : copy->second);
  }
}

// The instantiation whose copy of a generic subprogram the node is, if it is one.
const vhdl_ast::SubprogramInstantiationDeclaration* instantiation_of(environment::NodeStore& store,
                                                                     EntityRef node) {
  const vhdl_ast::DesignUnit* unit = store.unit(node.unit);
  if (unit == nullptr || !node.node.is_some()) return nullptr;
  const vhdl_ast::Node* parent = store.vhdl_node(EntityRef{node.unit, unit->parent(node.node)});
  return parent != nullptr ? parent->get_if<vhdl_ast::SubprogramInstantiationDeclaration>() : nullptr;
}

// What the references to the generics lead to in the instance's copies, as analysis recorded it in the
// instantiation, for the generics of the declaration and, by position, for those that the body repeats.
// False when a generic of the body has no binding.
bool bind_generics(environment::NodeStore& store, environment::GenericSubstitution& actuals,
                   EntityRef declaration, EntityRef body, EntityRef instance) {
  const vhdl_ast::SubprogramInstantiationDeclaration* instantiation = instantiation_of(store, instance);
  if (instantiation == nullptr) return false;
  for (const vhdl_ast::RefPair& pair : instantiation->pairs)
    actuals.insert_or_assign(pair.first, pair.second);
  // Inside the body its own name denotes the instance, as in a recursive call.
  actuals.insert_or_assign(declaration, instance);
  std::span<const NodeId> formals = generics_of(*store.vhdl_node(declaration));
  std::span<const NodeId> repeated = generics_of(*store.vhdl_node(body));
  if (formals.size() != repeated.size()) return false;
  for (std::size_t k = 0; k < formals.size(); ++k) {
    EntityRef formal{declaration.unit, formals[k]};
    auto actual = actuals.find(formal);
    if (actual == actuals.end()) return false;
    EntityRef own{body.unit, repeated[k]};
    actuals.insert_or_assign(own, actual->second);
    bind_interface_package(store, actuals, formal, own);
    std::span<const NodeId> parameters = parameters_of(*store.vhdl_node(formal));
    std::span<const NodeId> own_parameters = parameters_of(*store.vhdl_node(own));
    for (std::size_t i = 0; i < parameters.size() && i < own_parameters.size(); ++i)
      if (auto bound = actuals.find(EntityRef{formal.unit, parameters[i]}); bound != actuals.end())
        actuals.insert_or_assign(EntityRef{own.unit, own_parameters[i]}, bound->second);
  }
  return true;
}

EntityRef copy_body(environment::NodeStore& store, EntityRef instance, EntityRef declaration,
                    EntityRef generic_body) {
  std::shared_ptr<const vhdl_ast::DesignUnit> source = store.shared_unit(generic_body.unit);
  TAVIK_ASSERT(source != nullptr, "the unit of a generic subprogram body is loaded");
  environment::GenericSubstitution actuals;
  if (!bind_generics(store, actuals, declaration, generic_body, instance)) return {};
  ast_core::UnitId id = store.new_unit_id();
  std::vector<NodeId> nodes = environment::nodes_below(*source, generic_body.node);
  vhdl_analyzer::generics::CopyMap copies;
  for (std::size_t index = 0; index < nodes.size(); ++index)
    copies.emplace(nodes[index].value, NodeId::from_index(index).value);
  vhdl_ast::DesignUnit unit;
  unit.set_id(id);
  unit.set_library(source->library());
  unit.set_name(source->name());
  unit.set_source_file(std::shared_ptr<const source::file::SourceFile>(source, source->source_file()));
  std::vector<ast_core::UnitId> dependencies{generic_body.unit, instance.unit};
  for (ast_core::UnitId dependency : source->dependencies()) dependencies.push_back(dependency);
  unit.set_dependencies(std::move(dependencies));
  unit.reserve(nodes.size());
  environment::push_copies(
      unit, *source, generic_body.unit, copies, nodes,
      [&](EntityRef& ref) {
        if (auto actual = actuals.find(ref); actual != actuals.end()) {
          ref = actual->second;
          return;
        }
        if (ref.unit != generic_body.unit) return;
        if (auto copied = copies.find(ref.node.value); copied != copies.end())
          ref = EntityRef{id, NodeId{copied->second}};
      },
      [&](NodeId node) { return source->span(node); });
  NodeId root{copies.at(generic_body.node.value)};
  unit.set_root(root);
  store.adopt(std::move(unit), instance);
  return EntityRef{id, root};
}

}  // namespace

EntityRef instantiated_subprogram(environment::NodeStore& store, EntityRef instance) {
  const vhdl_ast::SubprogramInstantiationDeclaration* instantiation = instantiation_of(store, instance);
  return instantiation != nullptr ? instantiation->reference : EntityRef{};
}

EntityRef instance_body(LoweringContext& context, EntityRef instance, EntityRef generic_body) {
  InstanceBodyKey key{instance, generic_body};
  if (auto found = context.instance_bodies.find(key); found != context.instance_bodies.end())
    return found->second;
  environment::NodeStore& store = context.store;
  EntityRef declaration = instantiated_subprogram(store, instance);
  const vhdl_ast::Node* node = store.vhdl_node(declaration);
  if (node == nullptr || node->kind() != vhdl_ast::NodeKind::SubprogramDeclaration ||
      generics_of(*node).empty())
    return {};
  EntityRef body = copy_body(store, instance, declaration, generic_body);
  context.instance_bodies.emplace(key, body);
  // The copy reaches the frame that its instance is declared in, as a body declared there would.
  if (body.is_set()) context.package_instance_homes.insert_or_assign(body, instance);
  return body;
}

}  // namespace lowering::calls
