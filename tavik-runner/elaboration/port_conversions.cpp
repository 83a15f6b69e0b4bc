// Type conversions in port associations that keep the value of every leaf.
#include "elaboration/port_conversions.h"

#include <algorithm>
#include <vector>

#include "design/layouts.h"
#include "lowering/composites/layouts.h"
#include "lowering/environment/names.h"
#include "lowering/values/scalar_subtypes.h"
#include "vhdl/ast/node.h"

namespace elaboration {

namespace {

using vhdl_ast::NodeKind;

// The leaf layouts of the formal port: one per leaf of a constrained subtype, the element layout alone for
// an unconstrained array of scalars; none when its layout is known only at run time.
std::optional<std::vector<std::uint64_t>> formal_leaf_layouts(Environment& environment, std::uint32_t scope,
                                                              EntityRef formal) {
  EntityRef subtype = lowering::values::object_subtype(environment.store, formal);
  if (auto scalar = lowering::values::static_scalar_subtype(environment.lowering, subtype))
    return std::vector<std::uint64_t>{scalar->layout};
  lowering::FunctionLowering scratch(environment.lowering, mir::FunctionId{0}, scope, 0, 0);
  auto layout = lowering::composites::subtype_layout(scratch, subtype, formal, false);
  if (!layout || !lowering::composites::static_layout(environment.lowering, layout->layout))
    return std::nullopt;
  std::vector<std::uint64_t> leaves;
  design::layouts::leaf_layouts(environment.module, layout->layout.immediate_word(), leaves);
  if (layout->open && leaves.size() != 1) return std::nullopt;
  return leaves;
}

// The layouts of the leaves of a signal that `actual` covers.
std::vector<std::uint64_t> actual_leaf_layouts(Environment& environment, const NamedLeaves& actual) {
  std::vector<std::uint64_t> leaves;
  auto value = environment.design.signal_values.find(actual.signal);
  if (value != environment.design.signal_values.end()) {
    design::layouts::leaf_layouts(environment.module, value->second.layout, leaves);
  } else {
    const design::SignalOrigin& origin = environment.design.signal_origins[design::index_of(actual.signal)];
    auto slot = environment.lowering.signals.find(environment.declarations[origin.declaration]);
    if (slot != environment.lowering.signals.end()) leaves.push_back(slot->second.subtype);
  }
  if (leaves.size() < std::size_t{actual.first} + actual.count) return {};
  return {leaves.begin() + actual.first, leaves.begin() + actual.first + actual.count};
}

// Whether each leaf of the actual has the values of the formal's leaf at its place (every leaf of an
// unconstrained formal has its one element layout).
bool same_leaves(Environment& environment, const std::vector<std::uint64_t>& formal,
                 const std::vector<std::uint64_t>& actual) {
  if (actual.empty() || (formal.size() != 1 && formal.size() != actual.size())) return false;
  for (std::size_t k = 0; k < actual.size(); ++k) {
    std::uint64_t own = formal.size() == 1 ? formal.front() : formal[k];
    if (!design::layouts::layout_contains(environment.module, own, actual[k]) ||
        !design::layouts::layout_contains(environment.module, actual[k], own))
      return false;
  }
  return true;
}

// The names of the subtypes and types of the chain from a subtype to its base type.
std::vector<names::Identifier> type_names(environment::NodeStore& store, EntityRef subtype) {
  std::vector<names::Identifier> found;
  for (int step = 0; step < 32 && subtype.is_set(); ++step) {
    const vhdl_ast::Node* node = store.vhdl_node(subtype);
    if (node == nullptr) break;
    if (const auto* indication = node->get_if<vhdl_ast::SubtypeIndication>()) {
      subtype = environment::try_name_target(store, EntityRef{subtype.unit, indication->type_mark});
      continue;
    }
    if (std::optional<vhdl_ast::Designator> name = node->declared_name();
        name && name->kind == vhdl_ast::Designator::Kind::Identifier)
      found.push_back(name->identifier);
    const auto* declaration = node->get_if<vhdl_ast::SubtypeDeclaration>();
    if (declaration == nullptr) break;
    subtype = EntityRef{subtype.unit, declaration->subtype};
  }
  return found;
}

}  // namespace

EntityRef kept_conversion_operand(Environment& environment, std::uint32_t scope, EntityRef formal,
                                  EntityRef actual, bool part) {
  const vhdl_ast::Node* node = environment.store.vhdl_node(actual);
  const auto* conversion = node != nullptr ? node->get_if<vhdl_ast::TypeConversion>() : nullptr;
  if (conversion == nullptr) return {};
  EntityRef operand{actual.unit, conversion->operand};
  if (!names_signal(environment, operand)) return {};
  auto leaves = signal_name_leaves(environment, scope, operand, {});
  auto own = formal_leaf_layouts(environment, scope, formal);
  if (!leaves || !*leaves || !own || own->empty()) return {};
  // A part of the formal is read against its leaves when they all have one layout.
  if (part) {
    if (std::any_of(own->begin(), own->end(), [&](std::uint64_t leaf) { return leaf != own->front(); }))
      return {};
    own->resize(1);
  }
  return same_leaves(environment, *own, actual_leaf_layouts(environment, **leaves)) ? operand : EntityRef{};
}

EntityRef conversion_argument(environment::NodeStore& store, EntityRef name) {
  const vhdl_ast::Node* node = store.vhdl_node(name);
  EntityRef argument;
  if (const auto* conversion = node != nullptr ? node->get_if<vhdl_ast::TypeConversion>() : nullptr)
    argument = EntityRef{name.unit, conversion->operand};
  const vhdl_ast::NodeList* arguments = nullptr;
  if (const auto* call = node != nullptr ? node->get_if<vhdl_ast::FunctionCall>() : nullptr)
    arguments = &call->parameters;
  if (const auto* applied = node != nullptr ? node->get_if<vhdl_ast::ApplyArguments>() : nullptr)
    arguments = &applied->arguments;
  if (arguments != nullptr && arguments->size == 1) {
    argument = EntityRef{name.unit, arguments->data[0]};
    const vhdl_ast::Node* element = store.vhdl_node(argument);
    if (const auto* association =
            element != nullptr ? element->get_if<vhdl_ast::AssociationElement>() : nullptr)
      argument = association->actual.is_some() ? EntityRef{name.unit, association->actual} : EntityRef{};
  }
  return store.vhdl_node(argument) != nullptr ? argument : EntityRef{};
}

EntityRef formal_conversion_argument(Environment& environment, EntityRef name) {
  EntityRef argument = conversion_argument(environment.store, name);
  const vhdl_ast::Node* named = environment.store.vhdl_node(argument);
  return named != nullptr && named->kind() == NodeKind::SimpleName ? argument : EntityRef{};
}

EntityRef formal_conversion_part(Environment& environment, EntityRef name, EntityRef formal) {
  EntityRef argument = conversion_argument(environment.store, name);
  const vhdl_ast::Node* named = environment.store.vhdl_node(argument);
  if (named == nullptr || named->kind() == NodeKind::SimpleName) return {};
  return is_part_name(environment, argument, formal) ? argument : EntityRef{};
}

bool keeps_formal_leaves(Environment& environment, std::uint32_t scope, EntityRef conversion,
                         EntityRef formal, const NamedLeaves& actual) {
  environment::NodeStore& store = environment.store;
  const vhdl_ast::Node* node = store.vhdl_node(conversion);
  ast_core::NodeId mark;
  if (const auto* type_conversion = node->get_if<vhdl_ast::TypeConversion>())
    mark = type_conversion->type_mark;
  if (const auto* applied = node->get_if<vhdl_ast::ApplyArguments>()) mark = applied->prefix;
  const vhdl_ast::Node* mark_node =
      mark.is_some() ? store.vhdl_node(EntityRef{conversion.unit, mark}) : nullptr;
  const auto* simple = mark_node != nullptr ? mark_node->get_if<vhdl_ast::SimpleName>() : nullptr;
  if (simple == nullptr) return false;
  // The type mark of a type conversion of the formal names the actual's type or one of its subtypes.
  const design::SignalOrigin& origin = environment.design.signal_origins[design::index_of(actual.signal)];
  EntityRef declaration = environment.declarations[origin.declaration];
  std::vector<names::Identifier> marks =
      type_names(store, lowering::values::object_subtype(store, declaration));
  if (std::find(marks.begin(), marks.end(), simple->identifier) == marks.end()) return false;
  auto own = formal_leaf_layouts(environment, scope, formal);
  return own && same_leaves(environment, *own, actual_leaf_layouts(environment, actual));
}

}  // namespace elaboration
