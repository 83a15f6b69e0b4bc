#include "vhdl/analyzer/context_clause.h"

#include <vector>

#include "vhdl/analyzer/declarations/declare.h"
#include "vhdl/analyzer/declarations/type_alias_members.h"
#include "vhdl/analyzer/homographs.h"
#include "vhdl/analyzer/name_binding.h"
#include "vhdl/analyzer/type_queries.h"

namespace vhdl_analyzer::context {

namespace {

constexpr int MAX_CONTEXT_DEPTH = 32;

const names::Identifier WORK = names::Identifier::basic("work");
const names::Identifier STD = names::Identifier::basic("std");

bool is_basic(names::Identifier id, names::Identifier basic) {
  return !id.is_extended() && id.eq_ignore_case(basic);
}

// Declares a library name; a library already visible under that name in the region is not declared again
// (the library clauses of a primary unit hold in its secondary units too).
void declare_library(Context& context, names::Identifier name, EntityRef reference) {
  Designator designator = Designator::of(name);
  const auto* library = context.node(reference).get_if<vhdl_ast::LibraryReference>();
  if (library != nullptr) {
    for (EntityRef present : context.regions().innermost().lookup(designator)) {
      const auto* other = context.node(present).get_if<vhdl_ast::LibraryReference>();
      if (other != nullptr && other->library == library->library) return;
    }
  }
  declarations::declare(context, 0, designator, reference);
}

// The leftmost prefix of a chain of selected names.
NodeId leftmost_prefix(const vhdl_ast::DesignUnit& unit, NodeId name) {
  for (int step = 0; step < 64; ++step) {
    const auto* selected = unit.node(name).get_if<vhdl_ast::SelectedName>();
    if (selected == nullptr) return name;
    name = selected->prefix;
  }
  return name;
}

// A use-clause name that denotes a type or subtype also makes visible the literals (or units) of its base
// type and the predefined operations of it that the same package declares, with the package's explicit
// homographs of those operations; as declared in the package, or through its implicit aliases.
void add_type_members(Context& context, EntityRef package, EntityRef type,
                      std::vector<RegionDeclaration>& out) {
  EntityRef denoted = unalias(context, type);
  NodeKind kind = context.kind(denoted);
  if (kind != NodeKind::TypeDeclaration && kind != NodeKind::SubtypeDeclaration) return;
  EntityRef base = base_type(context, denoted);
  if (!base.is_set()) return;
  auto present = [&](EntityRef entity) {
    for (const RegionDeclaration& pair : out)
      if (pair.entity == entity) return true;
    return false;
  };
  for (const auto& [designator, member] : declarations::type_members(context, base)) {
    bool operation = context.kind(member) == NodeKind::ImplicitSubprogram;
    for (EntityRef declared : select_in_construct(context, package, designator)) {
      if (present(declared)) continue;
      bool same = declared == member || unalias(context, declared) == member;
      bool explicit_homograph =
          operation && !same && context.kind(declared) != NodeKind::ImplicitSubprogram &&
          context.kind(declared) != NodeKind::ImplicitAlias && are_homographs(context, declared, member);
      if (same || explicit_homograph) out.push_back(RegionDeclaration{designator, declared});
    }
  }
}

// What a use-clause name makes visible, found from the targets its analysis left in the name nodes.
void add_use_item(Context& context, const vhdl_ast::DesignUnit& unit, NodeId name) {
  const auto* selected = unit.node(name).get_if<vhdl_ast::SelectedName>();
  if (selected == nullptr) return;
  EntityRef own = name_target(context, EntityRef{unit.id(), name});
  if (own.is_set() && context.error_node(own)) return;
  EntityRef prefix = name_target(context, EntityRef{unit.id(), selected->prefix});
  context.ensure_loaded(prefix.unit);
  if (context.error_node(prefix)) return;
  if (prefix.is_set()) prefix = unalias(context, prefix);
  if (context.error_node(prefix)) return;
  DeclarativeRegion& region = context.regions().innermost();
  if (selected->suffix_all) {
    if (!prefix.is_set()) return;
    UseItem item;
    if (const auto* library = context.node(prefix).get_if<vhdl_ast::LibraryReference>()) {
      item.kind = UseItem::Kind::Library;
      item.library = library->library;
    } else {
      item.kind = UseItem::Kind::Members;
      item.members = prefix;
    }
    context.regions().innermost().use_items.push_back(std::move(item));
    return;
  }
  EntityRef target = name_target(context, EntityRef{unit.id(), name});
  if (!target.is_set() || context.error_node(target)) return;
  // Every overload of the suffix is made visible, not only the one the name was bound to.
  UseItem item;
  item.kind = UseItem::Kind::Named;
  if (prefix.is_set()) {
    for (EntityRef entity : select_in_construct(context, prefix, selected->suffix))
      item.named.push_back(RegionDeclaration{selected->suffix, entity});
  }
  if (item.named.empty()) item.named.push_back(RegionDeclaration{selected->suffix, target});
  if (prefix.is_set() && !context.node(prefix).get_if<vhdl_ast::LibraryReference>()) {
    std::size_t named = item.named.size();
    for (std::size_t i = 0; i < named; ++i)
      add_type_members(context, prefix, item.named[i].entity, item.named);
  }
  region.use_items.push_back(std::move(item));
}

void apply_context_reference(Context& context, EntityRef declaration, int depth);

void apply_items(Context& context, const vhdl_ast::DesignUnit& unit, std::span<const NodeId> items,
                 int depth) {
  for (NodeId item : items) {
    const Node& node = unit.node(item);
    if (const auto* clause = node.get_if<vhdl_ast::LibraryClause>()) {
      for (const vhdl_ast::LibraryName& library : clause->names)
        if (library.ref.is_set()) declare_library(context, library.name, library.ref);
    } else if (const auto* use = node.get_if<vhdl_ast::UseClause>()) {
      for (NodeId name : use->names) add_use_item(context, unit, name);
    } else if (const auto* reference = node.get_if<vhdl_ast::ContextReference>()) {
      for (NodeId name : reference->names) {
        EntityRef target = name_target(context, EntityRef{unit.id(), name});
        if (target.is_set()) apply_context_reference(context, target, depth + 1);
      }
    }
  }
}

void apply_context_reference(Context& context, EntityRef declaration, int depth) {
  if (depth > MAX_CONTEXT_DEPTH) return;
  // Applied again for a secondary unit, the context declaration may not be loaded yet.
  context.ensure_loaded(declaration.unit);
  const vhdl_ast::DesignUnit* unit = context.unit(declaration.unit);
  if (unit == nullptr) return;
  const auto* context_declaration = context.node(declaration).get_if<vhdl_ast::ContextDeclaration>();
  if (context_declaration == nullptr) return;
  std::vector<NodeId> clause(context_declaration->context_clause.begin(),
                             context_declaration->context_clause.end());
  std::vector<NodeId> items(context_declaration->items.begin(), context_declaration->items.end());
  apply_items(context, *unit, clause, depth);
  apply_items(context, *unit, items, depth);
}

void analyze_library_clause(Context& context, NodeId node) {
  std::vector<vhdl_ast::LibraryName> names;
  for (const vhdl_ast::LibraryName& name : context.current().node(node).get<vhdl_ast::LibraryClause>().names)
    names.push_back(name);
  for (std::size_t i = 0; i < names.size(); ++i) {
    LibraryId library = context.loader().library_by_name(names[i].name);
    EntityRef reference;
    if (!library.is_some()) {
      reference = context.report_error(
          source::file::Span{names[i].start, names[i].end}, VhdlDiagnosticKind::UnknownLibrary, {},
          vhdl_diagnostic::Name{owned_designator(Designator::of(names[i].name))});
    } else {
      reference = library_reference(context, library);
    }
    context.current().node_mut(node).get<vhdl_ast::LibraryClause>().names.data[i].ref = reference;
    declare_library(context, names[i].name, reference);
  }
}

}  // namespace

EntityRef library_reference(Context& context, LibraryId library) {
  auto found = context.library_references().find(library.value);
  if (found != context.library_references().end()) return found->second;
  vhdl_ast::DesignUnit& unit = context.current();
  names::Identifier name = context.loader().library(library).name;
  vhdl_ast::LibraryReference payload;
  payload.name = Designator::of(name.copy_to(unit.arena()));
  payload.library = library;
  NodeId node = unit.push(payload, unit.span(ROOT));
  EntityRef reference = context.here(node);
  context.library_references().emplace(library.value, reference);
  return reference;
}

void declare_implicit_libraries(Context& context) {
  LibraryId own = context.current().library();
  if (own.is_some()) {
    EntityRef reference = library_reference(context, own);
    names::Identifier name = context.node(reference).get<vhdl_ast::LibraryReference>().name.identifier;
    declare_library(context, name, reference);
    if (!is_basic(name, WORK)) declare_library(context, WORK, reference);
  }
  LibraryId std_library = context.loader().library_by_name(STD);
  if (std_library.is_some() && std_library != own)
    declare_library(context, STD, library_reference(context, std_library));
}

namespace {

// The design unit named by a suffix in a library; `design-unit-not-found` or `circular-dependency` at
// the name when it cannot be had, with the Error node as the name's target.
EntityRef find_library_unit(Context& context, LibraryId library, names::Identifier name, NodeId at) {
  vhdl_ast::UnitName unit_name = vhdl_ast::UnitName::primary(name);
  UnitId unit = context.loader().unit_by_name(library, unit_name);
  VhdlDiagnosticKind kind = VhdlDiagnosticKind::DesignUnitNotFound;
  vhdl_diagnostic::Payload payload = vhdl_diagnostic::DesignUnitNotFound{library, unit_name_text(unit_name)};
  if (unit.is_some()) {
    auto loaded = context.load_unit(unit);
    if (loaded.ok()) return loaded.value();
    payload = load_error_payload(loaded.error(), library, unit_name, kind);
  }
  EntityRef error = context.report_error(context.node_span(at), kind, {}, std::move(payload));
  set_name_target(context, at, error);
  return error;
}

// What a use-clause prefix denotes: a library, a design unit of a library, or a visible package; none
// when that is not one thing, an error for a simple name that nothing declares (`ieee` without a library
// clause).
EntityRef use_prefix(Context& context, NodeId prefix) {
  const Node& node = context.current().node(prefix);
  if (const auto* simple = node.get_if<vhdl_ast::SimpleName>()) {
    EntityRef bound = bind_name_by_lookup(context, prefix);
    // A library is visible only through a library clause (or as STD and WORK).
    return bound.is_set() ? bound : report_if_undeclared(context, prefix, Designator::of(simple->identifier));
  }
  const auto* selected = node.get_if<vhdl_ast::SelectedName>();
  if (selected == nullptr || selected->suffix_all) return EntityRef{};
  Designator suffix = selected->suffix;
  EntityRef outer = use_prefix(context, selected->prefix);
  const auto* library = context.node(outer).get_if<vhdl_ast::LibraryReference>();
  if (library != nullptr && suffix.kind == Designator::Kind::Identifier) {
    EntityRef unit = find_library_unit(context, library->library, suffix.identifier, prefix);
    if (!context.error_node(unit)) set_name_target(context, prefix, unit);
    return unit;
  }
  return bind_name_by_lookup(context, prefix);
}

void analyze_use_name(Context& context, NodeId name) {
  const auto* selected = context.current().node(name).get_if<vhdl_ast::SelectedName>();
  if (selected == nullptr) return;
  Designator suffix = selected->suffix;
  bool all = selected->suffix_all;
  EntityRef prefix = use_prefix(context, selected->prefix);
  if (!prefix.is_set() || context.error_node(prefix)) return;
  // An alias of a package selects from the package.
  prefix = unalias(context, prefix);
  if (context.error_node(prefix)) return;
  NodeKind kind = context.kind(prefix);
  if (const auto* library = context.node(prefix).get_if<vhdl_ast::LibraryReference>()) {
    if (all || suffix.kind != Designator::Kind::Identifier) {
      if (!all) {
        EntityRef error = context.report_error(context.node_span(name), VhdlDiagnosticKind::NotSelectable);
        set_name_target(context, name, error);
      }
      return;
    }
    EntityRef unit = find_library_unit(context, library->library, suffix.identifier, name);
    if (!context.error_node(unit)) set_name_target(context, name, unit);
    return;
  }
  // An uninstantiated generic package has nothing to select, even where it was instantiated elsewhere.
  const auto* package = context.node(prefix).get_if<vhdl_ast::PackageDeclaration>();
  bool uninstantiated = package != nullptr && !package->generics.empty() && package->generic_map.empty();
  if ((kind != NodeKind::PackageDeclaration && kind != NodeKind::PackageInstantiationDeclaration &&
       kind != NodeKind::InterfacePackageDeclaration) ||
      uninstantiated) {
    EntityRef error = context.report_error(context.node_span(name), VhdlDiagnosticKind::NotSelectable);
    set_name_target(context, name, error);
    return;
  }
  if (all) return;
  Candidates found = select_in_construct(context, prefix, suffix);
  if (!found.empty()) {
    set_name_target(context, name, found[0]);
    return;
  }
  // Only a package whose declarations are all known can say that it lacks one.
  const vhdl_ast::DesignUnit* unit = context.unit(prefix.unit);
  if (kind == NodeKind::PackageDeclaration && unit != nullptr &&
      unit->declared_names(prefix.node) != nullptr) {
    EntityRef error = context.report_error(context.node_span(name), VhdlDiagnosticKind::UndefinedName, {},
                                           vhdl_diagnostic::Name{owned_designator(suffix)});
    set_name_target(context, name, error);
  }
}

// Each name of a context reference denotes a context declaration, whose items then apply: a unit its
// library lacks is `design-unit-not-found`, any other unit or declaration `not-selectable`.
void analyze_context_reference(Context& context, NodeId node) {
  std::vector<NodeId> names;
  for (NodeId name : context.current().node(node).get<vhdl_ast::ContextReference>().names)
    names.push_back(name);
  for (NodeId name : names) {
    EntityRef target = use_prefix(context, name);
    if (!target.is_set() || context.error_node(target)) continue;
    if (context.kind(target) != NodeKind::ContextDeclaration) {
      set_name_target(context, name,
                      context.report_error(context.node_span(name), VhdlDiagnosticKind::NotSelectable));
      continue;
    }
    apply_context_reference(context, target, 0);
  }
}

}  // namespace

void analyze_use_clause(Context& context, NodeId node) {
  std::vector<NodeId> names;
  for (NodeId name : context.current().node(node).get<vhdl_ast::UseClause>().names) names.push_back(name);
  for (NodeId name : names) {
    analyze_use_name(context, name);
    add_use_item(context, context.current(), name);
  }
}

void analyze_context_clause(Context& context, std::span<const NodeId> items) {
  std::vector<NodeId> copy(items.begin(), items.end());
  for (NodeId item : copy) {
    switch (context.current().node(item).kind()) {
      case NodeKind::LibraryClause:
        analyze_library_clause(context, item);
        break;
      case NodeKind::UseClause:
        analyze_use_clause(context, item);
        break;
      case NodeKind::ContextReference:
        analyze_context_reference(context, item);
        break;
      default:
        break;
    }
  }
}

void apply_context_clause(Context& context, UnitId unit_id, std::span<const NodeId> items, int depth) {
  const vhdl_ast::DesignUnit* unit = context.unit(unit_id);
  if (unit == nullptr || depth > MAX_CONTEXT_DEPTH) return;
  std::vector<NodeId> copy(items.begin(), items.end());
  apply_items(context, *unit, copy, depth);
}

void report_work_in_context_declaration(Context& context, std::span<const NodeId> items) {
  const vhdl_ast::DesignUnit& unit = context.current();
  std::vector<source::file::Span> spans;
  for (NodeId item : items) {
    const Node& node = unit.node(item);
    if (const auto* clause = node.get_if<vhdl_ast::LibraryClause>()) {
      for (const vhdl_ast::LibraryName& name : clause->names)
        if (is_basic(name.name, WORK)) spans.push_back(source::file::Span{name.start, name.end});
      continue;
    }
    vhdl_ast::NodeList names;
    if (const auto* use = node.get_if<vhdl_ast::UseClause>()) names = use->names;
    if (const auto* reference = node.get_if<vhdl_ast::ContextReference>()) names = reference->names;
    for (NodeId name : names) {
      NodeId left = leftmost_prefix(unit, name);
      const auto* simple = unit.node(left).get_if<vhdl_ast::SimpleName>();
      if (simple != nullptr && is_basic(simple->identifier, WORK)) spans.push_back(unit.span(left));
    }
  }
  for (source::file::Span span : spans)
    context.push_diagnostic(context.make_diagnostic(span, VhdlDiagnosticKind::WorkInContextDeclaration));
}

void enter_unit_region(Context& context, EntityRef primary) {
  EntityRef owners[2] = {context.here(ROOT), primary};
  context.regions().push(std::span<const EntityRef>(owners, primary.is_set() ? 2 : 1));
  if (!primary.is_set()) return;
  const vhdl_ast::DesignUnit* unit = context.unit(primary.unit);
  const vhdl_ast::ScopeTable* table = unit != nullptr ? unit->declared_names(primary.node) : nullptr;
  if (table == nullptr) return;
  DeclarativeRegion& region = context.regions().innermost();
  for (const vhdl_ast::ScopeEntry& entry : table->entries) region.import(entry.designator, entry.declaration);
  // The use clauses among the primary unit's declarations hold in the secondary unit too.
  std::vector<NodeId> items;
  context.node(primary).visit([&](const auto& payload) {
    using P = std::decay_t<decltype(payload)>;
    if constexpr (std::is_same_v<P, vhdl_ast::EntityDeclaration> ||
                  std::is_same_v<P, vhdl_ast::PackageDeclaration>)
      items.assign(payload.declarations.begin(), payload.declarations.end());
  });
  for (NodeId item : items)
    if (const auto* use = unit->node(item).get_if<vhdl_ast::UseClause>())
      for (NodeId name : use->names) add_use_item(context, *unit, name);
}

vhdl_diagnostic::Payload load_error_payload(const LoadError& error, LibraryId library,
                                            const vhdl_ast::UnitName& name, VhdlDiagnosticKind& kind) {
  if (error.kind == LoadError::Kind::Cycle) {
    kind = VhdlDiagnosticKind::CircularDependency;
    return vhdl_diagnostic::CircularDependency{error.cycle};
  }
  kind = VhdlDiagnosticKind::DesignUnitNotFound;
  return vhdl_diagnostic::DesignUnitNotFound{library, unit_name_text(name)};
}

std::vector<EntityRef> completed_by_bodies(Context& context, UnitId owner, std::span<const NodeId> items) {
  std::vector<EntityRef> completed;
  for (NodeId item : items) {
    const Node& node = context.node(EntityRef{owner, item});
    EntityRef reference;
    if (const auto* body = node.get_if<vhdl_ast::SubprogramBody>()) reference = body->reference;
    if (const auto* body = node.get_if<vhdl_ast::PackageBody>()) reference = body->reference;
    if (const auto* type = node.get_if<vhdl_ast::TypeDeclaration>()) {
      if (const auto* body =
              context.node(EntityRef{owner, type->definition}).get_if<vhdl_ast::ProtectedTypeBody>())
        reference = body->reference;
    }
    if (reference.is_set() && !(reference == EntityRef{owner, item})) completed.push_back(reference);
  }
  return completed;
}

}  // namespace vhdl_analyzer::context
