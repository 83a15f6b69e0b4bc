// Name parts of composite objects.
#include "lowering/composites/name_parts.h"

#include "lowering/composites/values.h"
#include "lowering/environment/generic_substitution.h"
#include "lowering/environment/names.h"
#include "lowering/expressions/scalar_expressions.h"
#include "lowering/layouts/type_environment.h"
#include "vhdl/analyzer/name_classification.h"
#include "vhdl/analyzer/type_queries.h"
#include "vhdl/ast/node.h"

namespace lowering::composites {

using vhdl_ast::NodeKind;

std::optional<Indexing> indexing_of(FunctionLowering& lowering, EntityRef name) {
  environment::NodeStore& store = lowering.context.store;
  const vhdl_ast::Node* node = store.vhdl_node(name);
  if (node == nullptr) return std::nullopt;
  Indexing indexing;
  vhdl_ast::NodeList list;
  if (const auto* indexed = node->get_if<vhdl_ast::IndexedName>()) {
    indexing.prefix = EntityRef{name.unit, indexed->prefix};
    list = indexed->indexes;
  } else if (const auto* applied = node->get_if<vhdl_ast::ApplyArguments>()) {
    indexing.prefix = EntityRef{name.unit, applied->prefix};
    list = applied->arguments;
  } else if (const auto* call = node->get_if<vhdl_ast::FunctionCall>()) {
    // Arguments applied to an object's name index it, however the name was parsed.
    EntityRef prefix{name.unit, call->function_name};
    const vhdl_ast::Node* prefix_node = store.vhdl_node(prefix);
    if (prefix_node == nullptr ||
        (prefix_node->kind() != NodeKind::SimpleName && prefix_node->kind() != NodeKind::SelectedName) ||
        !environment::is_object(store, environment::try_name_target(store, prefix)))
      return std::nullopt;
    indexing.prefix = prefix;
    list = call->parameters;
  } else {
    return std::nullopt;
  }
  for (vhdl_ast::NodeId id : list) {
    const vhdl_ast::Node* element = store.vhdl_node(EntityRef{name.unit, id});
    const auto* association = element != nullptr ? element->get_if<vhdl_ast::AssociationElement>() : nullptr;
    indexing.indexes.push_back(EntityRef{name.unit, association != nullptr ? association->actual : id});
  }
  return indexing;
}

bool applies_index(FunctionLowering& lowering, EntityRef name, EntityRef prefix) {
  environment::NodeStore& store = lowering.context.store;
  // The prefix names an object (or a part of one): its elements are indexed.
  const vhdl_ast::Node* prefix_node = store.vhdl_node(prefix);
  if (prefix_node != nullptr &&
      (prefix_node->kind() == NodeKind::SimpleName || prefix_node->kind() == NodeKind::SelectedName) &&
      environment::is_object(store, environment::try_name_target(store, prefix)))
    return true;
  if (expressions::resolved_subprogram(lowering, name).is_set()) return false;
  const vhdl_ast::Node* target = store.vhdl_node(layouts::denoted_entity(store, prefix));
  if (target != nullptr &&
      (target->kind() == NodeKind::TypeDeclaration || target->kind() == NodeKind::SubtypeDeclaration))
    return false;
  return true;
}

std::optional<std::pair<EntityRef, EntityRef>> slice_of(FunctionLowering& lowering, EntityRef name) {
  const vhdl_ast::Node* node = lowering.context.store.vhdl_node(name);
  if (node == nullptr) return std::nullopt;
  if (const auto* slice = node->get_if<vhdl_ast::SliceName>())
    return std::pair{EntityRef{name.unit, slice->prefix}, EntityRef{name.unit, slice->range}};
  if (const auto* slice = node->get_if<vhdl_ast::Slicing>())
    return std::pair{EntityRef{name.unit, slice->prefix}, EntityRef{name.unit, slice->range}};
  return std::nullopt;
}

EntityRef selected_element(FunctionLowering& lowering, EntityRef name) {
  environment::NodeStore& store = lowering.context.store;
  const vhdl_ast::Node* node = store.vhdl_node(name);
  if (node == nullptr || node->kind() != NodeKind::SelectedName) return {};
  EntityRef target = environment::substitute(vhdl_analyzer::name_entity(store.context(), name));
  const vhdl_ast::Node* element = store.vhdl_node(target);
  return element != nullptr && element->kind() == NodeKind::ElementDeclaration ? target : EntityRef{};
}

LoweringResult<std::uint32_t> field_index(FunctionLowering& lowering, EntityRef name, EntityRef element) {
  EntityRef prefix_type = expression_type(
      lowering,
      EntityRef{name.unit, lowering.context.store.vhdl_node(name)->get<vhdl_ast::SelectedName>().prefix});
  auto elements = vhdl_analyzer::elements_of_record(lowering.context.store.context(), prefix_type);
  for (std::uint32_t i = 0; i < elements.size(); ++i)
    if (environment::substitute(elements[i]) == element || elements[i] == element) return i;
  return util::Err{lowering.error_at(name, "a record element is not an element of its prefix's type")};
}

}  // namespace lowering::composites
