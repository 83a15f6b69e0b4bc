// The walk over the concurrent statements of the design.
#include "elaboration/walk.h"

#include <algorithm>

#include "elaboration/binding.h"
#include "elaboration/configurations.h"
#include "elaboration/declarations.h"
#include "elaboration/endless_processes.h"
#include "elaboration/external_names.h"
#include "elaboration/generates.h"
#include "elaboration/generic_maps.h"
#include "elaboration/generic_substitutions.h"
#include "elaboration/guards.h"
#include "elaboration/implicit_signals.h"
#include "elaboration/instances.h"
#include "elaboration/ports.h"
#include "elaboration/process_constants.h"
#include "elaboration/shared_signal_slots.h"
#include "elaboration/signals.h"
#include "elaboration/watchers.h"
#include "lowering/calls/subprograms.h"
#include "lowering/expressions/driver_walks.h"
#include "lowering/processes/equivalent_processes.h"
#include "lowering/processes/process_function.h"
#include "vhdl/ast/node.h"

namespace elaboration {

namespace {

using vhdl_ast::NodeKind;

// Adds the process of the statement to the module, in the scope of its instance.
void add_process(Environment& environment, const BlockScope& scope, EntityRef statement,
                 std::uint32_t function, bool postponed) {
  std::uint32_t location = environment.lowering.push_site(statement, statement, scope.scope);
  environment.module.add_process(
      {.scope = scope.scope, .function = function, .postponed = postponed, .location = location});
}

Outcome elaborate_process(Environment& environment, const BlockScope& scope, EntityRef statement,
                          const vhdl_ast::ProcessStatement& process, EntityRef owner) {
  if (auto implicit = elaborate_implicit_signals(environment, scope.scope, statement); !implicit)
    return implicit;
  warn_if_endless(environment, scope.scope, statement, process);
  // The packages instantiated in the process are elaborated once, with the objects of its region; those of
  // its subprograms and methods are prepared for their calls.
  for (ast_core::NodeId id : process.declarations) {
    EntityRef item{statement.unit, id};
    const vhdl_ast::Node* node = environment.store.vhdl_node(item);
    if (node != nullptr && (node->kind() == NodeKind::PackageInstantiationDeclaration ||
                            node->kind() == NodeKind::SubprogramBody ||
                            node->kind() == NodeKind::SubprogramInstantiationDeclaration ||
                            node->kind() == NodeKind::TypeDeclaration))
      if (auto done = elaborate_declaration(environment, item, scope.scope, owner); !done) return done;
  }
  if (auto done = elaborate_process_constants(environment, statement, process, scope.scope, owner); !done)
    return done;
  auto process_id = runtime::module::id_of(environment.module.processes.size());
  auto drivers = process_drivers(environment, statement, scope.scope, process_id);
  if (!drivers) return util::Err{std::move(drivers).error()};
  auto function =
      lowering::processes::lower_process(environment.lowering, statement, scope.scope, std::move(*drivers));
  if (!function) return util::Err{std::move(function).error()};
  if (auto watched = register_watchers(environment, scope.scope, process_id, *function); !watched)
    return watched;
  add_process(environment, scope, statement, *function, process.postponed);
  return lowering::calls::drain_pending(environment.lowering, scope.scope);
}

// A concurrent signal assignment or assertion as its equivalent process.
Outcome elaborate_equivalent_process(Environment& environment, const BlockScope& scope, EntityRef statement,
                                     const vhdl_ast::Node& node) {
  std::optional<std::pair<EntityRef, bool>> target;
  bool postponed = false;
  if (const auto* simple = node.get_if<vhdl_ast::ConcurrentSimpleSignalAssignment>()) {
    // `y <= unaffected;` drives nothing.
    if (simple->waveform.present)
      target = std::pair{EntityRef{statement.unit, simple->target},
                         simple->delay.kind != vhdl_ast::DelayMechanism::Kind::None};
    postponed = simple->postponed;
  } else if (const auto* conditional = node.get_if<vhdl_ast::ConcurrentConditionalSignalAssignment>()) {
    target = std::pair{EntityRef{statement.unit, conditional->target}, true};
    postponed = conditional->postponed;
  } else if (const auto* selected = node.get_if<vhdl_ast::ConcurrentSelectedSignalAssignment>()) {
    target = std::pair{EntityRef{statement.unit, selected->target}, true};
    postponed = selected->postponed;
  } else if (const auto* assertion = node.get_if<vhdl_ast::ConcurrentAssertionStatement>()) {
    postponed = assertion->postponed;
  } else if (const auto* call = node.get_if<vhdl_ast::ConcurrentProcedureCallStatement>()) {
    postponed = call->postponed;
  } else {
    return util::Err{
        environment.lowering.not_supported(statement, scope.scope, "concurrent statements of this kind")};
  }
  if (auto implicit = elaborate_implicit_signals(environment, scope.scope, statement); !implicit)
    return implicit;
  auto process_id = runtime::module::id_of(environment.module.processes.size());
  std::vector<std::pair<EntityRef, bool>> targets;
  if (target)
    for (EntityRef part : lowering::expressions::target_parts(environment.store, target->first))
      targets.emplace_back(part, target->second);
  if (node.kind() == NodeKind::ConcurrentProcedureCallStatement) {
    std::vector<lowering::expressions::DriverEntry> entries;
    if (auto walked = lowering::expressions::statement_drivers(environment.store, {&statement, 1}, entries);
        !walked)
      return util::Err{environment.lowering.not_supported(statement, scope.scope,
                                                          "processes whose drivers cannot be read")};
    for (const auto& entry : entries) targets.emplace_back(entry.driven, true);
  }
  auto drivers =
      target_drivers(environment, targets, scope.scope, process_id, driver_view(environment, statement));
  if (!drivers) return util::Err{std::move(drivers).error()};
  auto function = lowering::processes::lower_equivalent_process(environment.lowering, statement, scope.scope,
                                                                std::move(*drivers));
  if (!function) return util::Err{std::move(function).error()};
  if (auto watched = register_watchers(environment, scope.scope, process_id, *function); !watched)
    return watched;
  add_process(environment, scope, statement, *function, postponed);
  return lowering::calls::drain_pending(environment.lowering, scope.scope);
}

// Binds the external names of the generic and port maps of an instance or a block, which the enclosing
// region reads as the instance is elaborated: their objects must be elaborated already.
Outcome bind_map_names(InstanceWalk& walk, const BlockScope& scope, ast_core::UnitId unit,
                       const vhdl_ast::NodeList& generic_map, const vhdl_ast::NodeList& port_map) {
  for (const vhdl_ast::NodeList* map : {&generic_map, &port_map})
    if (auto done = external_names::elaborate_in_items(walk.environment, scope.scope, unit, *map,
                                                       walk.entities.back());
        !done)
      return done;
  return util::Unit{};
}

Outcome elaborate_block(InstanceWalk& walk, const BlockScope& scope, EntityRef statement,
                        const vhdl_ast::BlockStatement& block) {
  Environment& environment = walk.environment;
  if (auto done = bind_map_names(walk, scope, statement.unit, block.generic_map, block.port_map); !done)
    return done;
  // The block's generic types, subprograms and packages stand for their actuals while it elaborates.
  GenericBinder block_types(environment, {statement.unit}, true);
  if (auto done = block_types.substitute(scope.scope, statement.unit, block.generics, statement.unit,
                                         block.generic_map, block.pairs.items());
      !done)
    return util::Err{std::move(done).error()};
  auto generics = generic_actuals(environment, scope.scope, statement.unit, block.generics, statement.unit,
                                  block.generic_map);
  if (!generics) return util::Err{std::move(generics).error()};
  if (auto done = elaborate_generics(environment, statement.unit, block.generics, *generics,
                                     scope.regions.back(), scope.scope, false);
      !done)
    return done;
  std::size_t bound = walk.bound.size();
  auto ports =
      port_actuals(environment, scope.scope, statement.unit, block.ports, statement.unit, block.port_map);
  if (!ports) return util::Err{std::move(ports).error()};
  auto objects = elaborate_ports(environment, scope.scope, scope.scope, *ports);
  if (!objects) return util::Err{std::move(objects).error()};
  for (const PortActual& port : *ports) remember_binding(walk, port.formal);
  BlockScope child = nested_scope(environment, scope, statement, designator_text(environment, statement));
  // External names reach the block's generics and ports like the objects of its declarative part.
  external_names::record_objects(environment, child.scope, statement.unit, block.generics);
  external_names::record_objects(environment, child.scope, statement.unit, block.ports);
  std::vector<NestedConfiguration> nested =
      nested_configurations(environment.store, scope.block_configuration, statement);
  child.block_configuration = nested.empty() ? EntityRef{} : nested.front().configuration;
  Outcome done = util::Unit{};
  if (block.guard.is_some()) done = elaborate_guard(environment, child.scope, statement, block.guard);
  if (done) done = elaborate_region_declarations(walk, child, statement.unit, block.declarations);
  if (done) done = instantiate(walk, child, statement.unit, block.statements);
  walk.bound.resize(bound);
  return done;
}

// A process, or a statement that stands for one, whose external names are bound.
Outcome elaborate_process_statement(InstanceWalk& walk, const BlockScope& scope, EntityRef statement,
                                    const vhdl_ast::Node& node) {
  if (const auto* process = node.get_if<vhdl_ast::ProcessStatement>())
    return elaborate_process(walk.environment, scope, statement, *process, walk.entities.back());
  return elaborate_equivalent_process(walk.environment, scope, statement, node);
}

// Tables sharing those of `scope`, with room for every constant its design entity has planned so far, so
// that the constants of a generate parameter or of a block's declarations fill them without growing them.
runtime::module::ScopeTables enclosing_tables(Environment& environment, const BlockScope& scope) {
  runtime::module::ScopeTables tables = runtime::module::ScopeTables::nested_in(
      environment.module.instance_scopes[runtime::module::index_of(scope.scope)]);
  const auto& plans = environment.constant_plans.next_local;
  if (auto found = plans.find(scope.regions.back()); found != plans.end())
    tables.constants.reserve(found->second);
  return tables;
}

}  // namespace

BlockScope nested_scope(Environment& environment, const BlockScope& scope, EntityRef region,
                        std::string_view segment) {
  std::string text;
  text.reserve(segment.size() + 1);
  text.append(segment).push_back(':');
  BlockScope child;
  child.scope =
      environment.add_inner_scope(text, text, region, scope.scope, enclosing_tables(environment, scope));
  record_table_copy(environment, scope.scope, child.scope);
  child.instance = environment.add_instance_entry(scope.instance, scope.instance, child.scope);
  child.regions.reserve(scope.regions.size() + 1);
  child.regions.push_back(region);
  child.regions.insert(child.regions.end(), scope.regions.begin(), scope.regions.end());
  child.context_units = scope.context_units;
  child.block_configuration = scope.block_configuration;
  return child;
}

void remember_binding(InstanceWalk& walk, EntityRef declaration) {
  if (walk.environment.signal_objects.contains(declaration)) walk.bound.push_back(declaration);
}

// The signals of the items, those of the packages declared among them included.
void remember_bindings(InstanceWalk& walk, ast_core::UnitId unit, const vhdl_ast::NodeList& items) {
  for (ast_core::NodeId id : items) {
    EntityRef item{unit, id};
    const vhdl_ast::Node* node = walk.environment.store.vhdl_node(item);
    if (const auto* package = node != nullptr ? node->get_if<vhdl_ast::PackageDeclaration>() : nullptr)
      remember_bindings(walk, unit, package->declarations);
    else
      remember_binding(walk, item);
  }
}

Outcome elaborate_region_declarations(InstanceWalk& walk, const BlockScope& scope, ast_core::UnitId unit,
                                      const vhdl_ast::NodeList& items) {
  // Room for the region's signals: a nested scope's table starts as an exact copy of its parent's, which the
  // first signal would otherwise double.
  auto declared = std::count_if(items.begin(), items.end(), [&](ast_core::NodeId id) {
    const vhdl_ast::Node* node = walk.environment.store.vhdl_node(EntityRef{unit, id});
    return node != nullptr && node->get_if<vhdl_ast::SignalDeclaration>() != nullptr;
  });
  runtime::module::ScopeTable<runtime::module::IdArrayEntry>& signals =
      walk.environment.module.instance_scopes[runtime::module::index_of(scope.scope)].signals;
  signals.reserve(signals.size() + static_cast<std::size_t>(declared));
  if (auto done = external_names::elaborate_in_items(walk.environment, scope.scope, unit, items,
                                                     walk.entities.back());
      !done)
    return done;
  if (auto done = elaborate_declarations(walk.environment, unit, items, scope.scope, walk.entities.back());
      !done)
    return done;
  external_names::record_objects(walk.environment, scope.scope, unit, items);
  remember_bindings(walk, unit, items);
  return util::Unit{};
}

Outcome instantiate(InstanceWalk& walk, const BlockScope& scope, ast_core::UnitId unit,
                    const vhdl_ast::NodeList& statements) {
  Environment& environment = walk.environment;
  external_names::record_statements(environment, scope.scope, unit, statements);
  std::vector<EntityRef> waiting;
  for (ast_core::NodeId id : statements) {
    EntityRef statement{unit, id};
    const vhdl_ast::Node* node = environment.store.vhdl_node(statement);
    if (node == nullptr)
      return util::Err{ElaborationError{
          runtime::module::OtherError{environment::node_reference_text(statement) + " does not resolve"}}};
    Outcome done = util::Unit{};
    if (node->kind() == NodeKind::BlockStatement) {
      done = elaborate_block(walk, scope, statement, node->get<vhdl_ast::BlockStatement>());
    } else if (node->kind() == NodeKind::ForGenerateStatement ||
               node->kind() == NodeKind::IfGenerateStatement ||
               node->kind() == NodeKind::CaseGenerateStatement) {
      done = elaborate_generate(walk, scope, statement);
    } else if (const auto* instance = node->get_if<vhdl_ast::ComponentInstantiationStatement>()) {
      done = bind_map_names(walk, scope, unit, instance->generic_map, instance->port_map);
      if (done)
        done = instance->unit.kind == vhdl_ast::InstantiatedUnit::Kind::Component
                   ? elaborate_component_instance(walk, scope, statement)
                   : elaborate_entity_instance(walk, scope, statement);
    } else {
      // A process that reads an object of a later instance through an external name follows the
      // statements of its region.
      auto waits = external_names::statement_waits(environment, scope.scope, statement, walk.entities.back());
      if (!waits) return util::Err{std::move(waits).error()};
      if (*waits) {
        waiting.push_back(statement);
        continue;
      }
      done = elaborate_process_statement(walk, scope, statement, *node);
    }
    if (!done) return done;
  }
  for (EntityRef statement : waiting) {
    Outcome done =
        external_names::elaborate_in_statement(environment, scope.scope, statement, walk.entities.back());
    if (done)
      done = elaborate_process_statement(walk, scope, statement, *environment.store.vhdl_node(statement));
    environment.lowering.late_external_signals.clear();
    if (!done) return done;
  }
  return util::Unit{};
}

}  // namespace elaboration
