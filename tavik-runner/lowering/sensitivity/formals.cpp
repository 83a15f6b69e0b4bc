#include "lowering/sensitivity/formals.h"

#include <algorithm>

#include "lowering/environment/names.h"
#include "lowering/sensitivity/signal_attributes.h"
#include "vhdl/analyzer/context.h"

namespace lowering::sensitivity {

namespace {

using vhdl_ast::NodeKind;

constexpr int MAX_STEPS = 64;

bool is_name(NodeKind kind) {
  switch (kind) {
    case NodeKind::SimpleName:
    case NodeKind::OperatorSymbol:
    case NodeKind::CharacterLiteral:
    case NodeKind::SelectedName:
    case NodeKind::AttributeName:
    case NodeKind::ExternalName:
    case NodeKind::ApplyArguments:
    case NodeKind::IndexedName:
    case NodeKind::Slicing:
    case NodeKind::SliceName:
      return true;
    default:
      return false;
  }
}

}  // namespace

std::pair<EntityRef, bool> attribute_prefix(environment::NodeStore& store, EntityRef name) {
  EntityRef at = name;
  for (int step = 0; step < MAX_STEPS; ++step) {
    const vhdl_ast::Node* node = store.vhdl_node(at);
    const auto* attribute = node != nullptr ? node->get_if<vhdl_ast::AttributeName>() : nullptr;
    if (attribute == nullptr || attribute->expression.is_some() || !is_signal_attribute(attribute->attribute))
      break;
    EntityRef prefix{at.unit, attribute->prefix};
    const vhdl_ast::Node* prefix_node = store.vhdl_node(prefix);
    if (prefix_node != nullptr && prefix_node->kind() == NodeKind::AttributeName) {
      at = prefix;
      continue;
    }
    EntityRef entity = environment::try_name_target(store, prefix);
    if (!entity.is_set()) break;
    at = entity;
  }
  return {at, at != name};
}

bool is_subprogram_formal(environment::NodeStore& store, EntityRef name) {
  const vhdl_ast::Node* node = store.vhdl_node(name);
  if (node == nullptr) return false;
  EntityRef entity = is_name(node->kind()) ? environment::try_name_target(store, name) : name;
  entity = environment::follow_aliases(store, entity);
  const vhdl_ast::Node* declaration = entity.is_set() ? store.vhdl_node(entity) : nullptr;
  const auto* object =
      declaration != nullptr ? declaration->get_if<vhdl_ast::InterfaceObjectDeclaration>() : nullptr;
  if (object == nullptr || object->object_class != vhdl_ast::ObjectClass::Signal) return false;
  std::optional<EntityRef> region = store.context().parent_of(entity);
  if (!region) return false;
  NodeKind kind = store.context().kind(*region);
  return kind == NodeKind::SubprogramDeclaration || kind == NodeKind::SubprogramBody;
}

void drop_formals(environment::NodeStore& store, std::vector<EntityRef>& names) {
  std::erase_if(names, [&](EntityRef name) {
    auto [prefix, changed] = attribute_prefix(store, name);
    EntityRef entity = changed ? prefix : environment::try_name_target(store, name);
    return entity.is_set() && is_subprogram_formal(store, entity);
  });
}

}  // namespace lowering::sensitivity
