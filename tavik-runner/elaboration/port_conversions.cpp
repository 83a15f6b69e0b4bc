// Type conversions in port associations that keep the value of every leaf.
#include "elaboration/port_conversions.h"

#include <algorithm>
#include <vector>

#include "design/layouts.h"
#include "lowering/composites/layouts.h"
#include "lowering/environment/names.h"
#include "lowering/layouts/scalar_storage.h"
#include "lowering/layouts/shape.h"
#include "lowering/layouts/type_environment.h"
#include "lowering/values/scalar_subtypes.h"
#include "mir/layouts/memory.h"
#include "mir/layouts/queries.h"
#include "vhdl/analyzer/type_predicates.h"
#include "vhdl/ast/node.h"

namespace elaboration {

namespace {

using vhdl_ast::NodeKind;

// The formal port's value layout (0 for a scalar or an unconstrained array) and its leaf layouts.
struct FormalLeaves {
  std::uint64_t layout = 0;
  std::vector<std::uint64_t> leaves;
};

// The leaf layouts of the formal port: one per leaf of a constrained subtype, the element layout alone for
// an unconstrained array of scalars; none when its layout is known only at run time.
std::optional<FormalLeaves> formal_leaf_layouts(Environment& environment, std::uint32_t scope,
                                                EntityRef formal) {
  EntityRef subtype = lowering::values::object_subtype(environment.store, formal);
  if (auto scalar = lowering::values::static_scalar_subtype(environment.lowering, subtype))
    return FormalLeaves{0, {scalar->layout}};
  lowering::FunctionLowering scratch(environment.lowering, mir::FunctionId{0}, scope, 0, 0);
  auto layout = lowering::composites::subtype_layout(scratch, subtype, formal, false);
  if (!layout || !lowering::composites::static_layout(environment.lowering, layout->layout))
    return std::nullopt;
  FormalLeaves found;
  design::layouts::leaf_layouts(environment.module, layout->layout.immediate_word(), found.leaves);
  if (layout->open && found.leaves.size() != 1) return std::nullopt;
  if (!layout->open) found.layout = layout->layout.immediate_word();
  return found;
}

// Whether an index range of `length` values, `left` to `right`, belongs to the index subtype `index`:
// kept as it is when `keeps`, else placed from the subtype's left end.
bool range_fits(const mir::layouts::DiscreteLayout& index, const mir::layouts::ArrayLayout& range,
                bool keeps) {
  std::uint32_t length = mir::layouts::array_length(range);
  if (length == 0) return true;
  std::int64_t low = index.ascending ? index.left : index.right;
  std::int64_t high = index.ascending ? index.right : index.left;
  if (low > high) return false;
  if (keeps) {
    auto in = [&](std::int64_t bound) { return low <= bound && bound <= high; };
    return in(range.left) && in(range.right);
  }
  return static_cast<std::uint64_t>(high) - static_cast<std::uint64_t>(low) >= length - 1;
}

// Whether the conversion to the subtype that `mark` denotes of a value of the array layout `layout`, of
// subtype `operand`, passes its checks: a type that leaves its index ranges open keeps the value's ranges
// where the index types are closely related, and they must belong to its index subtypes, else it places
// the value's length from their left ends; a constrained subtype needs the value's length in each
// dimension.
bool conversion_fits(Environment& environment, std::uint32_t scope, EntityRef mark, EntityRef operand,
                     std::uint64_t layout) {
  environment::NodeStore& store = environment.store;
  auto target = lowering::layouts::denoted_subtype(store, mark);
  if (!target.ok()) return false;
  auto shape = lowering::layouts::resolve_shape(store, *target);
  if (!shape.ok()) return false;
  const auto* array = std::get_if<lowering::layouts::shape::Array>(&*shape);
  if (array == nullptr) return true;
  design::layouts::ReadOnlyMemory memory(environment.module);
  std::uint64_t own = 0;
  if (!array->constraints.empty()) {
    lowering::FunctionLowering scratch(environment.lowering, mir::FunctionId{0}, scope, 0, 0);
    auto constrained = lowering::composites::subtype_layout(scratch, *target, mark, false);
    if (!constrained || constrained->open ||
        !lowering::composites::static_layout(environment.lowering, constrained->layout))
      return false;
    own = constrained->layout.immediate_word();
  }
  for (std::uint64_t d = 0; d < array->dimensions; ++d) {
    mir::layouts::LayoutHeader header = mir::layouts::read_layout(memory, layout);
    const auto* range = std::get_if<mir::layouts::ArrayLayout>(&header);
    if (range == nullptr) return false;
    layout = range->inner_layout;
    if (own != 0) {
      mir::layouts::LayoutHeader given = mir::layouts::read_layout(memory, own);
      const auto* constraint = std::get_if<mir::layouts::ArrayLayout>(&given);
      if (constraint == nullptr ||
          mir::layouts::array_length(*constraint) != mir::layouts::array_length(*range))
        return false;
      own = constraint->inner_layout;
      continue;
    }
    auto index = lowering::layouts::array_index_subtype(store, *target, d);
    if (!index.ok()) return false;
    auto operand_index = lowering::layouts::array_index_subtype(store, operand, d);
    if (operand_index.ok() && *operand_index == *index) continue;
    bool keeps =
        !operand_index.ok() || vhdl_analyzer::closely_related(store.context(), *operand_index, *index);
    auto scalar = lowering::values::static_scalar_subtype(environment.lowering, *index);
    if (!scalar) return false;
    mir::layouts::LayoutHeader bounds = mir::layouts::read_layout(memory, scalar->layout);
    const auto* discrete = std::get_if<mir::layouts::DiscreteLayout>(&bounds);
    if (discrete == nullptr || !range_fits(*discrete, *range, keeps)) return false;
  }
  return true;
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
  if (!leaves || !*leaves || !own || own->leaves.empty()) return {};
  // A conversion that may fail on the operand's bounds runs in the signal update.
  if (std::uint64_t layout = (*leaves)->layout; layout != 0) {
    const design::SignalOrigin& origin =
        environment.design.signal_origins[design::index_of((*leaves)->signal)];
    EntityRef declaration = environment.declarations[origin.declaration];
    if (!conversion_fits(environment, scope, EntityRef{actual.unit, conversion->type_mark},
                         lowering::values::object_subtype(environment.store, declaration), layout))
      return {};
  }
  std::vector<std::uint64_t>& formal_leaves = own->leaves;
  // A part of the formal is read against its leaves when they all have one layout.
  if (part) {
    if (std::any_of(formal_leaves.begin(), formal_leaves.end(),
                    [&](std::uint64_t leaf) { return leaf != formal_leaves.front(); }))
      return {};
    formal_leaves.resize(1);
  }
  return same_leaves(environment, formal_leaves, covered_leaf_layouts(environment, **leaves)) ? operand
                                                                                              : EntityRef{};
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
  if (!own || !same_leaves(environment, own->leaves, covered_leaf_layouts(environment, actual))) return false;
  // An unconstrained formal takes the actual's bounds, which the conversion keeps.
  return own->layout == 0 || conversion_fits(environment, scope, EntityRef{conversion.unit, mark},
                                             lowering::values::object_subtype(store, formal), own->layout);
}

}  // namespace elaboration
