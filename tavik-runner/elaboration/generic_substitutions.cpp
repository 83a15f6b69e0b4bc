// The design's substitution of generic types and subprograms.
#include "elaboration/generic_substitutions.h"

#include <algorithm>
#include <span>
#include <unordered_map>

#include "elaboration/package_instances.h"
#include "lowering/environment/names.h"
#include "lowering/expressions/path_segments.h"
#include "lowering/expressions/scalar_attributes.h"
#include "lowering/layouts/shape.h"
#include "lowering/layouts/type_environment.h"
#include "lowering/values/scalar_subtypes.h"
#include "lowering/values/static_values.h"
#include "vhdl/analyzer/associations/generic_actuals.h"
#include "vhdl/analyzer/generics/instance_queries.h"
#include "vhdl/analyzer/interface_class.h"
#include "vhdl/analyzer/type_queries.h"
#include "vhdl/ast/design_unit.h"
#include "vhdl/ast/node.h"
#include "vhdl/ast/traversal.h"

namespace elaboration {

namespace {

using vhdl_ast::NodeKind;

std::span<const ast_core::NodeId> parameters_of(const vhdl_ast::Node& node) {
  if (const auto* generic = node.get_if<vhdl_ast::InterfaceSubprogramDeclaration>())
    return generic->parameters.items();
  if (const auto* declaration = node.get_if<vhdl_ast::SubprogramDeclaration>())
    return declaration->parameters.items();
  if (const auto* body = node.get_if<vhdl_ast::SubprogramBody>()) return body->parameters.items();
  if (const auto* implicit = node.get_if<vhdl_ast::ImplicitSubprogram>()) return implicit->parameters.items();
  return {};
}

// The subtype that `x'SUBTYPE`, `x'ELEMENT` or `t'BASE` denotes: the declared subtype of the object x, or
// the type or subtype x names, or the element subtype or the base type of that. None for other names and for
// an object whose declared subtype leaves an index range open, which its value would close.
// Whether the name denotes an element, a slice or a field of an object, directly or through an alias.
bool names_part(environment::NodeStore& store, EntityRef name, int depth = 0) {
  const vhdl_ast::Node* node = store.vhdl_node(name);
  if (node == nullptr || depth > 16) return false;
  switch (node->kind()) {
    case NodeKind::IndexedName:
    case NodeKind::SliceName:
    case NodeKind::Slicing:
    case NodeKind::ApplyArguments:
      return true;
    case NodeKind::SelectedName: {
      const vhdl_ast::Node* target = store.vhdl_node(lowering::layouts::denoted_entity(store, name));
      if (target != nullptr && target->kind() == NodeKind::ElementDeclaration) return true;
      break;
    }
    default:
      break;
  }
  EntityRef alias = environment::object_alias(store, name);
  return alias.is_set() && names_part(store, environment::aliased_name(store, alias), depth + 1);
}

EntityRef attribute_subtype(environment::NodeStore& store, EntityRef name, int depth = 0) {
  const vhdl_ast::Node* node = store.vhdl_node(name);
  const auto* attribute = node != nullptr ? node->get_if<vhdl_ast::AttributeName>() : nullptr;
  if (attribute == nullptr || depth > 16) return {};
  using lowering::expressions::PredefinedAttribute;
  auto kind = static_cast<PredefinedAttribute>(attribute->attribute.predefined);
  if (kind != PredefinedAttribute::Subtype && kind != PredefinedAttribute::Element &&
      kind != PredefinedAttribute::Base)
    return {};
  EntityRef prefix{name.unit, attribute->prefix};
  EntityRef subtype = attribute_subtype(store, prefix, depth + 1);
  if (!subtype.is_set()) {
    EntityRef denoted = environment::follow_aliases(store, environment::try_name_target(store, prefix));
    const vhdl_ast::Node* declaration = store.vhdl_node(denoted);
    if (declaration == nullptr) return {};
    if (environment::is_object(store, denoted)) {
      // A part of an object has a subtype of its own, which the layouts read from the name.
      if (names_part(store, prefix)) return {};
      subtype = lowering::values::object_subtype(store, denoted);
      auto open = lowering::layouts::is_unconstrained(store, subtype);
      if (!open.ok() || *open) return {};
    } else if (declaration->kind() == NodeKind::TypeDeclaration ||
               declaration->kind() == NodeKind::SubtypeDeclaration) {
      subtype = denoted;
    }
  }
  if (!subtype.is_set() || kind == PredefinedAttribute::Subtype) return subtype;
  if (kind == PredefinedAttribute::Base) return vhdl_analyzer::base_type(store.context(), subtype);
  return vhdl_analyzer::element_subtype_of(store.context(), subtype);
}

// The nodes of the subtree below the root, the root included.
std::vector<ast_core::NodeId> subtree(environment::NodeStore& store, EntityRef root) {
  std::vector<ast_core::NodeId> nodes;
  std::vector<ast_core::NodeId> stack{root.node};
  while (!stack.empty()) {
    ast_core::NodeId id = stack.back();
    stack.pop_back();
    const vhdl_ast::Node* node = id.is_some() ? store.vhdl_node(EntityRef{root.unit, id}) : nullptr;
    if (node == nullptr) continue;
    nodes.push_back(id);
    vhdl_ast::visit_children(*node, [&](ast_core::NodeId child) { stack.push_back(child); });
  }
  return nodes;
}

// What a name of the binder's units denotes as written, before the substitution: a generic type names
// itself rather than its actual.
EntityRef written_target(environment::NodeStore& store, EntityRef name) {
  const vhdl_ast::Node* node = store.vhdl_node(name);
  if (node == nullptr) return {};
  return vhdl_analyzer::name_target(store.context(), name);
}

// Whether the actual of a generic type names a generic type as written, alone or as the type mark of a
// subtype indication without a constraint.
bool names_generic_type(environment::NodeStore& store, EntityRef actual) {
  const vhdl_ast::Node* node = store.vhdl_node(actual);
  if (const auto* indication = node != nullptr ? node->get_if<vhdl_ast::SubtypeIndication>() : nullptr) {
    if (indication->constraint.is_some() || indication->resolution_indication.is_some()) return false;
    actual = EntityRef{actual.unit, indication->type_mark};
  }
  const vhdl_ast::Node* named = store.vhdl_node(written_target(store, actual));
  return named != nullptr && named->kind() == NodeKind::InterfaceTypeDeclaration;
}

// Whether the name is `x'SUBTYPE` or `x'ELEMENT` of an object, whose value closes the index ranges that its
// declared subtype leaves open.
bool names_object_subtype(environment::NodeStore& store, EntityRef name) {
  const vhdl_ast::Node* node = store.vhdl_node(name);
  const auto* attribute = node != nullptr ? node->get_if<vhdl_ast::AttributeName>() : nullptr;
  if (attribute == nullptr) return false;
  auto kind = static_cast<lowering::expressions::PredefinedAttribute>(attribute->attribute.predefined);
  if (kind != lowering::expressions::PredefinedAttribute::Subtype &&
      kind != lowering::expressions::PredefinedAttribute::Element)
    return false;
  EntityRef object = environment::follow_aliases(
      store, environment::try_name_target(store, EntityRef{name.unit, attribute->prefix}));
  return environment::is_object(store, object);
}

// The subtype that the actual of a generic type denotes: a subtype indication itself, `x'SUBTYPE`,
// `x'ELEMENT` and `t'BASE`, else the type or subtype its name denotes.
EntityRef actual_subtype(Environment& environment, EntityRef actual) {
  const vhdl_ast::Node* node = environment.store.vhdl_node(actual);
  if (node != nullptr && node->kind() == NodeKind::SubtypeIndication) return actual;
  if (node != nullptr && node->kind() == NodeKind::AttributeName)
    return attribute_subtype(environment.store, actual);
  return environment::try_name_target(environment.store, actual);
}

// The type that a type of a subprogram's profile stands for: a generic type's actual base type.
EntityRef profile_type(environment::NodeStore& store, EntityRef type) {
  const vhdl_ast::Node* node = store.vhdl_node(type);
  if (node == nullptr || node->kind() != NodeKind::InterfaceTypeDeclaration) return type;
  return lowering::layouts::base_type_of(store, type);
}

// Whether the subprogram's profile is the generic subprogram's, with the generic types as their actuals
// give them, and its parameters have the classes and modes of the generic's.
bool fits_profile(environment::NodeStore& store, EntityRef generic, EntityRef subprogram) {
  if (!vhdl_analyzer::associations::parameters_conform(store.context(), subprogram, generic)) return false;
  const vhdl_analyzer::TypeProfile& wanted = vhdl_analyzer::cached_type_profile(store.context(), generic);
  const vhdl_analyzer::TypeProfile& given = vhdl_analyzer::cached_type_profile(store.context(), subprogram);
  if (!wanted.complete || !given.complete || wanted.parameters.size() != given.parameters.size() ||
      wanted.result.is_set() != given.result.is_set())
    return false;
  for (std::size_t i = 0; i < wanted.parameters.size(); ++i)
    if (profile_type(store, wanted.parameters[i]) != profile_type(store, given.parameters[i])) return false;
  return !wanted.result.is_set() || profile_type(store, wanted.result) == profile_type(store, given.result);
}

// Whether the node lies below the root, following parents.
bool lies_below(const vhdl_ast::DesignUnit& unit, ast_core::NodeId node, ast_core::NodeId root) {
  for (std::size_t step = 0; node.is_some() && step < unit.size(); ++step) {
    if (node == root) return true;
    node = unit.parent(node);
  }
  return false;
}

// Whether the node is the root of a package, a package body or a package instance.
bool is_package_node(const vhdl_ast::Node* node) {
  return node != nullptr &&
         (node->kind() == NodeKind::PackageDeclaration || node->kind() == NodeKind::PackageBody ||
          node->kind() == NodeKind::PackageInstantiationDeclaration);
}

// Whether the declaration lies in a package, whose objects every instance reaches alike: not in the copy of
// a package instance declared in a design entity, whose objects that entity's instance holds.
bool in_package(Environment& environment, EntityRef declaration) {
  environment::NodeStore& store = environment.store;
  const vhdl_ast::DesignUnit* unit = store.unit(declaration.unit);
  if (unit == nullptr) return false;
  ast_core::NodeId root = declaration.node;
  for (int step = 0; step < 4096 && unit->parent(root).is_some(); ++step) root = unit->parent(root);
  if (!is_package_node(store.vhdl_node(EntityRef{declaration.unit, root}))) return false;
  ast_core::UnitId home = environment.lowering.home_unit(declaration);
  const vhdl_ast::DesignUnit* home_unit = home == declaration.unit ? unit : store.unit(home);
  return home_unit != nullptr && is_package_node(store.vhdl_node(EntityRef{home, home_unit->root()}));
}

// Whether the body of the subprogram, or of one it calls, reads an object of the architecture, block or
// process around it other than a constant that analysis folded, also through the bounds of a type or subtype
// declared there: code called from another instance would look that object up in its own instance.
bool reads_instance_objects(Environment& environment, EntityRef subprogram) {
  environment::NodeStore& store = environment.store;
  std::vector<EntityRef> pending{subprogram};
  std::vector<EntityRef> seen;
  while (!pending.empty()) {
    EntityRef root = pending.back();
    pending.pop_back();
    if (std::find(seen.begin(), seen.end(), root) != seen.end() || seen.size() > 256) continue;
    seen.push_back(root);
    const vhdl_ast::DesignUnit* unit = store.unit(root.unit);
    if (unit == nullptr) continue;
    for (std::size_t index = 0; index < unit->size(); ++index) {
      ast_core::NodeId node = ast_core::NodeId::from_index(index);
      if (!lies_below(*unit, node, root.node)) continue;
      EntityRef named = environment::try_name_target(store, EntityRef{root.unit, node});
      if (!named.is_set() || (named.unit == root.unit && lies_below(*unit, named.node, root.node)) ||
          in_package(environment, named))
        continue;
      const vhdl_ast::Node* target = store.vhdl_node(named);
      if (target == nullptr) continue;
      if (target->kind() == NodeKind::SubprogramBody || target->kind() == NodeKind::TypeDeclaration ||
          target->kind() == NodeKind::SubtypeDeclaration) {
        pending.push_back(named);
        continue;
      }
      if (!environment::is_object(store, named)) continue;
      if (const auto* constant = target->get_if<vhdl_ast::ConstantDeclaration>();
          constant != nullptr && constant->value.is_some() &&
          lowering::values::static_scalar(store, EntityRef{named.unit, constant->value}))
        continue;
      return true;
    }
  }
  return false;
}

}  // namespace

std::vector<std::pair<EntityRef, EntityRef>> instance_copies(environment::NodeStore& store, EntityRef root) {
  std::vector<std::pair<EntityRef, EntityRef>> copies;
  const vhdl_ast::DesignUnit* unit = store.unit(root.unit);
  if (unit == nullptr || !root.node.is_some()) return copies;
  for (std::size_t index = 0; index < unit->size(); ++index) {
    ast_core::NodeId node = ast_core::NodeId::from_index(index);
    std::optional<EntityRef> origin = unit->origin(node);
    if (origin && lies_below(*unit, node, root.node))
      copies.emplace_back(*origin, EntityRef{root.unit, node});
  }
  return copies;
}

bool is_substituted_generic(Environment& environment, EntityRef generic) {
  const vhdl_ast::Node* node = environment.store.vhdl_node(generic);
  return node != nullptr && (node->kind() == NodeKind::InterfaceTypeDeclaration ||
                             node->kind() == NodeKind::InterfaceSubprogramDeclaration ||
                             node->kind() == NodeKind::InterfacePackageDeclaration);
}

GenericBinder::GenericBinder(Environment& environment, std::vector<ast_core::UnitId> units, bool scoped,
                             bool again)
    : environment_(environment),
      units_(std::move(units)),
      target_(environment.substitution),
      scoped_(scoped),
      again_(again && !scoped) {}

GenericBinder::GenericBinder(Environment& environment, environment::GenericSubstitution& target)
    : environment_(environment), target_(target), scoped_(false), again_(false) {}

GenericBinder::~GenericBinder() {
  auto restore = [](auto& scopes, const auto& records) {
    for (auto record = records.rbegin(); record != records.rend(); ++record) {
      if (record->second)
        scopes.insert_or_assign(record->first, *record->second);
      else
        scopes.erase(record->first);
    }
  };
  restore(environment_.lowering.package_actual_scopes, package_scopes_);
  restore(environment_.lowering.subtype_actual_scopes, subtype_scopes_);
  // The code of the held package instances reads their objects in the scope recorded for them, which the
  // next instance records again.
  if (!held_units_.empty()) environment_.lowering.forget_units(held_units_);
  if (!scoped_ || (entered_.empty() && shadowed_.empty())) return;
  for (EntityRef generic : entered_) target_.erase(generic);
  for (const auto& [generic, outer] : shadowed_) target_.insert_or_assign(generic, outer);
  environment_.lowering.forget_units(units_);
}

bool GenericBinder::names_own_declarations(EntityRef actual) {
  environment::NodeStore& store = environment_.store;
  std::vector<EntityRef> pending{actual};
  std::vector<EntityRef> seen;
  while (!pending.empty()) {
    EntityRef root = pending.back();
    pending.pop_back();
    if (std::find(seen.begin(), seen.end(), root) != seen.end()) continue;
    seen.push_back(root);
    const vhdl_ast::DesignUnit* unit = store.unit(root.unit);
    if (unit == nullptr || std::find(units_.begin(), units_.end(), root.unit) == units_.end()) continue;
    for (std::size_t index = 0; index < unit->size(); ++index) {
      ast_core::NodeId node = ast_core::NodeId::from_index(index);
      if (!lies_below(*unit, node, root.node)) continue;
      EntityRef named = environment::try_name_target(store, EntityRef{root.unit, node});
      // The actual's own declarations, as the parameters of a subprogram, belong to it.
      if (!named.is_set() || (named.unit == root.unit && lies_below(*unit, named.node, root.node))) continue;
      if ((is_substituted_generic(environment_, named) || environment::is_object(store, named)) &&
          std::find(units_.begin(), units_.end(), named.unit) != units_.end())
        return true;
      pending.push_back(named);
    }
  }
  return false;
}

std::vector<EntityRef> GenericBinder::own_subtypes_read(EntityRef actual) {
  environment::NodeStore& store = environment_.store;
  std::vector<EntityRef> subtypes;
  if (is_own(actual)) subtypes.push_back(actual);
  for (std::size_t next = 0; next < subtypes.size() && subtypes.size() < 256; ++next) {
    EntityRef root = subtypes[next];
    for (ast_core::NodeId node : subtree(store, root)) {
      EntityRef named = environment::follow_aliases(store, written_target(store, EntityRef{root.unit, node}));
      if (!named.is_set() || !is_own(named) ||
          std::find(subtypes.begin(), subtypes.end(), named) != subtypes.end())
        continue;
      const vhdl_ast::Node* target = store.vhdl_node(named);
      if (target != nullptr && target->kind() == NodeKind::SubtypeDeclaration) subtypes.push_back(named);
    }
  }
  return subtypes;
}

bool GenericBinder::reads_own_objects_through_subtypes(EntityRef actual) {
  environment::NodeStore& store = environment_.store;
  std::vector<EntityRef> subtypes = own_subtypes_read(actual);
  // What the subtypes name of the binder's units: only objects, whose values the enclosing instance holds.
  for (EntityRef root : subtypes) {
    for (ast_core::NodeId node : subtree(store, root)) {
      EntityRef named = environment::follow_aliases(store, written_target(store, EntityRef{root.unit, node}));
      if (!named.is_set() || !is_own(named) ||
          std::find(subtypes.begin(), subtypes.end(), named) != subtypes.end())
        continue;
      if (!environment::is_object(store, named) || is_substituted_generic(environment_, named)) return false;
    }
  }
  // Each subtype declaration is named only as the actual of a generic type, so its names are read in the
  // instance that gives it.
  for (ast_core::UnitId id : units_) {
    const vhdl_ast::DesignUnit* unit = store.unit(id);
    for (std::size_t index = 0; unit != nullptr && index < unit->size(); ++index) {
      EntityRef name{id, ast_core::NodeId::from_index(index)};
      EntityRef named = written_target(store, name);
      if (!named.is_set() || std::find(subtypes.begin(), subtypes.end(), named) == subtypes.end()) continue;
      // The actual may be a subtype indication of the type mark alone.
      ast_core::NodeId element_actual = name.node;
      const vhdl_ast::Node* parent = store.vhdl_node(EntityRef{id, unit->parent(element_actual)});
      if (const auto* indication =
              parent != nullptr ? parent->get_if<vhdl_ast::SubtypeIndication>() : nullptr;
          indication != nullptr && indication->type_mark == element_actual &&
          !indication->constraint.is_some()) {
        element_actual = unit->parent(element_actual);
        parent = store.vhdl_node(EntityRef{id, unit->parent(element_actual)});
      }
      const auto* association = parent != nullptr ? parent->get_if<vhdl_ast::AssociationElement>() : nullptr;
      const vhdl_ast::Node* formal =
          association != nullptr ? store.vhdl_node(association->reference) : nullptr;
      if (association == nullptr || association->actual != element_actual || formal == nullptr ||
          formal->kind() != NodeKind::InterfaceTypeDeclaration)
        return false;
    }
  }
  return true;
}

void GenericBinder::record_subtype_reads(std::uint32_t scope, EntityRef actual, bool chained) {
  if (!scoped_) return;
  environment::NodeStore& store = environment_.store;
  // The subtypes of the binder's units, given by an enclosing instance of the same design entity, read their
  // names in that instance.
  for (EntityRef subtype : own_subtypes_read(actual)) record_actual_scope(scope, subtype, false, {}, true);
  std::vector<EntityRef> pending{actual};
  std::vector<EntityRef> seen;
  while (!pending.empty() && seen.size() < 256) {
    EntityRef root = pending.back();
    pending.pop_back();
    if (std::find(seen.begin(), seen.end(), root) != seen.end()) continue;
    seen.push_back(root);
    for (ast_core::NodeId node : subtree(store, root)) {
      // The element subtype that analysis made of an element constraint (`x'ELEMENT` of `vv(0 to
      // 1)(p'range)`) refers to the constraint, whose names are read too.
      if (const vhdl_ast::Node* made = store.vhdl_node(EntityRef{root.unit, node});
          made != nullptr && made->kind() == NodeKind::ElementSubtype)
        pending.push_back(made->get<vhdl_ast::ElementSubtype>().element.ref);
      EntityRef named =
          environment::follow_aliases(store, environment::try_name_target(store, EntityRef{root.unit, node}));
      if (!named.is_set() || in_package(environment_, named)) continue;
      const vhdl_ast::Node* target = store.vhdl_node(named);
      if (target == nullptr) continue;
      if (target->kind() == NodeKind::SubtypeDeclaration || target->kind() == NodeKind::TypeDeclaration)
        pending.push_back(named);
      else if (environment::is_object(store, named) && !is_own(named) &&
               (!chained || environment_.lowering.package_actual_scopes.contains(named))) {
        record_actual_scope(scope, named, chained, root.unit);
        // A constant's value and an object's subtype read their own names, as `w + 1` of a constant that
        // the bounds name, which static evaluation folds where the subtype is elaborated.
        if (target->kind() != NodeKind::InterfaceObjectDeclaration) pending.push_back(named);
      }
    }
  }
}

EntityRef GenericBinder::chained_actual(EntityRef actual) const {
  if (!is_substituted_generic(environment_, actual)) return actual;
  if (auto chained = target_.find(actual); chained != target_.end()) return chained->second;
  // A binder with a substitution of its own, as for a further copy of a package instance, sees the actuals
  // of the enclosing instances' generics as well.
  if (auto outer = environment_.substitution.find(actual); outer != environment_.substitution.end())
    return outer->second;
  return actual;
}

Done GenericBinder::bind(std::uint32_t scope, EntityRef generic, EntityRef actual) {
  // An actual that is itself a generic with an actual, as a component's generic type, stands for that.
  if (auto chained = target_.find(actual);
      chained != target_.end() && is_substituted_generic(environment_, actual))
    actual = chained->second;
  auto [entry, inserted] = target_.try_emplace(generic, actual);
  if (inserted) {
    entered_.push_back(generic);
    return util::Unit{};
  }
  if (entry->second == actual) return util::Unit{};
  // What was lowered under the earlier actual, as the layouts of the unit's subtypes, is lowered again.
  if (again_) {
    entry->second = actual;
    environment_.lowering.forget_units(std::span<const ast_core::UnitId>(&generic.unit, 1));
    return util::Unit{};
  }
  // An instance of an enclosing design entity gives the generic another actual while it elaborates; an
  // actual that names the generics or objects of the enclosing instance would read them in the new one.
  if (!scoped_)
    return util::Err{
        environment_.lowering.not_supported(generic, scope, "generics that stand for two actuals at once")};
  const vhdl_ast::Node* formal = environment_.store.vhdl_node(generic);
  bool type_read_there = formal != nullptr && formal->kind() == NodeKind::InterfaceTypeDeclaration &&
                         reads_own_objects_through_subtypes(actual);
  if (!type_read_there && names_own_declarations(actual))
    return util::Err{environment_.lowering.not_supported(
        generic, scope, "actuals of generics that name the objects or generics of an enclosing instance")};
  if (shadowed_.empty()) environment_.lowering.forget_units(units_);
  shadowed_.emplace_back(generic, entry->second);
  entry->second = actual;
  return util::Unit{};
}

Done GenericBinder::bind_subprogram(std::uint32_t scope, EntityRef generic, EntityRef actual) {
  Environment& environment = environment_;
  // A value attribute of a type (`integer'image`) stands for the generic itself: calls apply it.
  if (const vhdl_ast::Node* node = environment.store.vhdl_node(actual);
      node != nullptr && node->kind() == NodeKind::AttributeName)
    return bind(scope, generic, actual);
  // An instance of a generic subprogram stands for its copy, as in a call.
  EntityRef subprogram = vhdl_analyzer::generics::instantiated_subprogram(
      environment.store.context(),
      environment::follow_aliases(environment.store,
                                  lowering::layouts::denoted_entity(environment.store, actual)));
  if (auto chained = target_.find(subprogram); chained != target_.end()) subprogram = chained->second;
  return bind_subprogram_to(scope, generic, subprogram);
}

Done GenericBinder::bind_subprogram_to(std::uint32_t scope, EntityRef generic, EntityRef subprogram) {
  Environment& environment = environment_;
  const vhdl_ast::Node* formal = environment.store.vhdl_node(generic);
  const vhdl_ast::Node* target = environment.store.vhdl_node(subprogram);
  // A generic that stands for a value attribute, as a component's bound to one, passes the attribute on.
  if (target != nullptr && target->kind() == NodeKind::AttributeName) return bind(scope, generic, subprogram);
  bool callable = target != nullptr && (target->kind() == NodeKind::SubprogramDeclaration ||
                                        target->kind() == NodeKind::SubprogramBody ||
                                        target->kind() == NodeKind::ImplicitSubprogram);
  if (formal == nullptr || !callable)
    return util::Err{
        environment.lowering.not_supported(generic, scope, "actuals of generic subprograms of this kind")};
  if (auto done = bind(scope, generic, subprogram); !done) return done;
  // A subprogram that reads the objects of the instance declaring it runs in that instance's tables; an
  // enclosing instance that passes it on keeps the tables it was first given in.
  if (scoped_ && target->kind() == NodeKind::SubprogramBody && !in_package(environment, subprogram) &&
      reads_instance_objects(environment, subprogram))
    record_actual_scope(scope, subprogram, true);
  std::span<const ast_core::NodeId> formals = parameters_of(*formal);
  std::span<const ast_core::NodeId> actuals = parameters_of(*target);
  for (std::size_t i = 0; i < formals.size() && i < actuals.size(); ++i)
    if (auto done = bind(scope, EntityRef{generic.unit, formals[i]}, EntityRef{subprogram.unit, actuals[i]});
        !done)
      return done;
  return util::Unit{};
}

Done GenericBinder::bind_package(std::uint32_t scope, EntityRef generic, EntityRef actual) {
  environment::NodeStore& store = environment_.store;
  EntityRef package = environment::follow_aliases(store, lowering::layouts::denoted_entity(store, actual));
  auto found = target_.find(package);
  if (found != target_.end()) package = found->second;
  // A generic package as the actual stands for the package instance that an enclosing instance gave it.
  bool chained = found != target_.end() ||
                 (store.vhdl_node(actual) != nullptr &&
                  is_substituted_generic(environment_, vhdl_analyzer::name_target(store.context(), actual)));
  return bind_package_to(scope, generic, package, actual, chained);
}

void GenericBinder::record_package_scope(std::uint32_t scope, EntityRef package, bool chained) {
  if (!scoped_ || in_package(environment_, package)) return;
  for (EntityRef region : package_instance_regions(environment_, package)) {
    record_actual_scope(scope, region, chained);
    // The instance's copies made by analysis lie in the unit declaring it, whose code is its own.
    if (region.unit != package.unit &&
        std::find(held_units_.begin(), held_units_.end(), region.unit) == held_units_.end())
      held_units_.push_back(region.unit);
  }
}

void GenericBinder::record_actual_scope(std::uint32_t scope, EntityRef region, bool chained,
                                        ast_core::UnitId name_unit, bool by_name) {
  auto& scopes =
      by_name ? environment_.lowering.subtype_actual_scopes : environment_.lowering.package_actual_scopes;
  auto found = scopes.find(region);
  std::optional<lowering::LoweringContext::PackageActualScope> before;
  if (found != scopes.end()) before = found->second;
  lowering::LoweringContext::PackageActualScope record;
  if (chained && before)
    record = *before;
  else
    record.scope_id = scope;
  record.units.insert(record.units.end(), units_.begin(), units_.end());
  if (name_unit.is_some()) record.name_units.push_back(name_unit);
  (by_name ? subtype_scopes_ : package_scopes_).emplace_back(region, std::move(before));
  scopes.insert_or_assign(region, std::move(record));
}

Done GenericBinder::bind_package_to(std::uint32_t scope, EntityRef generic, EntityRef package, EntityRef at,
                                    bool chained) {
  environment::NodeStore& store = environment_.store;
  const vhdl_ast::Node* target = store.vhdl_node(package);
  const auto* instantiation =
      target != nullptr ? target->get_if<vhdl_ast::PackageInstantiationDeclaration>() : nullptr;
  const auto* formal = store.vhdl_node(generic)->get_if<vhdl_ast::InterfacePackageDeclaration>();
  if (instantiation == nullptr || formal == nullptr || !formal->instance.node.is_some())
    return util::Err{
        environment_.lowering.not_supported(at, scope, "actuals of generic packages of this kind")};
  if (auto done = bind(scope, generic, package); !done) return done;
  record_package_scope(scope, package, chained);
  // The signals of an instance declared in a design entity live in the tables of the region declaring it:
  // the formal's copies of them are entered in the tables of the instance given the package instead.
  bool local = scoped_ && !in_package(environment_, package);
  // The formal's own instance was copied from the same uninstantiated package: each of its copies stands
  // for the actual's copy of the same node.
  // A further instance of a package has copies of its own, which the design's substitution names.
  std::unordered_map<EntityRef, EntityRef, lowering::EntityRefHash> actual_copies;
  for (const auto& [origin, copy] :
       instance_copies(store, EntityRef{package.unit, instantiation->instance.node})) {
    auto own = environment_.substitution.find(copy);
    actual_copies.emplace(origin, own != environment_.substitution.end() ? own->second : copy);
  }
  for (const auto& [origin, copy] : instance_copies(store, EntityRef{generic.unit, formal->instance.node})) {
    auto found = actual_copies.find(origin);
    // The instance of a formal package of a formal package is a copy of the copy that the package's own
    // formal package made: the node first copied names the actual's copy, or the generic it stands for.
    EntityRef first = origin;
    for (int depth = 0; found == actual_copies.end() && depth < 16; ++depth) {
      const vhdl_ast::DesignUnit* unit = store.unit(first.unit);
      std::optional<EntityRef> before = unit != nullptr ? unit->origin(first.node) : std::nullopt;
      if (!before) break;
      first = *before;
      found = actual_copies.find(first);
    }
    if (found == actual_copies.end()) {
      if (auto done = bind_formal_generic(scope, copy, first, package, instantiation->reference); !done)
        return done;
      continue;
    }
    if (const vhdl_ast::Node* actual = store.vhdl_node(found->second);
        local && actual != nullptr && actual->kind() == NodeKind::SignalDeclaration) {
      package_signals_.push_back({copy, found->second});
      continue;
    }
    if (auto done = bind(scope, copy, found->second); !done) return done;
  }
  if (chained) return util::Unit{};
  return bind_instance_generics(scope, package, instantiation->reference);
}

Done GenericBinder::bind_formal_generic(std::uint32_t scope, EntityRef copy, EntityRef generic,
                                        EntityRef package, EntityRef uninstantiated) {
  environment::NodeStore& store = environment_.store;
  const vhdl_ast::Node* node = store.vhdl_node(uninstantiated);
  const auto* generic_package = node != nullptr ? node->get_if<vhdl_ast::PackageDeclaration>() : nullptr;
  if (generic_package == nullptr || generic.unit != uninstantiated.unit ||
      std::find(generic_package->generics.begin(), generic_package->generics.end(), generic.node) ==
          generic_package->generics.end())
    return util::Unit{};
  // A further instance names what it gives each generic; the first keeps the generic constants of the
  // package and enters the actuals of the others in the design's substitution.
  EntityRef denoted = store.instance_generic(package, generic);
  if (!denoted.is_set()) {
    if (!is_substituted_generic(environment_, generic)) {
      denoted = generic;
    } else if (auto first = environment_.substitution.find(generic);
               first != environment_.substitution.end()) {
      denoted = first->second;
    }
  }
  if (!denoted.is_set()) return util::Unit{};
  const vhdl_ast::Node* actual = store.vhdl_node(denoted);
  switch (store.vhdl_node(generic)->kind()) {
    case NodeKind::InterfaceSubprogramDeclaration:
      // A value attribute of a type (`integer'image`) stands for the generic as it is.
      if (actual != nullptr && actual->kind() == NodeKind::AttributeName) return bind(scope, copy, denoted);
      return bind_subprogram_to(scope, copy, denoted);
    case NodeKind::InterfacePackageDeclaration:
      return bind_package_to(scope, copy, denoted, copy, true);
    default:
      return bind(scope, copy, denoted);
  }
}

Done GenericBinder::bind_instance_generics(std::uint32_t scope, EntityRef package, EntityRef uninstantiated) {
  // The design's substitution keeps what the package's first instance gave its generics.
  if (&target_ == &environment_.substitution) return util::Unit{};
  const vhdl_ast::Node* node = environment_.store.vhdl_node(uninstantiated);
  const auto* generic_package = node != nullptr ? node->get_if<vhdl_ast::PackageDeclaration>() : nullptr;
  if (generic_package == nullptr) return util::Unit{};
  for (ast_core::NodeId id : generic_package->generics) {
    EntityRef generic{uninstantiated.unit, id};
    EntityRef denoted = environment_.store.instance_generic(package, generic);
    if (!denoted.is_set()) continue;
    if (auto done = bind(scope, generic, denoted); !done) return done;
    rebinds_instance_generics_ = true;
  }
  return util::Unit{};
}

Done GenericBinder::forward(std::uint32_t scope, EntityRef generic, EntityRef local) {
  auto actual = target_.find(local);
  if (actual == target_.end())
    return util::Err{environment_.lowering.not_supported(
        generic, scope, "generic types, subprograms and packages without an actual")};
  const vhdl_ast::Node* node = environment_.store.vhdl_node(generic);
  switch (node != nullptr ? node->kind() : NodeKind::Error) {
    case NodeKind::InterfaceTypeDeclaration:
      record_subtype_reads(scope, actual->second);
      return bind(scope, generic, actual->second);
    case NodeKind::InterfaceSubprogramDeclaration:
      return bind_subprogram_to(scope, generic, actual->second);
    default:
      return bind_package_to(scope, generic, actual->second, generic, true);
  }
}

Done GenericBinder::substitute(std::uint32_t scope, ast_core::UnitId formal_unit,
                               const vhdl_ast::NodeList& formals, ast_core::UnitId map_unit,
                               const vhdl_ast::NodeList& map, std::span<const vhdl_ast::RefPair> associated,
                               std::string_view visible_where) {
  Environment& environment = environment_;
  std::vector<bool> mapped(formals.size, false);
  for (ast_core::NodeId id : map) {
    const vhdl_ast::Node* node = environment.store.vhdl_node(EntityRef{map_unit, id});
    const auto* association = node != nullptr ? node->get_if<vhdl_ast::AssociationElement>() : nullptr;
    if (association == nullptr || !association->actual.is_some()) continue;
    auto formal = std::find_if(formals.begin(), formals.end(), [&](ast_core::NodeId candidate) {
      return EntityRef{formal_unit, candidate} == association->reference;
    });
    if (formal == formals.end()) continue;
    EntityRef generic{formal_unit, *formal};
    EntityRef actual{map_unit, association->actual};
    const vhdl_ast::Node* generic_node = environment.store.vhdl_node(generic);
    if (generic_node == nullptr) continue;
    // `open` leaves a generic subprogram to its default, as no element does.
    const vhdl_ast::Node* actual_node = environment.store.vhdl_node(actual);
    if (generic_node->kind() == NodeKind::InterfaceSubprogramDeclaration && actual_node != nullptr &&
        actual_node->kind() == NodeKind::OpenActual)
      continue;
    mapped[static_cast<std::size_t>(formal - formals.begin())] = true;
    switch (generic_node->kind()) {
      case NodeKind::InterfaceTypeDeclaration: {
        EntityRef subtype = actual_subtype(environment, actual);
        // `x'SUBTYPE` or `x'ELEMENT` of an object whose value closes the index ranges its declared subtype
        // leaves open (a constant, a port of an unconstrained subtype) stands for itself: the layouts read
        // the object's, in the instance where the instantiation stands.
        if (!subtype.is_set() && names_object_subtype(environment.store, actual)) subtype = actual;
        if (!subtype.is_set())
          return util::Err{
              environment.lowering.not_supported(actual, scope, "actuals of generic types of this kind")};
        if (auto done = bind(scope, generic, subtype); !done) return done;
        // A generic type of an enclosing instance passed on reads its actual's names where that one does.
        record_subtype_reads(scope, subtype, names_generic_type(environment.store, actual));
        break;
      }
      case NodeKind::InterfaceSubprogramDeclaration:
        if (auto done = bind_subprogram(scope, generic, actual); !done) return done;
        break;
      case NodeKind::InterfacePackageDeclaration:
        if (auto done = bind_package(scope, generic, actual); !done) return done;
        break;
      default:
        break;
    }
  }
  for (std::size_t k = 0; k < formals.size; ++k) {
    EntityRef generic{formal_unit, formals.data[k]};
    if (mapped[k] || !is_substituted_generic(environment, generic)) continue;
    if (target_.contains(generic)) continue;
    // A generic package with a generic map of its own is that instance, which its generics elaborate.
    if (instantiation_parts(environment.store, generic)) continue;
    // A generic subprogram without an element takes the default that the instantiation chose, else the
    // subprogram its default names. A pair without a formal is for any generic subprogram of its name.
    auto chosen = std::find_if(associated.begin(), associated.end(), [&](const vhdl_ast::RefPair& pair) {
      bool named = pair.first.is_set()
                       ? pair.first == generic
                       : environment::same_declared_name(environment.store, generic, pair.second);
      return named && (visible_where.empty() || fits_profile(environment.store, generic, pair.second));
    });
    const auto* subprogram =
        environment.store.vhdl_node(generic)->get_if<vhdl_ast::InterfaceSubprogramDeclaration>();
    if (subprogram != nullptr && chosen != associated.end()) {
      // A default that is a generic subprogram with an actual, as a component's, stands for that actual; an
      // instance of a generic subprogram for its copy.
      EntityRef fallback = vhdl_analyzer::generics::instantiated_subprogram(
          environment.store.context(), environment::follow_aliases(environment.store, chosen->second));
      if (auto done = bind_subprogram_to(scope, generic, chained_actual(fallback)); !done) return done;
      continue;
    }
    if (subprogram != nullptr &&
        subprogram->default_subprogram.kind == vhdl_ast::SubprogramDefault::Kind::Name) {
      if (auto done =
              bind_subprogram(scope, generic, EntityRef{formal_unit, subprogram->default_subprogram.name});
          !done)
        return done;
      continue;
    }
    std::optional<std::string> name = lowering::expressions::declared_name_text(environment.store, generic);
    if (subprogram != nullptr && !visible_where.empty() &&
        subprogram->default_subprogram.kind == vhdl_ast::SubprogramDefault::Kind::Box)
      return util::Err{environment.lowering.error_at(
          generic, scope,
          "no subprogram visible where " + std::string(visible_where) +
              " stands fits the generic subprogram \"" + name.value_or("?") + "\"")};
    // Only generic subprograms have defaults: any other generic left without an actual has no value.
    return util::Err{
        environment.lowering.error_at(generic, scope, "generic \"" + name.value_or("?") + "\" has no value")};
  }
  return util::Unit{};
}

}  // namespace elaboration
