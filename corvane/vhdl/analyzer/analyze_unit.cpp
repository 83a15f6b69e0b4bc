#include "vhdl/analyzer/analyze_unit.h"

#include <vector>

#include "vhdl/analyzer/calls/deferred_calls.h"
#include "vhdl/analyzer/configurations/configuration_declaration.h"
#include "vhdl/analyzer/context_clause.h"
#include "vhdl/analyzer/declarations/declarative_items.h"
#include "vhdl/analyzer/declarations/declare.h"
#include "vhdl/analyzer/declarations/interface_lists.h"
#include "vhdl/analyzer/deferred_constants.h"
#include "vhdl/analyzer/eval/evaluate_unit.h"
#include "vhdl/analyzer/generics/instantiation.h"
#include "vhdl/analyzer/guard.h"
#include "vhdl/analyzer/name_binding.h"
#include "vhdl/analyzer/statements.h"
#include "vhdl/analyzer/staticness/levels.h"
#include "vhdl/ast/node_depth.h"

namespace vhdl_analyzer {

namespace {

using vhdl_ast::UnitName;

bool is_basic(names::Identifier id, std::string_view text) {
  return !id.is_extended() && id.eq_ignore_case(names::Identifier::basic(text));
}

std::vector<NodeId> copy_list(const vhdl_ast::NodeList& list) { return {list.begin(), list.end()}; }

// The unit's name as its library lists it; read from the root when the unit was given none.
UnitName name_of(const vhdl_ast::DesignUnit& unit) {
  return unit.name().form != UnitName::Form::None ? unit.name() : vhdl_ast::unit_name_of_root(unit);
}

bool is_package_standard(Context& context) {
  const vhdl_ast::DesignUnit& unit = context.current();
  if (!unit.library().is_some()) return false;
  names::Identifier library = context.loader().library(unit.library()).name;
  UnitName name = name_of(unit);
  return is_basic(library, "std") && name.form == UnitName::Form::Primary && is_basic(name.first, "standard");
}

void load_standard(Context& context) {
  auto loaded = context.load_standard();
  if (loaded.ok()) {
    EntityRef standard = context.standard(StandardSlot::Standard);
    if (standard.unit.is_some()) {
      UseItem item;
      item.kind = UseItem::Kind::Members;
      item.members = standard;
      context.regions().innermost().use_items.push_back(std::move(item));
    }
    return;
  }
  LibraryId library = context.loader().library_by_name(names::Identifier::basic("STD"));
  if (!library.is_some()) library = context.current().library();
  VhdlDiagnosticKind kind;
  vhdl_diagnostic::Payload payload = context::load_error_payload(
      loaded.error(), library, UnitName::primary(names::Identifier::basic("STANDARD")), kind);
  context.report_error(context.current().span(ROOT), kind, {}, std::move(payload));
}

// Finds, loads and checks the primary unit of a secondary unit; reports at the root when it cannot.
EntityRef find_primary(Context& context, names::Identifier identifier, NodeKind expected) {
  const vhdl_ast::DesignUnit& unit = context.current();
  UnitName name = UnitName::primary(identifier);
  UnitId found = context.loader().unit_by_name(unit.library(), name);
  VhdlDiagnosticKind kind = VhdlDiagnosticKind::DesignUnitNotFound;
  vhdl_diagnostic::Payload payload =
      vhdl_diagnostic::DesignUnitNotFound{unit.library(), unit_name_text(name)};
  if (found.is_some()) {
    auto loaded = context.load_unit(found);
    if (!loaded.ok()) {
      payload = context::load_error_payload(loaded.error(), unit.library(), name, kind);
    } else if (context.kind(loaded.value()) == expected) {
      return loaded.value();
    }
  }
  return context.report_error(unit.span(ROOT), kind, {}, std::move(payload));
}

void analyze_items(Context& context, const std::vector<NodeId>& items) {
  for (NodeId item : items) declarations::analyze_declarative_item(context, item);
}

void analyze_entity(Context& context) {
  analyze_unit_context_clause(context);
  declare_unit_name(context);
  EntityRef owner = context.here(ROOT);
  context.regions().push(std::span(&owner, 1));
  const auto& entity = context.current().node(ROOT).get<vhdl_ast::EntityDeclaration>();
  std::vector<NodeId> generics = copy_list(entity.generics);
  std::vector<NodeId> ports = copy_list(entity.ports);
  std::vector<NodeId> items = copy_list(entity.declarations);
  std::vector<NodeId> statements = copy_list(entity.statements);
  declarations::analyze_interface_list(context, generics, declarations::InterfaceListKind::Generic);
  declarations::analyze_interface_list(context, ports, declarations::InterfaceListKind::Port);
  declare_concurrent_labels(context, statements);
  analyze_items(context, items);
  analyze_concurrent_statements(context, statements);
  check_entity_statements(context, statements);
  RegionStack::pop(context, ROOT);
}

void analyze_architecture(Context& context) {
  vhdl_ast::DesignUnit& unit = context.current();
  const auto& architecture = unit.node(ROOT).get<vhdl_ast::ArchitectureBody>();
  NodeId entity_name = architecture.entity_name;
  std::vector<NodeId> items = copy_list(architecture.declarations);
  std::vector<NodeId> statements = copy_list(architecture.statements);

  const auto* selected =
      entity_name.is_some() ? unit.node(entity_name).get_if<vhdl_ast::SelectedName>() : nullptr;
  if (selected != nullptr) {
    NodeId prefix = selected->prefix;
    const auto* simple = unit.node(prefix).get_if<vhdl_ast::SimpleName>();
    bool own_library = false;
    if (simple != nullptr && unit.library().is_some()) {
      names::Identifier library = context.loader().library(unit.library()).name;
      own_library = is_basic(simple->identifier, "work") || simple->identifier == library;
    }
    if (own_library) {
      set_name_target(context, prefix, context::library_reference(context, unit.library()));
    } else {
      EntityRef error = context.report_error(unit.span(prefix), VhdlDiagnosticKind::NotWorkingLibrary);
      set_name_target(context, prefix, error);
    }
  }

  EntityRef entity;
  UnitName name = name_of(unit);
  if (name.form == UnitName::Form::Architecture) {
    entity = find_primary(context, name.first, NodeKind::EntityDeclaration);
  } else {
    entity = context.report_error(unit.span(entity_name.is_some() ? entity_name : ROOT),
                                  VhdlDiagnosticKind::WrongClass, {},
                                  vhdl_diagnostic::WrongClass{vhdl_ast::EntityClass::Entity});
  }
  unit.node_mut(ROOT).get<vhdl_ast::ArchitectureBody>().reference = entity;
  if (entity_name.is_some()) set_name_target(context, entity_name, entity);
  bool found = !context.error_node(entity).has_value() && entity.unit != context.unit_id();

  enter_secondary_unit(context, found ? entity : EntityRef{});
  // Without its entity the names of the body would be errors that fixing the entity removes.
  if (!found) {
    RegionStack::pop(context, ROOT);
    return;
  }
  const auto& entity_declaration = context.node(entity).get<vhdl_ast::EntityDeclaration>();
  std::vector<NodeId> entity_items = copy_list(entity_declaration.declarations);
  for (EntityRef completed : context::completed_by_bodies(context, entity.unit, entity_items))
    context.mark_completed(completed);
  declare_concurrent_labels(context, statements);
  analyze_items(context, items);
  const vhdl_ast::DesignUnit* entity_unit = context.unit(entity.unit);
  if (const vhdl_ast::ScopeTable* table = entity_unit->declared_names(entity.node)) {
    for (const vhdl_ast::ScopeEntry& entry : table->entries) {
      EntityRef declaration = entry.declaration;
      if (declaration.unit != entity.unit || context.is_completed(declaration)) continue;
      if (declarations::package_requires_body(context, declaration))
        report_missing_completion(context, ROOT, declaration);
    }
  }
  analyze_concurrent_statements(context, statements);
  RegionStack::pop(context, ROOT);
}

void analyze_package_body(Context& context) {
  vhdl_ast::DesignUnit& unit = context.current();
  const auto& body = unit.node(ROOT).get<vhdl_ast::PackageBody>();
  std::vector<NodeId> items = copy_list(body.declarations);
  EntityRef package;
  UnitName name = name_of(unit);
  if (name.form == UnitName::Form::PackageBody)
    package = find_primary(context, name.first, NodeKind::PackageDeclaration);
  else
    package = find_primary(context, body.name.identifier, NodeKind::PackageDeclaration);
  unit.node_mut(ROOT).get<vhdl_ast::PackageBody>().reference = package;
  bool found = !context.error_node(package).has_value();
  enter_secondary_unit(context, found ? package : EntityRef{});
  // Without its package the body's names would be errors that fixing the package removes.
  if (found) {
    analyze_items(context, items);
    check_package_completions(context, ROOT, package);
  }
  RegionStack::pop(context, ROOT);
}

void analyze_context_declaration(Context& context) {
  const auto& declaration = context.current().node(ROOT).get<vhdl_ast::ContextDeclaration>();
  std::vector<NodeId> clause = copy_list(declaration.context_clause);
  std::vector<NodeId> items = copy_list(declaration.items);
  if (!clause.empty())
    context.push_diagnostic(context.make_diagnostic(context.current().span(clause.front()),
                                                    VhdlDiagnosticKind::ContextClauseNotAllowed));
  context::analyze_context_clause(context, clause);
  context::report_work_in_context_declaration(context, items);
  context::analyze_context_clause(context, items);
  declare_unit_name(context);
}

}  // namespace

void analyze_unit_context_clause(Context& context) {
  const Node& root = context.current().node(ROOT);
  std::vector<NodeId> items;
  root.visit([&](const auto& payload) {
    if constexpr (requires { payload.context_items; }) items = copy_list(payload.context_items);
  });
  context::analyze_context_clause(context, items);
}

void declare_unit_name(Context& context) {
  std::optional<Designator> name = context.current().node(ROOT).declared_name();
  if (!name) return;
  if (context.regions().empty()) context.regions().innermost();
  context.regions().at_depth(context.regions().size() - 1)->insert(*name, context.here(ROOT));
}

void enter_secondary_unit(Context& context, EntityRef primary) {
  if (primary.is_set()) {
    std::vector<NodeId> clause;
    context.node(primary).visit([&](const auto& payload) {
      using P = std::decay_t<decltype(payload)>;
      if constexpr (std::is_same_v<P, vhdl_ast::EntityDeclaration> ||
                    std::is_same_v<P, vhdl_ast::PackageDeclaration>)
        clause = copy_list(payload.context_items);
    });
    context::apply_context_clause(context, primary.unit, clause, 0);
  }
  analyze_unit_context_clause(context);
  if (primary.is_set()) {
    if (std::optional<Designator> name = context.node(primary).declared_name()) {
      if (context.regions().empty()) context.regions().innermost();
      context.regions().at_depth(context.regions().size() - 1)->insert(*name, primary);
    }
  }
  if (context.current().node(ROOT).kind() == NodeKind::ArchitectureBody) declare_unit_name(context);
  context::enter_unit_region(context, primary);
}

void check_package_completions(Context& context, NodeId span_node, EntityRef package) {
  const vhdl_ast::DesignUnit* unit = context.unit(package.unit);
  const vhdl_ast::ScopeTable* table = unit != nullptr ? unit->declared_names(package.node) : nullptr;
  if (table == nullptr) return;
  std::vector<EntityRef> missing;
  for (const vhdl_ast::ScopeEntry& entry : table->entries) {
    EntityRef declaration = entry.declaration;
    if (declaration.unit != package.unit || context.is_completed(declaration)) continue;
    const Node& node = context.node(declaration);
    bool needs = false;
    if (node.kind() == NodeKind::SubprogramDeclaration) needs = true;
    if (const auto* constant = node.get_if<vhdl_ast::ConstantDeclaration>())
      needs = !constant->value.is_some();
    if (const auto* type = node.get_if<vhdl_ast::TypeDeclaration>())
      needs = context.kind(EntityRef{package.unit, type->definition}) == NodeKind::ProtectedTypeDeclaration;
    if (needs) missing.push_back(declaration);
  }
  for (EntityRef declaration : missing) report_missing_completion(context, span_node, declaration);
}

void analyze_design_unit(vhdl_ast::DesignUnit& unit, VhdlUnitLoader& loader) {
  if (unit.size() == 0) util::fatal("an analysed design unit has a root node");
  if (unit.node(ROOT).kind() == NodeKind::Error) return;
  Context context(unit, loader);
  if (std::optional<NodeId> deep = vhdl_ast::node_deeper_than(unit, vhdl_ast::MAX_PARSED_DEPTH)) {
    report_nesting_too_deep(context, unit.span(*deep));
    return;
  }
  context.set_analysing_standard(is_package_standard(context));
  context.regions().push({});
  context::declare_implicit_libraries(context);
  if (!context.analysing_standard()) load_standard(context);

  switch (unit.node(ROOT).kind()) {
    case NodeKind::EntityDeclaration:
      analyze_entity(context);
      break;
    case NodeKind::ArchitectureBody:
      analyze_architecture(context);
      break;
    case NodeKind::PackageDeclaration:
      analyze_unit_context_clause(context);
      declare_unit_name(context);
      declarations::analyze_package_declaration(context, ROOT);
      break;
    case NodeKind::PackageBody:
      analyze_package_body(context);
      break;
    case NodeKind::ContextDeclaration:
      analyze_context_declaration(context);
      break;
    case NodeKind::ConfigurationDeclaration:
      analyze_unit_context_clause(context);
      declare_unit_name(context);
      configurations::configuration_declaration(context, ROOT);
      break;
    case NodeKind::PackageInstantiationDeclaration:
      analyze_unit_context_clause(context);
      declare_unit_name(context);
      generics::analyze_package_instantiation(context, ROOT);
      break;
    default:
      break;
  }
  context.regions().discard();
  check_deferred_constant_uses(context);
  calls::check_deferred_calls(context);
  staticness::record_remaining_levels(context);
  eval::evaluate(context);
}

}  // namespace vhdl_analyzer
