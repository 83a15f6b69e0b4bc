// Signals and drivers.
#include "elaboration/signals.h"

#include <algorithm>
#include <utility>

#include <boost/container/small_vector.hpp>
#include <boost/unordered/unordered_flat_map.hpp>

#include "design/layouts.h"
#include "elaboration/composite_signals.h"
#include "elaboration/driven_leaves.h"
#include "elaboration/driven_runs.h"
#include "elaboration/external_names.h"
#include "elaboration/function0/scalar_values.h"
#include "elaboration/initial_reads.h"
#include "elaboration/subtype_shapes.h"
#include "lowering/layouts/type_environment.h"

#include "lowering/environment/generic_substitution.h"
#include "lowering/environment/names.h"
#include "lowering/expressions/driver_walks.h"
#include "lowering/values/scalar_subtypes.h"
#include "lowering/values/static_values.h"
#include "runtime/module/constants.h"
#include "util/fatal.h"
#include "vhdl/ast/node.h"

namespace elaboration {

namespace {

ElaborationError exhausted() { return runtime::module::OtherError{"out of memory"}; }

// The initial value of a scalar signal and its subtype's layout: taken from analysis when the subtype and the
// default are static, else computed at elaboration (bounds from generics, defaults that call functions).
util::Result<function0::ScalarWord, ElaborationError> initial_scalar(Environment& environment,
                                                                     const function0::Site& site,
                                                                     EntityRef subtype,
                                                                     EntityRef expression) {
  if (auto scalar = lowering::values::static_scalar_subtype(environment.lowering, subtype)) {
    if (!expression.is_set()) return function0::ScalarWord{scalar->left, scalar->layout};
    if (auto value = lowering::values::static_scalar(environment.store, expression))
      return function0::ScalarWord{*value, scalar->layout};
  }
  return function0::scalar_of_subtype(environment, site, subtype, expression);
}

}  // namespace

util::Result<util::Unit, ElaborationError> bind_signal_object(Environment& environment, EntityRef declaration,
                                                              const SignalObject& signal,
                                                              std::uint64_t layout) {
  auto resolutions = signal_resolutions(environment, signal.subtype, layout);
  if (!resolutions) return util::Err{std::move(resolutions).error()};
  if (!resolutions->empty()) environment.resolutions.set(signal.object, std::move(*resolutions));
  environment.signal_objects[declaration] = signal;
  return util::Unit{};
}

namespace {

// Whether the signal is declared in a library package: the regions from it up to its unit's root are all
// packages or package instances (a library-level instance declares its signals in its copy of the generic
// package, which lies in the instantiation), and the unit is no copy made for an instance that a design
// entity declares.
bool in_library_package(Environment& environment, EntityRef declaration) {
  if (environment.entity_copy_units.contains(declaration.unit.value)) return false;
  const vhdl_ast::DesignUnit* unit = environment.store.unit(declaration.unit);
  ast_core::NodeId region = unit->parent(declaration.node);
  if (!region.is_some()) return false;
  for (; region.is_some(); region = unit->parent(region)) {
    const vhdl_ast::Node* node = environment.store.vhdl_node(EntityRef{declaration.unit, region});
    if (node == nullptr || (node->kind() != vhdl_ast::NodeKind::PackageDeclaration &&
                            node->kind() != vhdl_ast::NodeKind::PackageInstantiationDeclaration))
      return false;
  }
  return true;
}

}  // namespace

std::uint32_t enter_signal(Environment& environment, EntityRef declaration, std::uint32_t scope,
                           const runtime::module::IdArrayEntry& entry) {
  bool global = in_library_package(environment, declaration);
  runtime::module::ScopeTables& tables =
      global ? environment.module.global_scope
             : environment.module.instance_scopes[runtime::module::index_of(scope)];
  // Entry 0 stays unused, as in the instance tables.
  if (global && tables.signals.empty()) tables.signals.emplace_back();
  auto index = static_cast<std::uint32_t>(tables.signals.size());
  TAVIK_ASSERT(index < 0x7FFFFFFFu, "too many scoped IDs");
  tables.signals.push_back(entry);
  return global ? ~index & 0x7FFFFFFFu : ~index;
}

util::Result<design::SignalObjectId, ElaborationError> elaborate_signal(
    Environment& environment, EntityRef declaration, std::uint32_t scope, std::uint64_t value_layout,
    bool defaulted, std::span<const function0::KnownValue> known) {
  lowering::LoweringContext& context = environment.lowering;
  const vhdl_ast::Node& node = *environment.store.vhdl_node(declaration);
  ast_core::NodeId default_value;
  if (const auto* port = node.get_if<vhdl_ast::InterfaceObjectDeclaration>()) {
    default_value = port->default_value;
  } else if (const auto* signal = node.get_if<vhdl_ast::SignalDeclaration>()) {
    default_value = signal->default_value;
  }
  // The implicit GUARD of a block has its type's default.
  const auto* implicit = node.get_if<vhdl_ast::ImplicitSignal>();
  EntityRef subtype = implicit != nullptr ? implicit->type.ref
                                          : lowering::values::object_subtype(environment.store, declaration);
  EntityRef default_expression =
      default_value.is_some() ? EntityRef{declaration.unit, default_value} : EntityRef{};
  // A default that reads other signals reads the values they have at elaboration.
  std::vector<function0::KnownValue> read;
  if (known.empty() && defaulted && default_expression.is_set() &&
      node.kind() == vhdl_ast::NodeKind::SignalDeclaration) {
    auto values = elaboration_reads(environment, scope, default_expression);
    if (!values) return util::Err{std::move(values).error()};
    read = std::move(*values);
    known = read;
  }
  auto scalar = is_scalar_subtype(environment, subtype);
  if (!scalar) return util::Err{context.error_at(declaration, scope, std::move(scalar).error().message)};
  if (!*scalar)
    return elaborate_composite_signal(environment, declaration, scope, subtype, value_layout,
                                      defaulted ? default_expression : EntityRef{}, known);
  auto initial = initial_scalar(environment, {declaration, scope, known}, subtype, default_expression);
  if (!initial) return util::Err{std::move(initial).error()};
  design::SignalId element = environment.design.push_element(initial->word);
  if (initial->layout != 0)
    environment.design.element(element).real = design::layouts::is_real(environment.module, initial->layout);
  auto cell = runtime::module::push_u32_constant(environment.module, element);
  if (!cell) return util::Err{exhausted()};
  design::SignalObjectId object = environment.design.register_signal(
      {element, 1, false}, {environment.declaration_key(declaration), scope}, {cell->data, cell->layout});
  // The design passes read the values a scalar signal can take (wake guards tabulate them) from its layout.
  if (initial->layout != 0) environment.design.signal_layouts[object] = initial->layout;
  context.signals[declaration] = lowering::SignalSlot{
      enter_signal(environment, declaration, scope, {0, 0, cell->data, cell->layout}), initial->layout};
  if (auto bound = bind_signal_object(environment, declaration, {object, subtype, scope}, 0); !bound)
    return util::Err{std::move(bound).error()};
  return object;
}

util::Result<std::unordered_map<EntityRef, std::uint32_t, lowering::EntityRefHash>, ElaborationError>
process_drivers(Environment& environment, EntityRef process, std::uint32_t scope, std::uint32_t process_id) {
  bool shared = !environment::substitutes_any();
  if (shared)
    if (auto found = environment.process_targets.find(process); found != environment.process_targets.end())
      return target_drivers(environment, found->second, scope, process_id, driver_view(environment, process));
  environment::NodeStore& store = environment.store;
  const auto& statement = store.vhdl_node(process)->get<vhdl_ast::ProcessStatement>();
  std::vector<EntityRef> statements;
  for (ast_core::NodeId id : statement.statements) statements.push_back(EntityRef{process.unit, id});
  std::vector<EntityRef> declarations;
  for (ast_core::NodeId id : statement.declarations.items())
    declarations.push_back(EntityRef{process.unit, id});
  std::vector<lowering::expressions::DriverEntry> entries;
  if (auto walked = lowering::expressions::statement_drivers(store, statements, entries); !walked)
    return util::Err{
        environment.lowering.not_supported(process, scope, "processes whose drivers cannot be read")};
  // A subprogram declared in the process drives the process's signals.
  if (auto walked = lowering::expressions::declaration_drivers(store, declarations, entries); !walked)
    return util::Err{
        environment.lowering.not_supported(process, scope, "processes whose drivers cannot be read")};
  std::vector<std::pair<EntityRef, bool>> targets;
  for (const auto& entry : entries)
    targets.emplace_back(entry.driven, entry.kind != lowering::expressions::DriverEntry::Kind::Assignment);
  if (!shared)
    return target_drivers(environment, targets, scope, process_id, driver_view(environment, process));
  const auto& kept = environment.process_targets.emplace(process, std::move(targets)).first->second;
  return target_drivers(environment, kept, scope, process_id, driver_view(environment, process));
}

design::DriverView driver_view(Environment& environment, EntityRef statement) {
  auto [found, fresh] = environment.driver_views.try_emplace(statement, design::DriverView::Run);
  if (fresh && lowering::expressions::reads_driver_values(environment.store, statement))
    found->second = design::DriverView::Whole;
  return found->second;
}

util::Result<std::unordered_map<EntityRef, std::uint32_t, lowering::EntityRefHash>, ElaborationError>
target_drivers(Environment& environment, const std::vector<std::pair<EntityRef, bool>>& targets,
               std::uint32_t scope, std::uint32_t process_id, design::DriverView view,
               const LateDriverSlots* reserved) {
  // Looked up at each use: elaborating the names of the targets may add scopes.
  auto driver_table = [&]() -> runtime::module::ScopeTable<runtime::module::IdArrayEntry>& {
    return environment.module.instance_scopes[runtime::module::index_of(scope)].drivers;
  };
  std::unordered_map<EntityRef, std::uint32_t, lowering::EntityRefHash> drivers;
  // Per driven signal object, in the order first met: the leaves that each target names, and whether it is
  // assigned with a delay. Names of one signal (its own, external names, aliases) share them.
  struct Leaves {
    design::SignalObjectId signal = 0;
    std::uint32_t count = 0;
    boost::container::small_vector<design::DrivenRun, 2> spans;
    boost::container::small_vector<EntityRef, 2> sites;  // the target name of each span
    boost::container::small_vector<EntityRef, 2> names;
  };
  std::vector<Leaves> signals;
  signals.reserve(targets.size());
  boost::unordered_flat_map<design::SignalObjectId, std::uint32_t> signal_index;
  LateDrivers pending{scope, process_id, view, {}, {}, {}};
  for (const auto& [name, late] : targets) {
    EntityRef target = environment.name_targets(name).object;
    auto object = environment.signal_objects.find(target);
    // A signal of a package instance nested in a further instance was copied again with that instance.
    if (object == environment.signal_objects.end())
      object = environment.signal_objects.find(environment::substitute_fully(target));
    if (object == environment.signal_objects.end()) {
      // An external name bound later: its code reads the drivers from a slot filled once it is bound.
      if (!external_names::late_signal_of(environment, target).is_set()) continue;
      auto [slot, fresh] =
          pending.slots.try_emplace(target, static_cast<std::uint32_t>(driver_table().size()));
      if (fresh) {
        driver_table().emplace_back();
        drivers[target] = ~slot->second;
      }
      pending.targets.emplace_back(name, late);
      continue;
    }
    design::SignalObjectId signal = object->second.object;
    std::uint32_t count = environment.design.signal(signal).count;
    auto [found, inserted] = signal_index.try_emplace(signal, static_cast<std::uint32_t>(signals.size()));
    if (inserted) signals.push_back({signal, count, {}, {}, {}});
    Leaves& named = signals[found->second];
    if (std::find(named.names.begin(), named.names.end(), target) == named.names.end())
      named.names.push_back(target);
    auto leaves = driven_leaves(environment, scope, name, count);
    if (!leaves) return util::Err{std::move(leaves).error()};
    named.spans.push_back({leaves->first, leaves->count, late});
    named.sites.push_back(name);
  }
  for (const Leaves& leaves : signals) {
    design::SignalObjectId signal = leaves.signal;
    std::vector<design::DrivenRun> runs = driven_runs(leaves.spans, leaves.count);
    if (const SignalResolutions* resolved = environment.resolutions.find(signal); resolved != nullptr)
      if (const WholeResolution* part = partly_driven(runs, resolved->wholes); part != nullptr) {
        auto site =
            std::find_if(leaves.spans.begin(), leaves.spans.end(), [&](const design::DrivenRun& span) {
              return span.first < std::uint64_t{part->first} + part->count &&
                     part->first < std::uint64_t{span.first} + span.count;
            });
        TAVIK_ASSERT(site != leaves.spans.end(), "a part that the runs reach is reached by a target");
        return util::Err{environment.lowering.error_at(leaves.sites[site - leaves.spans.begin()], scope,
                                                       "a process drives only part of a signal that is "
                                                       "resolved as a whole")};
      }
    auto whole = environment.design.add_process_drivers(process_id, signal, runs, view);
    if (!whole) return util::Err{ElaborationError{runtime::module::OtherError{whole.error().message}}};
    for (EntityRef target : leaves.names) {
      design::DriverIdLayout layout = *whole;
      // An external name of a part views the drivers of the part's leaves only.
      if (auto part = environment.external_parts.find(target); part != environment.external_parts.end()) {
        design::DrivenLeaves all = environment.design.process_drivers.find(process_id, signal);
        std::vector<design::DriverId> own;
        for (std::uint32_t k = 0; k < part->second.count; ++k) own.push_back(all.at(part->second.first + k));
        auto placed = part->second.layout == 0
                          ? runtime::module::push_u32_constant(environment.module, own.front())
                          : runtime::module::id_layout(environment.module, own, part->second.id_layout);
        if (!placed) return util::Err{exhausted()};
        layout = {placed->data, placed->layout};
      }
      runtime::module::IdArrayEntry entry{0, 0, layout.address, layout.layout};
      runtime::module::ScopeTable<runtime::module::IdArrayEntry>& table = driver_table();
      bool kept = reserved != nullptr && reserved->contains(target);
      auto slot = kept ? reserved->at(target) : static_cast<std::uint32_t>(table.size());
      if (kept)
        table.writable(slot) = entry;
      else
        table.push_back(entry);
      drivers[target] = ~slot;
    }
  }
  if (!pending.targets.empty()) environment.external_names.late_drivers.push_back(std::move(pending));
  return drivers;
}

}  // namespace elaboration
