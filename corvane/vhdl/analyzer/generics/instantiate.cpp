#include "vhdl/analyzer/generics/instantiate.h"

#include <algorithm>
#include <span>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "vhdl/analyzer/context_clause.h"
#include "vhdl/analyzer/generics/array_operations.h"
#include "vhdl/analyzer/generics/instance_queries.h"
#include "vhdl/analyzer/generics/refresh.h"
#include "vhdl/analyzer/region.h"
#include "vhdl/analyzer/type_queries.h"
#include "vhdl/ast/traversal.h"

namespace vhdl_analyzer::generics {

namespace {

using RefMap = std::unordered_map<EntityRef, EntityRef, EntityRefHash>;
using vhdl_ast::DesignUnit;

bool is_indexed_implicit(NodeKind kind) {
  switch (kind) {
    case NodeKind::LibraryReference:
    case NodeKind::ImplicitSubprogram:
    case NodeKind::ImplicitAlias:
    case NodeKind::ImplicitSignal:
    case NodeKind::AnonymousType:
    case NodeKind::AnonymousSubtype:
    case NodeKind::SliceSubtype:
    case NodeKind::ElementSubtype:
      return true;
    default:
      return false;
  }
}

ImplicitItems index_implicit_items(const DesignUnit& unit, UnitId unit_id) {
  ImplicitItems items;
  for (std::size_t i = 0; i < unit.size(); ++i) {
    const Node& node = unit.nodes()[i];
    if (!is_indexed_implicit(node.kind())) continue;
    EntityRef owner = node.origin();
    if (owner.unit == unit_id && owner.node.is_some())
      items[owner.node.value].push_back(NodeId::from_index(i));
  }
  return items;
}

// The index of a unit: built afresh for the current unit, which grows, and once for every other unit.
std::shared_ptr<const ImplicitItems> implicit_items_by_owner(const Context& context, UnitId unit_id) {
  const DesignUnit* unit = context.unit(unit_id);
  if (unit == nullptr) return std::make_shared<const ImplicitItems>();
  if (unit_id == context.unit_id())
    return std::make_shared<const ImplicitItems>(index_implicit_items(*unit, unit_id));
  auto& cached = context.implicit_items_cache()[unit_id.value];
  if (!cached) cached = std::make_shared<const ImplicitItems>(index_implicit_items(*unit, unit_id));
  return cached;
}

std::span<const NodeId> items_of(const ImplicitItems& items, NodeId owner) {
  auto found = items.find(owner.value);
  if (found == items.end()) return {};
  return found->second;
}

// The parameters of a subprogram of any kind, or none.
std::span<const NodeId> parameters_of(const Node& node) {
  return node.visit([](const auto& payload) -> std::span<const NodeId> {
    if constexpr (requires { payload.parameters.data; }) return payload.parameters.items();
    return {};
  });
}

// Pairs the formal's parameters with the actual's when both have as many.
void map_parameters(const Context& context, EntityRef formal, EntityRef actual, RefMap& substitution) {
  std::span<const NodeId> formals = parameters_of(context.node(formal));
  std::span<const NodeId> actuals = parameters_of(context.node(actual));
  if (formals.size() != actuals.size()) return;
  for (std::size_t i = 0; i < formals.size(); ++i)
    substitution[EntityRef{formal.unit, formals[i]}] = EntityRef{actual.unit, actuals[i]};
}

// The children of a node into `out`, which it empties first; of a package, without its generic clause,
// which a formal package's copy keeps and an instance's copy leaves empty.
void children_of(const Node& node, std::vector<NodeId>& out) {
  out.clear();
  const auto* package = node.get_if<vhdl_ast::PackageDeclaration>();
  vhdl_ast::visit_children(node, [&](NodeId child) {
    if (package == nullptr ||
        std::find(package->generics.begin(), package->generics.end(), child) == package->generics.end())
      out.push_back(child);
  });
}

// Maps the nodes of a formal package's instance to those of its actual's instance, node by node while the
// two subtrees have the same shape; implicit items are paired as children are.
void map_package_instances(const Context& context, EntityRef formal_root, EntityRef actual_root,
                           RefMap& substitution) {
  const DesignUnit* formal_unit = context.unit(formal_root.unit);
  const DesignUnit* actual_unit = context.unit(actual_root.unit);
  if (formal_unit == nullptr || actual_unit == nullptr) return;
  std::shared_ptr<const ImplicitItems> formal_items = implicit_items_by_owner(context, formal_root.unit);
  std::shared_ptr<const ImplicitItems> actual_items = implicit_items_by_owner(context, actual_root.unit);
  std::vector<std::pair<NodeId, NodeId>> work{{formal_root.node, actual_root.node}};
  std::vector<NodeId> formal_children;
  std::vector<NodeId> actual_children;
  while (!work.empty()) {
    auto [formal, actual] = work.back();
    work.pop_back();
    if (!formal.is_some() || !actual.is_some() || formal.index() >= formal_unit->size() ||
        actual.index() >= actual_unit->size())
      continue;
    const Node& formal_node = formal_unit->node(formal);
    const Node& actual_node = actual_unit->node(actual);
    if (formal_node.kind() != actual_node.kind()) continue;
    children_of(formal_node, formal_children);
    children_of(actual_node, actual_children);
    if (formal_children.size() != actual_children.size()) continue;
    EntityRef key{formal_root.unit, formal};
    if (!substitution.emplace(key, EntityRef{actual_root.unit, actual}).second) continue;
    for (std::size_t i = 0; i < formal_children.size(); ++i)
      work.emplace_back(formal_children[i], actual_children[i]);
    std::span<const NodeId> formal_implicit = items_of(*formal_items, formal);
    std::span<const NodeId> actual_implicit = items_of(*actual_items, actual);
    if (formal_implicit.size() == actual_implicit.size())
      for (std::size_t i = 0; i < formal_implicit.size(); ++i)
        work.emplace_back(formal_implicit[i], actual_implicit[i]);
  }
}

// The node that a copy was first copied from: a formal package of a formal package is a copy of the copy
// that the inner package's formal package made. A node that is no copy is its own.
EntityRef first_origin(const Context& context, EntityRef ref) {
  for (int depth = 0; depth < 16; ++depth) {
    const DesignUnit* unit = context.unit(ref.unit);
    std::optional<EntityRef> origin = unit != nullptr ? unit->origin(ref.node) : std::nullopt;
    if (!origin || !origin->is_set()) return ref;
    ref = *origin;
  }
  return ref;
}

// The copies of the generics of the uninstantiated package that a formal package's instance holds (its
// generics, left open by `<>`, are copied with it), each with the generic it was copied from.
std::vector<std::pair<EntityRef, EntityRef>> generic_copies(const Context& context, EntityRef root) {
  std::vector<std::pair<EntityRef, EntityRef>> out;
  const DesignUnit* unit = context.unit(root.unit);
  const vhdl_ast::ScopeTable* table = unit != nullptr ? unit->declared_names(root.node) : nullptr;
  if (table == nullptr) return out;
  // The generics are those of the package that the instance was copied from, found through the
  // instance's origin rather than through parents, which a unit may not keep.
  std::optional<EntityRef> package_ref = unit->origin(root.node);
  if (!package_ref || !package_ref->is_set()) return out;
  package_ref = first_origin(context, *package_ref);
  const DesignUnit* source = context.unit(package_ref->unit);
  if (source == nullptr || !package_ref->node.is_some() || package_ref->node.index() >= source->size())
    return out;
  const auto* package = source->node(package_ref->node).get_if<vhdl_ast::PackageDeclaration>();
  if (package == nullptr) return out;
  for (const vhdl_ast::ScopeEntry& entry : table->entries) {
    EntityRef copy = entry.declaration;
    if (copy.unit != root.unit || !copy.node.is_some() || unit->parent(copy.node) != root.node) continue;
    std::optional<EntityRef> origin = unit->origin(copy.node);
    if (origin) origin = first_origin(context, *origin);
    if (!origin || origin->unit != package_ref->unit) continue;
    for (NodeId generic : package->generics)
      if (generic == origin->node) out.emplace_back(*origin, copy);
  }
  return out;
}

// Pairs the implicit operations of a generic type with those of its actual's base type: same designator
// and same predefined operation, parameters in order. Operations without a counterpart stay unmapped.
void map_implicit_operations(const Context& context, EntityRef formal, EntityRef actual,
                             RefMap& substitution) {
  const DesignUnit* formal_unit = context.unit(formal.unit);
  EntityRef base = base_type(context, actual);
  const DesignUnit* actual_unit = base.is_set() ? context.unit(base.unit) : nullptr;
  if (formal_unit == nullptr || actual_unit == nullptr || context.kind(base) == NodeKind::Error) return;
  std::shared_ptr<const ImplicitItems> formal_items = implicit_items_by_owner(context, formal.unit);
  std::shared_ptr<const ImplicitItems> actual_items = implicit_items_by_owner(context, base.unit);
  std::vector<NodeId> owners{base.node};
  if (const auto* anonymous = actual_unit->node(base.node).get_if<vhdl_ast::AnonymousType>())
    if (anonymous->origin.ref.unit == base.unit) owners.push_back(anonymous->origin.ref.node);
  for (NodeId operation : items_of(*formal_items, formal.node)) {
    const auto* implicit = formal_unit->node(operation).get_if<vhdl_ast::ImplicitSubprogram>();
    if (implicit == nullptr) continue;
    EntityRef match;
    for (NodeId owner : owners) {
      for (NodeId candidate : items_of(*actual_items, owner)) {
        const auto* other = actual_unit->node(candidate).get_if<vhdl_ast::ImplicitSubprogram>();
        if (other != nullptr && other->operation == implicit->operation &&
            same_designator(other->name, implicit->name)) {
          match = EntityRef{base.unit, candidate};
          break;
        }
      }
      if (match.is_set()) break;
    }
    if (!match.is_set()) continue;
    EntityRef key{formal.unit, operation};
    substitution[key] = match;
    map_parameters(context, key, match, substitution);
  }
}

// What an instantiation's generic map gives a generic type, subprogram or package of its package; none else.
EntityRef paired_actual(const Context& context, EntityRef instantiation, EntityRef generic) {
  const auto* declaration = context.node(instantiation).get_if<vhdl_ast::PackageInstantiationDeclaration>();
  if (declaration == nullptr) return EntityRef{};
  NodeKind kind = context.kind(generic);
  if (kind != NodeKind::InterfaceTypeDeclaration && kind != NodeKind::InterfaceSubprogramDeclaration &&
      kind != NodeKind::InterfacePackageDeclaration)
    return EntityRef{};
  for (const vhdl_ast::RefPair& pair : declaration->pairs)
    if (pair.first == generic) return pair.second;
  return EntityRef{};
}

void map_package(const Context& context, EntityRef formal, EntityRef actual, RefMap& substitution, int depth);

// Maps the generic copies of a formal package's instance to the actual's copy of the same generic when the
// actual is a formal package too, to what an actual instance's map gives a type, subprogram or package, else
// to the generic itself, which an instance leaves uncopied.
void map_formal_generics(const Context& context, EntityRef formal_root, EntityRef actual,
                         EntityRef actual_root, RefMap& substitution, int depth) {
  std::vector<std::pair<EntityRef, EntityRef>> actual_copies = generic_copies(context, actual_root);
  for (const auto& [generic, copy] : generic_copies(context, formal_root)) {
    EntityRef bound = paired_actual(context, actual, generic);
    for (const auto& [other, other_copy] : actual_copies)
      if (other == generic) bound = other_copy;
    if (!bound.is_set() || context.error_node(bound)) bound = generic;
    NodeKind kind = context.kind(generic);
    if (bound != generic && kind == NodeKind::InterfacePackageDeclaration) {
      // The formal package's own formal package reaches into the package its actual gives.
      map_package(context, copy, bound, substitution, depth + 1);
      continue;
    }
    substitution[copy] = bound;
    if (bound != generic && kind == NodeKind::InterfaceTypeDeclaration)
      map_implicit_operations(context, copy, bound, substitution);
    else
      map_parameters(context, copy, bound, substitution);
  }
}

// Maps a formal package, and the declarations and generics of its copy, to those of its actual package.
void map_package(const Context& context, EntityRef formal, EntityRef actual, RefMap& substitution,
                 int depth) {
  actual = unalias(context, actual);
  substitution[formal] = actual;
  EntityRef formal_root = instance_root(context, formal);
  EntityRef actual_root = instance_root(context, actual);
  if (!formal_root.is_set() || !actual_root.is_set() || depth > 16) return;
  map_package_instances(context, formal_root, actual_root, substitution);
  map_formal_generics(context, formal_root, actual, actual_root, substitution, depth);
}

// Formal -> actual for the generic types, subprograms and packages of the map.
RefMap substitutions(Context& context, std::span<const GenericAssociation> associations) {
  RefMap substitution;
  for (const GenericAssociation& association : associations) {
    if (!association.formal.is_set() || !association.actual.is_set()) continue;
    if (context.error_node(association.actual)) continue;
    switch (association.generic_class) {
      case GenericClass::Constant:
        break;
      case GenericClass::Type:
        substitution[association.formal] = association.actual;
        map_implicit_operations(context, association.formal, association.actual, substitution);
        break;
      case GenericClass::Subprogram:
        substitution[association.formal] = association.actual;
        map_parameters(context, association.formal, association.actual, substitution);
        break;
      case GenericClass::Package:
        map_package(context, association.formal, association.actual, substitution, 0);
        break;
    }
  }
  return substitution;
}

// Follows chains of substitutions, at most as many steps as there are entries.
void compose(RefMap& substitution) {
  for (auto& [formal, actual] : substitution) {
    for (std::size_t step = 0; step < substitution.size(); ++step) {
      auto next = substitution.find(actual);
      if (next == substitution.end() || next->second == actual) break;
      actual = next->second;
    }
  }
}

// Drops the children left without a copy from the top-level lists of a copied node.
void drop_missing_children(Node& node) {
  node.visit([](auto& payload) {
    payload.for_each_field([](auto& field) {
      if constexpr (std::is_same_v<std::remove_cvref_t<decltype(field)>, vhdl_ast::NodeList>) {
        std::uint32_t kept = 0;
        for (std::uint32_t i = 0; i < field.size; ++i)
          if (field.data[i].is_some()) field.data[kept++] = field.data[i];
        field.size = kept;
      }
    });
  });
}

// A constant generic of a subprogram that the map leaves out takes its default: the instance's copy of
// the generic is bound to the copy of the default expression. (A package instance copies no generics.)
void bind_defaulted_constants(const DesignUnit& source, UnitId source_id, NodeId uninstantiated,
                              const CopyMap& copies, UnitId target_id, RefMap& constants) {
  std::span<const NodeId> generics;
  source.node(uninstantiated).visit([&](const auto& payload) {
    if constexpr (std::is_same_v<std::remove_cvref_t<decltype(payload)>, vhdl_ast::SubprogramDeclaration> ||
                  std::is_same_v<std::remove_cvref_t<decltype(payload)>, vhdl_ast::SubprogramBody>)
      generics = payload.generics.items();
  });
  for (NodeId generic : generics) {
    const auto* object = source.node(generic).get_if<vhdl_ast::InterfaceObjectDeclaration>();
    if (object == nullptr || !object->default_value.is_some()) continue;
    auto copy = copies.find(object->default_value.value);
    if (copy == copies.end()) continue;
    constants.try_emplace(EntityRef{source_id, generic}, EntityRef{target_id, NodeId{copy->second}});
  }
}

void rename_root(Node& node, const Designator& designator, bool open_generics) {
  if (auto* package = node.get_if<vhdl_ast::PackageDeclaration>()) {
    if (!open_generics) package->generics = vhdl_ast::NodeList{nullptr, 0, true};
    if (designator.kind == Designator::Kind::Identifier) package->name = designator;
  } else if (auto* declaration = node.get_if<vhdl_ast::SubprogramDeclaration>()) {
    declaration->name = designator;
  } else if (auto* body = node.get_if<vhdl_ast::SubprogramBody>()) {
    body->name = designator;
  }
}

}  // namespace

std::optional<InstanceRecord> instantiate(Context& context, EntityRef uninstantiated,
                                          std::span<const GenericAssociation> associations,
                                          NodeId instantiation, const Designator& designator) {
  context.ensure_loaded(uninstantiated.unit);
  const DesignUnit* source = context.unit(uninstantiated.unit);
  if (source == nullptr || !uninstantiated.node.is_some() || uninstantiated.node.index() >= source->size())
    return std::nullopt;
  const UnitId source_id = uninstantiated.unit;
  DesignUnit& target = context.current();
  const UnitId target_id = target.id();

  RefMap substitution = substitutions(context, associations);
  // A copied generic constant is bound to its actual; one whose actual is `open` takes its default.
  RefMap constants;
  for (const GenericAssociation& association : associations)
    if (association.generic_class == GenericClass::Constant && association.actual.is_set() &&
        context.node(association.actual).kind() != NodeKind::OpenActual)
      constants.emplace(association.formal, association.actual);
  // An instance leaves the generics of the package uncopied; a formal package whose generics `<>` leaves
  // open copies them and keeps them as its copy's generic clause, so that each such formal package has
  // generics of its own.
  std::unordered_set<std::uint32_t> excluded;
  const auto* formal_package = target.node(instantiation).get_if<vhdl_ast::InterfacePackageDeclaration>();
  const bool open_generics =
      formal_package != nullptr && formal_package->generic_map.kind == vhdl_ast::PackageGenericMap::Kind::Box;
  if (const auto* package = source->node(uninstantiated.node).get_if<vhdl_ast::PackageDeclaration>();
      package != nullptr && !open_generics)
    for (NodeId generic : package->generics) excluded.insert(generic.value);

  std::shared_ptr<const ImplicitItems> index = implicit_items_by_owner(context, source_id);
  const ImplicitItems& implicit = *index;
  for (NodeId item : items_of(implicit, uninstantiated.node))
    if (const auto* library = source->node(item).get_if<vhdl_ast::LibraryReference>())
      substitution[EntityRef{source_id, item}] = context::library_reference(context, library->library);
  // The library references may have grown the current unit, which may be the source.
  source = context.unit(source_id);

  // The declaration and everything below it, with the implicit items of each node.
  CopyMap copies;
  // Each node reached with the node the walk reached it from.
  std::vector<std::pair<NodeId, NodeId>> walked;
  std::vector<char> reached(source->size(), 0);
  std::vector<std::pair<NodeId, NodeId>> stack{{uninstantiated.node, NodeId{}}};
  while (!stack.empty()) {
    const NodeId id = stack.back().first;
    const NodeId parent = stack.back().second;
    stack.pop_back();
    if (!id.is_some() || id.index() >= source->size() || reached[id.index()] || excluded.contains(id.value) ||
        substitution.contains(EntityRef{source_id, id}))
      continue;
    reached[id.index()] = 1;
    walked.emplace_back(id, parent);
    const Node& node = source->node(id);
    std::size_t first = stack.size();
    vhdl_ast::visit_children(node, [&](NodeId child) { stack.emplace_back(child, id); });
    for (NodeId item : items_of(implicit, id)) stack.emplace_back(item, id);
    std::reverse(stack.begin() + static_cast<std::ptrdiff_t>(first), stack.end());
  }
  std::sort(walked.begin(), walked.end(),
            [](const auto& a, const auto& b) { return a.first.index() < b.first.index(); });
  std::vector<NodeId> collected;
  collected.reserve(walked.size());
  for (const auto& [id, parent] : walked) collected.push_back(id);
  const std::size_t base = target.size();
  for (std::size_t i = 0; i < collected.size(); ++i)
    copies.emplace(collected[i].value, NodeId::from_index(base + i).value);
  bind_defaulted_constants(*source, source_id, uninstantiated.node, copies, target_id, constants);

  for (auto& [formal, actual] : substitution)
    if (actual.unit == source_id)
      if (auto copy = copies.find(actual.node.value); copy != copies.end())
        actual = EntityRef{target_id, NodeId{copy->second}};
  compose(substitution);
  auto rewrite = [&](EntityRef& ref) {
    if (ref.unit != source_id) return;
    if (auto found = substitution.find(ref); found != substitution.end()) {
      ref = found->second;
      return;
    }
    if (auto copy = copies.find(ref.node.value); copy != copies.end())
      ref = EntityRef{target_id, NodeId{copy->second}};
  };
  auto copy_of = [&](NodeId id) {
    auto copy = copies.find(id.value);
    return copy == copies.end() ? NodeId{} : NodeId{copy->second};
  };

  std::vector<NodeCopy> records = copy_nodes(*source, source_id, copies, collected, target.arena());
  source::file::Span span = target.span(instantiation);
  NodeId remembered;
  target.reserve(base + records.size());
  for (std::size_t i = 0; i < records.size(); ++i) {
    NodeCopy& record = records[i];
    Node node = record.node;
    vhdl_ast::rewrite_children(node, [&](NodeId& child) { child = copy_of(child); });
    drop_missing_children(node);
    vhdl_ast::rewrite_references(node, rewrite);
    if (record.id == uninstantiated.node) rename_root(node, designator, open_generics);
    if (auto* generic = node.get_if<vhdl_ast::InterfaceObjectDeclaration>())
      if (auto actual = constants.find(EntityRef{source_id, record.id}); actual != constants.end())
        generic->resolution = vhdl_ast::ResolutionSlot{1, actual->second};
    if (record.diagnostic) {
      vhdl_diagnostic::Diagnostic diagnostic = std::move(*record.diagnostic);
      diagnostic.span = span;
      diagnostic.marker = 1;
      node =
          Node::from_payload(target.arena(), vhdl_ast::Error{target.push_diagnostic(std::move(diagnostic))});
      if (!remembered.is_some()) remembered = record.id;
    }
    if (!remembered.is_some() && record.first_error.is_some()) remembered = record.first_error;
    NodeId id = target.push_node(node, span.start, span.end);
    TAVIK_ASSERT(id == copy_of(record.id), "copies are appended in the order of their ids");
    NodeId parent = record.id == uninstantiated.node ? instantiation : copy_of(record.parent);
    if (!parent.is_some()) parent = copy_of(walked[i].second);
    if (parent.is_some()) target.set_node_slot(id, parent.value);
    target.set_origin(id, EntityRef{source_id, record.id});
  }

  std::vector<ArrayCopy> arrays;
  for (NodeId id : collected)
    if (source->node(id).kind() == NodeKind::TypeDeclaration) {
      std::vector<NodeId> operations;
      for (NodeId item : items_of(implicit, id))
        if (NodeId copy = copy_of(item); copy.is_some()) operations.push_back(copy);
      arrays.push_back(ArrayCopy{EntityRef{source_id, id}, copy_of(id), std::move(operations)});
    }
  redeclare_array_operations(context, arrays, span);

  if (remembered.is_some()) {
    RelatedDeclaration note{EntityRef{source_id, remembered}, NoteLabel::UninstantiatedError};
    context.push_diagnostic(
        context.make_diagnostic(span, VhdlDiagnosticKind::InstantiatedUnitHasErrors, std::span(&note, 1)));
  }
  NodeId root = copy_of(uninstantiated.node);
  std::vector<std::pair<EntityRef, EntityRef>> bindings;
  for (const auto& [formal, actual] : substitution)
    if (formal.unit == source_id) bindings.emplace_back(formal, actual);
  for (const auto& [formal, actual] : constants)
    if (NodeId copy = copy_of(formal.node); formal.unit == source_id && copy.is_some())
      bindings.emplace_back(formal, EntityRef{target_id, copy});
  std::sort(bindings.begin(), bindings.end(), [](const auto& a, const auto& b) {
    return std::pair(a.first.unit.value, a.first.node.value) <
           std::pair(b.first.unit.value, b.first.node.value);
  });
  InstanceRecord record{std::move(copies), root, source_id, std::move(bindings)};
  if (formal_package == nullptr) refresh_instance_nodes(context, record.copies, constants);
  return record;
}

std::vector<std::pair<EntityRef, EntityRef>> implicit_operation_pairs(const Context& context,
                                                                      EntityRef formal, EntityRef actual) {
  RefMap substitution;
  map_implicit_operations(context, formal, actual, substitution);
  return {substitution.begin(), substitution.end()};
}

}  // namespace vhdl_analyzer::generics
