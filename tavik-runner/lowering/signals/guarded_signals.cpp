// Guarded signals and their disconnection specifications.
#include "lowering/signals/guarded_signals.h"

#include <utility>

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

// The name at the root of a subelement name of a disconnection specification, where an indexed name may
// stay parsed as a call.
EntityRef element_root(environment::NodeStore& store, EntityRef name) {
  for (int step = 0; step < 64; ++step) {
    EntityRef root = environment::designator_root(store, name);
    const vhdl_ast::Node* node = store.vhdl_node(root);
    const auto* call = node != nullptr ? node->get_if<vhdl_ast::FunctionCall>() : nullptr;
    if (call == nullptr) return root;
    name = EntityRef{root.unit, call->function_name};
  }
  return name;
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
      if (EntityRef ref{region.unit, name};
          element_root(store, ref) == ref && environment::try_name_target(store, ref) == declaration)
        return time;
  }
  return for_all;
}

// The explicit disconnection specifications of REGION's declarative part that name a subelement of the
// signal, appended to OUT.
void elements_in_region(environment::NodeStore& store, EntityRef region, EntityRef declaration,
                        std::vector<ElementDisconnection>& out) {
  const vhdl_ast::Node* node = store.vhdl_node(region);
  if (node == nullptr) return;
  const vhdl_ast::NodeList* items = nullptr;
  node->visit([&](const auto& payload) {
    if constexpr (requires { payload.declarations; }) items = &payload.declarations;
  });
  if (items == nullptr) return;
  for (ast_core::NodeId id : *items) {
    const vhdl_ast::Node* item = store.vhdl_node(EntityRef{region.unit, id});
    const auto* specification =
        item != nullptr ? item->get_if<vhdl_ast::DisconnectionSpecification>() : nullptr;
    if (specification == nullptr || specification->signals.kind != vhdl_ast::NameListOrAll::Kind::List)
      continue;
    for (ast_core::NodeId name : specification->signals.names) {
      EntityRef ref{region.unit, name};
      EntityRef root = element_root(store, ref);
      if (root != ref && environment::try_name_target(store, root) == declaration)
        out.push_back({ref, EntityRef{region.unit, specification->time}});
    }
  }
}

// The declarative part of the signal's declaration, and for a port the architecture of STATEMENT; unset
// where there is none.
std::pair<EntityRef, EntityRef> disconnection_regions(environment::NodeStore& store, EntityRef declaration,
                                                      EntityRef statement) {
  const vhdl_ast::DesignUnit* unit = store.unit(declaration.unit);
  if (unit == nullptr) return {};
  EntityRef own{declaration.unit, unit->parent(declaration.node)};
  const vhdl_ast::Node* node = store.vhdl_node(declaration);
  const vhdl_ast::DesignUnit* body = store.unit(statement.unit);
  if (node == nullptr || !node->get_if<vhdl_ast::InterfaceObjectDeclaration>() || body == nullptr ||
      statement.unit == declaration.unit)
    return {own, {}};
  return {own, EntityRef{statement.unit, body->root()}};
}

}  // namespace

std::vector<ElementDisconnection> element_disconnections(environment::NodeStore& store, EntityRef declaration,
                                                         EntityRef statement) {
  std::vector<ElementDisconnection> out;
  auto [own, architecture] = disconnection_regions(store, declaration, statement);
  if (own.is_set()) elements_in_region(store, own, declaration, out);
  if (architecture.is_set()) elements_in_region(store, architecture, declaration, out);
  return out;
}

EntityRef disconnection_time(environment::NodeStore& store, EntityRef declaration, EntityRef statement) {
  auto [own, architecture] = disconnection_regions(store, declaration, statement);
  if (!own.is_set()) return {};
  EntityRef time = time_in_region(store, own, declaration, declared_type_mark(store, declaration));
  // A disconnection naming a port may stand in the architecture whose statement drives the port; `others`
  // and `all` there cover only the architecture's own signals.
  if (time.is_set() || !architecture.is_set()) return time;
  return time_in_region(store, architecture, declaration, EntityRef{});
}

}  // namespace lowering::signals
