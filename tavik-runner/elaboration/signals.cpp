// Signals and drivers.
#include "elaboration/signals.h"

#include <algorithm>
#include <memory>

#include "elaboration/composite_signals.h"

#include "lowering/environment/names.h"
#include "lowering/expressions/driver_walks.h"
#include "lowering/values/scalar_subtypes.h"
#include "lowering/values/static_values.h"
#include "runtime/module/constants.h"
#include "vhdl/ast/node.h"

namespace elaboration {

namespace {

ElaborationError exhausted() { return runtime::module::OtherError{"out of memory"}; }

}  // namespace

EntityRef resolution_function(environment::NodeStore& store, EntityRef subtype) {
  for (int step = 0; step < 64 && subtype.is_set(); ++step) {
    const vhdl_ast::Node* node = store.vhdl_node(subtype);
    if (node == nullptr) return {};
    EntityRef next;
    if (const auto* indication = node->get_if<vhdl_ast::SubtypeIndication>()) {
      if (indication->resolution_indication.is_some()) {
        const vhdl_ast::Node* resolution =
            store.vhdl_node(EntityRef{subtype.unit, indication->resolution_indication});
        const auto* function =
            resolution != nullptr ? resolution->get_if<vhdl_ast::ResolutionFunction>() : nullptr;
        if (function == nullptr) return {};
        return environment::follow_aliases(
            store, environment::try_name_target(store, EntityRef{subtype.unit, function->function_name}));
      }
      next = environment::try_name_target(store, EntityRef{subtype.unit, indication->type_mark});
    } else if (const auto* declaration = node->get_if<vhdl_ast::SubtypeDeclaration>()) {
      next = EntityRef{subtype.unit, declaration->subtype};
    } else if (const auto* alias = node->get_if<vhdl_ast::AliasDeclaration>()) {
      next = environment::try_name_target(store, EntityRef{subtype.unit, alias->aliased_name});
    }
    if (next == subtype) return {};
    subtype = next;
  }
  return {};
}

util::Result<design::SignalObjectId, ElaborationError> elaborate_signal(Environment& environment,
                                                                        EntityRef declaration,
                                                                        std::uint32_t scope,
                                                                        std::uint64_t value_layout,
                                                                        bool defaulted) {
  lowering::LoweringContext& context = environment.lowering;
  const vhdl_ast::Node& node = *environment.store.vhdl_node(declaration);
  ast_core::NodeId default_value;
  if (const auto* port = node.get_if<vhdl_ast::InterfaceObjectDeclaration>()) {
    if (port->bus) return util::Err{context.not_supported(declaration, scope, "guarded signals")};
    default_value = port->default_value;
  } else {
    const auto& signal = node.get<vhdl_ast::SignalDeclaration>();
    if (signal.signal_kind != vhdl_ast::SignalKind::None)
      return util::Err{context.not_supported(declaration, scope, "guarded signals")};
    default_value = signal.default_value;
  }
  EntityRef subtype = lowering::values::object_subtype(environment.store, declaration);
  auto scalar = lowering::values::static_scalar_subtype(context, subtype);
  if (!scalar)
    return elaborate_composite_signal(
        environment, declaration, scope, subtype, value_layout,
        default_value.is_some() && defaulted ? EntityRef{declaration.unit, default_value} : EntityRef{});
  std::uint64_t initial = scalar->left;
  if (default_value.is_some()) {
    auto value =
        lowering::values::static_scalar(environment.store, EntityRef{declaration.unit, default_value});
    if (!value)
      return util::Err{context.not_supported(declaration, scope, "signal defaults that are not static")};
    initial = *value;
  }
  design::SignalId element = environment.design.push_element(initial, 0, 0);
  auto cell = runtime::module::push_u32_constant(environment.module, element);
  if (!cell) return util::Err{exhausted()};
  design::SignalObjectId object = environment.design.register_signal(
      {element, 1, false}, {environment.declaration_key(declaration), scope}, {cell->data, cell->layout});
  runtime::module::ScopeTables& tables = environment.module.instance_scopes[runtime::module::index_of(scope)];
  auto slot = static_cast<std::uint32_t>(tables.signals.size());
  tables.signals.push_back({0, 0, cell->data, cell->layout});
  context.signals[declaration] = lowering::SignalSlot{~slot, scalar->layout};
  environment.signal_objects[declaration] = {object, subtype, resolution_function(environment.store, subtype),
                                             scope};
  return object;
}

util::Result<std::unordered_map<EntityRef, std::uint32_t, lowering::EntityRefHash>, ElaborationError>
process_drivers(Environment& environment, EntityRef process, std::uint32_t scope, std::uint32_t process_id) {
  environment::NodeStore& store = environment.store;
  const auto& statement = store.vhdl_node(process)->get<vhdl_ast::ProcessStatement>();
  std::vector<EntityRef> statements;
  for (ast_core::NodeId id : statement.statements) statements.push_back(EntityRef{process.unit, id});
  std::vector<lowering::expressions::DriverEntry> entries;
  if (auto walked = lowering::expressions::statement_drivers(store, statements, entries); !walked)
    return util::Err{
        environment.lowering.not_supported(process, scope, "processes whose drivers cannot be read")};
  std::vector<std::pair<EntityRef, bool>> targets;
  for (const auto& entry : entries)
    targets.emplace_back(entry.driven, entry.kind != lowering::expressions::DriverEntry::Kind::Assignment);
  return target_drivers(environment, targets, scope, process_id);
}

util::Result<std::unordered_map<EntityRef, std::uint32_t, lowering::EntityRefHash>, ElaborationError>
target_drivers(Environment& environment, const std::vector<std::pair<EntityRef, bool>>& targets,
               std::uint32_t scope, std::uint32_t process_id) {
  environment::NodeStore& store = environment.store;
  std::unordered_map<EntityRef, std::uint32_t, lowering::EntityRefHash> drivers;
  std::unordered_map<EntityRef, bool, lowering::EntityRefHash> delayed;
  std::vector<EntityRef> order;
  for (const auto& [name, late] : targets) {
    EntityRef target = environment::follow_aliases(store, environment::try_name_target(store, name));
    if (!environment.signal_objects.contains(target)) continue;
    auto [found, inserted] = delayed.try_emplace(target, false);
    if (inserted) order.push_back(target);
    if (late) found->second = true;
  }
  runtime::module::ScopeTables& tables = environment.module.instance_scopes[runtime::module::index_of(scope)];
  for (EntityRef target : order) {
    SignalObject& signal = environment.signal_objects[target];
    // A process drives every scalar element of a signal it assigns.
    const design::SignalInfo& info = environment.design.signal(signal.object);
    std::uint32_t count = info.count;
    if (info.composite && !environment.design.element(info.first).sources.empty())
      return util::Err{
          environment.lowering.not_supported(target, scope, "composite signals driven by several processes")};
    std::unique_ptr<bool[]> driven(new bool[count]);
    std::unique_ptr<bool[]> delays(new bool[count]);
    std::fill_n(driven.get(), count, true);
    std::fill_n(delays.get(), count, delayed[target]);
    auto layout = environment.design.add_process_drivers(process_id, signal.object, {driven.get(), count},
                                                         {delays.get(), count});
    if (!layout) return util::Err{ElaborationError{runtime::module::OtherError{layout.error().message}}};
    auto slot = static_cast<std::uint32_t>(tables.drivers.size());
    tables.drivers.push_back({0, 0, layout->address, layout->layout});
    drivers[target] = ~slot;
  }
  return drivers;
}

}  // namespace elaboration
