#include "vhdl/analyzer/name_classification.h"

#include "vhdl/analyzer/type_queries.h"

namespace vhdl_analyzer {

namespace {

constexpr int MAX_STEPS = 64;
constexpr std::uint8_t ATTRIBUTE_DELAYED = 19;
constexpr std::uint8_t ATTRIBUTE_TRANSACTION = 22;

NameClassification of(NameCode code) { return NameClassification{code, 0, {}}; }

// The resolution slot of a node, when its kind has one.
const vhdl_ast::ResolutionSlot* resolution_slot(const Node& node) {
  const vhdl_ast::ResolutionSlot* slot = nullptr;
  node.visit([&](const auto& payload) {
    if constexpr (requires { payload.resolution; })
      if constexpr (std::is_same_v<std::decay_t<decltype(payload.resolution)>, vhdl_ast::ResolutionSlot>)
        slot = &payload.resolution;
  });
  return slot;
}

// An expression: erroneous when resolution gave it an Error node, a value otherwise.
NameClassification classify_expression(const Context& context, const Node& node) {
  const vhdl_ast::ResolutionSlot* slot = resolution_slot(node);
  if (slot != nullptr && slot->state == 1 && slot->ref.unit.is_some() &&
      context.kind(slot->ref) == NodeKind::Error)
    return of(NameCode::Erroneous);
  return of(NameCode::Value);
}

std::uint8_t external_class(vhdl_ast::ObjectClass object_class) {
  switch (object_class) {
    case vhdl_ast::ObjectClass::Signal:
      return 1;
    case vhdl_ast::ObjectClass::Variable:
      return 2;
    case vhdl_ast::ObjectClass::File:
      return 3;
    default:
      return 0;
  }
}

}  // namespace

NameClassification classify_name(const Context& context, EntityRef name) {
  for (int step = 0; step < MAX_STEPS; ++step) {
    const Node& node = context.node(name);
    switch (node.kind()) {
      case NodeKind::SimpleName:
      case NodeKind::OperatorSymbol:
      case NodeKind::CharacterLiteral:
      case NodeKind::SelectedName: {
        EntityRef target = name_target(context, name);
        if (!target.is_set()) return of(NameCode::Erroneous);
        NodeKind kind = context.kind(target);
        if (kind == NodeKind::ElementDeclaration) {
          const auto* selected = node.get_if<vhdl_ast::SelectedName>();
          if (selected == nullptr) return of(NameCode::Value);
          name = EntityRef{name.unit, selected->prefix};
          continue;
        }
        if (kind == NodeKind::Error) return of(NameCode::Erroneous);
        return NameClassification{NameCode::Entity, 0, target};
      }
      case NodeKind::AttributeName: {
        const auto& attribute = node.get<vhdl_ast::AttributeName>();
        std::uint8_t predefined = attribute.attribute.predefined;
        if (predefined >= ATTRIBUTE_DELAYED && predefined <= ATTRIBUTE_TRANSACTION) {
          EntityRef target = name_target(context, name);
          if (!target.is_set() || context.kind(target) == NodeKind::Error) return of(NameCode::Erroneous);
          return of(NameCode::ImplicitSignal);
        }
        return classify_expression(context, node);
      }
      case NodeKind::ExternalName:
        return NameClassification{
            NameCode::ExternalObject, external_class(node.get<vhdl_ast::ExternalName>().object_class), {}};
      case NodeKind::Dereference:
      case NodeKind::ImplicitDereference:
        return of(NameCode::Dereference);
      case NodeKind::IndexedName:
        name = EntityRef{name.unit, node.get<vhdl_ast::IndexedName>().prefix};
        continue;
      case NodeKind::SliceName:
        name = EntityRef{name.unit, node.get<vhdl_ast::SliceName>().prefix};
        continue;
      case NodeKind::ApplyArguments:
      case NodeKind::Slicing:
      case NodeKind::CallFunction:
      case NodeKind::FunctionCall:
      case NodeKind::ProcedureCall:
      case NodeKind::TypeConversion:
      case NodeKind::NumericLiteral:
      case NodeKind::PhysicalLiteral:
      case NodeKind::StringLiteral:
      case NodeKind::BitStringLiteral:
      case NodeKind::NullLiteral:
      case NodeKind::Aggregate:
      case NodeKind::ParenthesizedExpression:
      case NodeKind::UnaryOperation:
      case NodeKind::BinaryOperation:
      case NodeKind::QualifiedExpression:
      case NodeKind::Allocator:
      case NodeKind::ImplicitCondition:
        return classify_expression(context, node);
      case NodeKind::Error:
        return of(NameCode::Erroneous);
      default:
        return of(NameCode::Value);
    }
  }
  return of(NameCode::Erroneous);
}

EntityRef name_entity(const Context& context, EntityRef name) {
  EntityRef target = name_target(context, name);
  if (target.is_set()) return target;
  const vhdl_ast::ResolutionSlot* slot = resolution_slot(context.node(name));
  return slot != nullptr && slot->state == 1 ? slot->ref : EntityRef{};
}

EntityRef aliased_object(const Context& context, EntityRef entity) {
  entity = unalias(context, entity);
  for (int step = 0; step < MAX_STEPS; ++step) {
    const auto* alias = context.node(entity).get_if<vhdl_ast::AliasDeclaration>();
    if (alias == nullptr) break;
    NameClassification named = classify_name(context, EntityRef{entity.unit, alias->aliased_name});
    if (named.code != NameCode::Entity || named.entity == entity) break;
    entity = unalias(context, named.entity);
  }
  return entity;
}

}  // namespace vhdl_analyzer
