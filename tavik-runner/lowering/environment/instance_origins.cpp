// The origins of instance copies.
#include "lowering/environment/instance_origins.h"

#include "vhdl/ast/design_unit.h"

namespace environment {

EntityRef instance_origin(NodeStore& store, EntityRef node) {
  const vhdl_ast::DesignUnit* unit = store.unit(node.unit);
  if (unit == nullptr || !node.node.is_some()) return {};
  std::optional<EntityRef> origin = unit->origin(node.node);
  return origin ? *origin : EntityRef{};
}

EntityRef instance_generic_actual(NodeStore& store, EntityRef generic) {
  const vhdl_ast::Node* node = store.vhdl_node(generic);
  const auto* object = node != nullptr ? node->get_if<vhdl_ast::InterfaceObjectDeclaration>() : nullptr;
  if (object == nullptr || object->resolution.state != 1 || !instance_origin(store, generic).is_set())
    return {};
  return object->resolution.ref;
}

}  // namespace environment
