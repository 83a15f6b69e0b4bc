// Guarded signals and their disconnection specifications.
#include "lowering/signals/guarded_signals.h"

#include "lowering/environment/names.h"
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

namespace {

// The declaration of the type mark that the signal's declaration names, unset when it names none.
EntityRef declared_type_mark(environment::NodeStore& store, EntityRef declaration) {
  const vhdl_ast::Node* node = store.vhdl_node(declaration);
  if (node == nullptr) return {};
  ast_core::NodeId subtype;
  node->visit([&](const auto& payload) {
    if constexpr (requires { payload.subtype; }) subtype = payload.subtype;
  });
  if (!subtype.is_some()) return {};
  EntityRef name{declaration.unit, subtype};
  const vhdl_ast::Node* indication = store.vhdl_node(name);
  if (indication == nullptr) return {};
  if (const auto* payload = indication->get_if<vhdl_ast::SubtypeIndication>()) {
    if (!payload->type_mark.is_some()) return {};
    name = EntityRef{declaration.unit, payload->type_mark};
  }
  return environment::try_name_target(store, name);
}

// The time of the disconnection specification of REGION's declarative part that applies to the signal;
// `others` and `all` count only when SUBTYPE, the signal's type mark, is set.
EntityRef time_in_region(environment::NodeStore& store, EntityRef region, EntityRef declaration,
                         EntityRef subtype) {
  const vhdl_ast::Node* node = store.vhdl_node(region);
  if (node == nullptr) return {};
  const vhdl_ast::NodeList* items = nullptr;
  node->visit([&](const auto& payload) {
    if constexpr (requires { payload.declarations; }) items = &payload.declarations;
  });
  if (items == nullptr) return {};
  EntityRef for_all;
  for (ast_core::NodeId id : *items) {
    const vhdl_ast::Node* item = store.vhdl_node(EntityRef{region.unit, id});
    const auto* specification =
        item != nullptr ? item->get_if<vhdl_ast::DisconnectionSpecification>() : nullptr;
    if (specification == nullptr) continue;
    EntityRef time{region.unit, specification->time};
    if (specification->signals.kind != vhdl_ast::NameListOrAll::Kind::List) {
      EntityRef type_mark =
          environment::try_name_target(store, EntityRef{region.unit, specification->type_mark});
      if (!for_all.is_set() && type_mark.is_set() && type_mark == subtype) for_all = time;
      continue;
    }
    for (ast_core::NodeId name : specification->signals.names)
      if (environment::try_name_target(store, EntityRef{region.unit, name}) == declaration) return time;
  }
  return for_all;
}

}  // namespace

EntityRef disconnection_time(environment::NodeStore& store, EntityRef declaration, EntityRef statement) {
  const vhdl_ast::DesignUnit* unit = store.unit(declaration.unit);
  if (unit == nullptr) return {};
  EntityRef subtype = declared_type_mark(store, declaration);
  EntityRef time = time_in_region(store, EntityRef{declaration.unit, unit->parent(declaration.node)},
                                  declaration, subtype);
  const vhdl_ast::Node* node = store.vhdl_node(declaration);
  if (time.is_set() || node == nullptr || !node->get_if<vhdl_ast::InterfaceObjectDeclaration>()) return time;
  // A disconnection naming a port may stand in the architecture whose statement drives the port; `others`
  // and `all` there cover only the architecture's own signals.
  const vhdl_ast::DesignUnit* body = store.unit(statement.unit);
  if (body == nullptr || statement.unit == declaration.unit) return {};
  return time_in_region(store, EntityRef{statement.unit, body->root()}, declaration, EntityRef{});
}

}  // namespace lowering::signals
