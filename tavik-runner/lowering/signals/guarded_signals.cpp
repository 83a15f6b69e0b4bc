// Guarded signals and their disconnection specifications.
#include "lowering/signals/guarded_signals.h"

#include "lowering/environment/names.h"
#include "lowering/values/scalar_subtypes.h"
#include "vhdl/ast/design_unit.h"
#include "vhdl/ast/node.h"

namespace lowering::signals {

GuardedKind guarded_kind(environment::NodeStore& store, EntityRef declaration) {
  const vhdl_ast::Node* node = store.vhdl_node(declaration);
  if (node == nullptr) return GuardedKind::None;
  if (const auto* signal = node->get_if<vhdl_ast::SignalDeclaration>()) {
    switch (signal->signal_kind) {
      case vhdl_ast::SignalKind::Register:
        return GuardedKind::Register;
      case vhdl_ast::SignalKind::Bus:
        return GuardedKind::Bus;
      case vhdl_ast::SignalKind::None:
        return GuardedKind::None;
    }
  }
  if (const auto* port = node->get_if<vhdl_ast::InterfaceObjectDeclaration>(); port != nullptr && port->bus)
    return GuardedKind::Bus;
  return GuardedKind::None;
}

EntityRef disconnection_time(environment::NodeStore& store, EntityRef declaration) {
  const vhdl_ast::DesignUnit* unit = store.unit(declaration.unit);
  if (unit == nullptr) return {};
  const vhdl_ast::Node* region = store.vhdl_node(EntityRef{declaration.unit, unit->parent(declaration.node)});
  if (region == nullptr) return {};
  const vhdl_ast::NodeList* items = nullptr;
  region->visit([&](const auto& payload) {
    if constexpr (requires { payload.declarations; }) items = &payload.declarations;
  });
  if (items == nullptr) return {};
  EntityRef subtype = environment::try_name_target(store, values::object_subtype(store, declaration));
  EntityRef for_all;
  for (ast_core::NodeId id : *items) {
    const vhdl_ast::Node* node = store.vhdl_node(EntityRef{declaration.unit, id});
    const auto* specification =
        node != nullptr ? node->get_if<vhdl_ast::DisconnectionSpecification>() : nullptr;
    if (specification == nullptr) continue;
    EntityRef time{declaration.unit, specification->time};
    if (specification->signals.kind != vhdl_ast::NameListOrAll::Kind::List) {
      EntityRef type_mark =
          environment::try_name_target(store, EntityRef{declaration.unit, specification->type_mark});
      if (!for_all.is_set() && type_mark.is_set() && type_mark == subtype) for_all = time;
      continue;
    }
    for (ast_core::NodeId name : specification->signals.names)
      if (environment::try_name_target(store, EntityRef{declaration.unit, name}) == declaration) return time;
  }
  return for_all;
}

}  // namespace lowering::signals
