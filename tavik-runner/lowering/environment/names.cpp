#include "lowering/environment/names.h"

#include "lowering/environment/generic_substitution.h"
#include "lowering/sensitivity/signal_attributes.h"
#include "session/library_session.h"
#include "vhdl/analyzer/name_classification.h"
#include "vhdl/ast/design_unit.h"

namespace environment {

namespace {

using vhdl_ast::NodeKind;

constexpr int MAX_STEPS = 64;

bool is_bound(NodeStore& store, EntityRef target) {
  if (!target.is_set()) return false;
  const vhdl_ast::Node* node = store.vhdl_node(target);
  return node != nullptr && node->kind() != NodeKind::Error;
}

// A name's target (or, for names that resolution alone bound, its resolution) through the substitution;
// none when unbound or bound to an Error node.
EntityRef bound_target(NodeStore& store, EntityRef name) {
  EntityRef target = substitute(vhdl_analyzer::name_entity(store.context(), name));
  return is_bound(store, target) ? target : EntityRef{};
}

// A generic of a generic package selected through one of its instances: what it denotes in that instance.
// The instance knows it by the package's own generic, which the substitution may have replaced in `generic`
// already (by the actual of the package's first instance).
EntityRef selected_instance_generic(NodeStore& store, const vhdl_ast::SelectedName& selected, EntityRef name,
                                    EntityRef generic) {
  EntityRef instantiation = bound_target(store, EntityRef{name.unit, selected.prefix});
  if (!instantiation.is_set() ||
      store.vhdl_node(instantiation)->kind() != NodeKind::PackageInstantiationDeclaration)
    return generic;
  EntityRef denoted =
      store.instance_generic(instantiation, vhdl_analyzer::name_entity(store.context(), name));
  if (!denoted.is_set()) denoted = store.instance_generic(instantiation, generic);
  return denoted.is_set() ? denoted : generic;
}

}  // namespace

EntityRef selected_generic(NodeStore& store, EntityRef name, EntityRef target) {
  const vhdl_ast::Node* node = store.vhdl_node(name);
  const auto* selected = node != nullptr ? node->get_if<vhdl_ast::SelectedName>() : nullptr;
  if (selected == nullptr || !is_bound(store, target)) return target;
  return selected_instance_generic(store, *selected, name, target);
}

namespace {

EntityRef follow_aliases_at(NodeStore& store, EntityRef entity, int depth);
bool is_object_at(NodeStore& store, EntityRef entity, int depth);

// Aliases of names whose roots are aliases again nest the three walks; depth bounds the nesting.
EntityRef name_target_at(NodeStore& store, EntityRef name, int depth) {
  if (depth > MAX_STEPS) return {};
  bool derived = false;
  EntityRef root;
  for (int step = 0; step < MAX_STEPS && !root.is_set(); ++step) {
    const vhdl_ast::Node* node = store.vhdl_node(name);
    if (node == nullptr) return {};
    switch (node->kind()) {
      case NodeKind::SimpleName:
      case NodeKind::OperatorSymbol:
      case NodeKind::CharacterLiteral:
        root = bound_target(store, name);
        if (!root.is_set()) return {};
        break;
      case NodeKind::SelectedName: {
        EntityRef target = bound_target(store, name);
        if (!target.is_set()) return {};
        if (store.vhdl_node(target)->kind() != NodeKind::ElementDeclaration) {
          root = selected_instance_generic(store, node->get<vhdl_ast::SelectedName>(), name, target);
          break;
        }
        derived = true;
        name.node = node->get<vhdl_ast::SelectedName>().prefix;
        break;
      }
      case NodeKind::ExternalName:
        root = name;
        break;
      case NodeKind::ApplyArguments:
        derived = true;
        name.node = node->get<vhdl_ast::ApplyArguments>().prefix;
        break;
      case NodeKind::IndexedName:
        derived = true;
        name.node = node->get<vhdl_ast::IndexedName>().prefix;
        break;
      case NodeKind::Slicing:
        derived = true;
        name.node = node->get<vhdl_ast::Slicing>().prefix;
        break;
      case NodeKind::SliceName:
        derived = true;
        name.node = node->get<vhdl_ast::SliceName>().prefix;
        break;
      default:
        return {};
    }
  }
  // Arguments applied to anything but an object make a call or a conversion, which denotes no entity.
  if (derived && !is_object_at(store, root, depth + 1)) return {};
  return root;
}

EntityRef follow_aliases_at(NodeStore& store, EntityRef entity, int depth) {
  for (int step = 0; step < MAX_STEPS; ++step) {
    const vhdl_ast::Node* node = store.vhdl_node(entity);
    if (node == nullptr) return entity;
    EntityRef next;
    if (const auto* alias = node->get_if<vhdl_ast::AliasDeclaration>())
      next = name_target_at(store, EntityRef{entity.unit, alias->aliased_name}, depth + 1);
    else if (const auto* implicit = node->get_if<vhdl_ast::ImplicitAlias>())
      next = implicit->aliased.ref;
    if (!next.is_set() || next == entity) return entity;
    entity = next;
  }
  return entity;
}

bool is_object_at(NodeStore& store, EntityRef entity, int depth) {
  if (!entity.is_set()) return false;
  EntityRef followed = follow_aliases_at(store, entity, depth + 1);
  const vhdl_ast::Node* node = store.vhdl_node(followed);
  if (node == nullptr) return false;
  switch (node->kind()) {
    case NodeKind::SignalDeclaration:
    case NodeKind::VariableDeclaration:
    case NodeKind::ConstantDeclaration:
    case NodeKind::FileDeclaration:
    case NodeKind::InterfaceObjectDeclaration:
    case NodeKind::ImplicitSignal:
    case NodeKind::ImplicitParameter:
    case NodeKind::ParameterSpecification:
    case NodeKind::ExternalName:
      return true;
    case NodeKind::AliasDeclaration: {
      // An alias of an implicit signal (`s'STABLE(t)`) denotes that signal.
      const vhdl_ast::Node* aliased =
          store.vhdl_node(EntityRef{followed.unit, node->get<vhdl_ast::AliasDeclaration>().aliased_name});
      const auto* attribute = aliased != nullptr ? aliased->get_if<vhdl_ast::AttributeName>() : nullptr;
      return attribute != nullptr && lowering::sensitivity::is_signal_attribute(attribute->attribute);
    }
    default:
      return false;
  }
}

}  // namespace

EntityRef try_name_target(NodeStore& store, EntityRef name) { return name_target_at(store, name, 0); }

EntityRef follow_aliases(NodeStore& store, EntityRef entity) { return follow_aliases_at(store, entity, 0); }

bool same_declared_name(NodeStore& store, EntityRef a, EntityRef b) {
  const vhdl_ast::Node* first = store.vhdl_node(a);
  const vhdl_ast::Node* second = store.vhdl_node(b);
  std::optional<vhdl_ast::Designator> x = first != nullptr ? first->declared_name() : std::nullopt;
  std::optional<vhdl_ast::Designator> y = second != nullptr ? second->declared_name() : std::nullopt;
  return x && y && x->is_some() && x->kind == y->kind && x->op == y->op && x->character == y->character &&
         x->identifier == y->identifier;
}

bool is_object(NodeStore& store, EntityRef entity) { return is_object_at(store, entity, 0); }

EntityRef object_alias(NodeStore& store, EntityRef name) {
  const vhdl_ast::Node* node = store.vhdl_node(name);
  if (node == nullptr || (node->kind() != NodeKind::SimpleName && node->kind() != NodeKind::SelectedName))
    return {};
  EntityRef target = bound_target(store, name);
  const vhdl_ast::Node* declaration = target.is_set() ? store.vhdl_node(target) : nullptr;
  if (declaration == nullptr || declaration->kind() != NodeKind::AliasDeclaration) return {};
  const vhdl_ast::Node* aliased = store.vhdl_node(aliased_name(store, target));
  if (aliased == nullptr || aliased->kind() == NodeKind::ExternalName ||
      aliased->kind() == NodeKind::AttributeName || !is_object(store, target))
    return {};
  return target;
}

std::optional<ast_core::NodeId> part_prefix(const vhdl_ast::Node& node) {
  if (const auto* indexed = node.get_if<vhdl_ast::IndexedName>()) return indexed->prefix;
  if (const auto* applied = node.get_if<vhdl_ast::ApplyArguments>()) return applied->prefix;
  if (const auto* slice = node.get_if<vhdl_ast::SliceName>()) return slice->prefix;
  if (const auto* slicing = node.get_if<vhdl_ast::Slicing>()) return slicing->prefix;
  if (const auto* selected = node.get_if<vhdl_ast::SelectedName>()) return selected->prefix;
  return std::nullopt;
}

std::optional<Indexing> indexing_of(NodeStore& store, EntityRef name) {
  const vhdl_ast::Node* node = store.vhdl_node(name);
  if (node == nullptr) return std::nullopt;
  Indexing indexing;
  vhdl_ast::NodeList list;
  if (const auto* indexed = node->get_if<vhdl_ast::IndexedName>()) {
    indexing.prefix = EntityRef{name.unit, indexed->prefix};
    list = indexed->indexes;
  } else if (const auto* applied = node->get_if<vhdl_ast::ApplyArguments>()) {
    if (applied_range(store, name).is_set()) return std::nullopt;
    indexing.prefix = EntityRef{name.unit, applied->prefix};
    list = applied->arguments;
  } else if (const auto* call = node->get_if<vhdl_ast::FunctionCall>()) {
    // Arguments applied to an object's name index it, however the name was parsed.
    EntityRef prefix{name.unit, call->function_name};
    const vhdl_ast::Node* prefix_node = store.vhdl_node(prefix);
    if (prefix_node == nullptr ||
        (prefix_node->kind() != vhdl_ast::NodeKind::SimpleName &&
         prefix_node->kind() != vhdl_ast::NodeKind::SelectedName) ||
        !is_object(store, try_name_target(store, prefix)))
      return std::nullopt;
    indexing.prefix = prefix;
    list = call->parameters;
  } else {
    return std::nullopt;
  }
  for (vhdl_ast::NodeId id : list) {
    const vhdl_ast::Node* element = store.vhdl_node(EntityRef{name.unit, id});
    const auto* association = element != nullptr ? element->get_if<vhdl_ast::AssociationElement>() : nullptr;
    indexing.indexes.push_back(EntityRef{name.unit, association != nullptr ? association->actual : id});
  }
  return indexing;
}

EntityRef applied_range(NodeStore& store, EntityRef name) {
  const vhdl_ast::Node* node = store.vhdl_node(name);
  const auto* applied = node != nullptr ? node->get_if<vhdl_ast::ApplyArguments>() : nullptr;
  if (applied == nullptr || applied->arguments.size != 1) return {};
  EntityRef argument{name.unit, applied->arguments[0]};
  const vhdl_ast::Node* element = store.vhdl_node(argument);
  if (const auto* association =
          element != nullptr ? element->get_if<vhdl_ast::AssociationElement>() : nullptr)
    argument = EntityRef{name.unit, association->actual};
  const vhdl_ast::Node* range = store.vhdl_node(argument);
  return range != nullptr && range->kind() == vhdl_ast::NodeKind::ExplicitRange ? argument : EntityRef{};
}

std::optional<std::pair<EntityRef, EntityRef>> slice_of(NodeStore& store, EntityRef name) {
  const vhdl_ast::Node* node = store.vhdl_node(name);
  if (node == nullptr) return std::nullopt;
  if (const auto* slice = node->get_if<vhdl_ast::SliceName>())
    return std::pair{EntityRef{name.unit, slice->prefix}, EntityRef{name.unit, slice->range}};
  if (const auto* slice = node->get_if<vhdl_ast::Slicing>())
    return std::pair{EntityRef{name.unit, slice->prefix}, EntityRef{name.unit, slice->range}};
  if (EntityRef range = applied_range(store, name); range.is_set())
    return std::pair{EntityRef{name.unit, node->get<vhdl_ast::ApplyArguments>().prefix}, range};
  return std::nullopt;
}

EntityRef designator_root(NodeStore& store, EntityRef name) {
  EntityRef root = name;
  for (const vhdl_ast::Node* at = store.vhdl_node(root); at != nullptr; at = store.vhdl_node(root)) {
    std::optional<ast_core::NodeId> prefix = part_prefix(*at);
    if (!prefix) break;
    root = EntityRef{root.unit, *prefix};
  }
  return root;
}

EntityRef aliased_name(NodeStore& store, EntityRef alias) {
  return EntityRef{alias.unit, store.vhdl_node(alias)->get<vhdl_ast::AliasDeclaration>().aliased_name};
}

bool is_declared_in(NodeStore& store, EntityRef declaration, std::string_view library,
                    std::string_view package, std::string_view name) {
  const vhdl_ast::Node* node = store.vhdl_node(declaration);
  std::optional<vhdl_ast::Designator> declared = node != nullptr ? node->declared_name() : std::nullopt;
  if (!declared || declared->identifier != names::Identifier::basic(name)) return false;
  const vhdl_ast::DesignUnit* unit = store.unit(declaration.unit);
  if (unit == nullptr || unit->name().first != names::Identifier::basic(package)) return false;
  const session::LibrarySession& session = store.session();
  return session.library(unit->library()).name.view() == names::Identifier::basic(library);
}

}  // namespace environment
