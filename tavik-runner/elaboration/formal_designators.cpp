// The formal designators of individual associations.
#include "elaboration/formal_designators.h"

#include <algorithm>

#include "design/layouts.h"
#include "design/signal_layouts.h"
#include "elaboration/function0/evaluation.h"
#include "elaboration/function0/scalar_values.h"
#include "lowering/composites/layouts.h"
#include "lowering/environment/generic_substitution.h"
#include "lowering/environment/identifier_text.h"
#include "lowering/environment/names.h"
#include "lowering/layouts/scalar_storage.h"
#include "lowering/values/scalar_subtypes.h"
#include "lowering/values/static_values.h"
#include "mir/layouts/memory.h"
#include "mir/layouts/queries.h"
#include "vhdl/analyzer/static_types.h"
#include "vhdl/analyzer/type_queries.h"
#include "vhdl/ast/node.h"

namespace elaboration {

namespace {

ElaborationError internal(std::string message) {
  return ElaborationError{runtime::module::OtherError{std::move(message)}};
}

// A part of a formal: its leaves among the port's elements, its value layout and its subtype.
struct FormalPart {
  std::uint32_t first = 0;
  std::uint32_t count = 0;
  std::uint64_t layout = 0;
  EntityRef type;
};

// The expression of an index, written bare or as the actual of an association element.
EntityRef index_expression(environment::NodeStore& store, EntityRef index) {
  const vhdl_ast::Node* node = store.vhdl_node(index);
  if (const auto* association = node != nullptr ? node->get_if<vhdl_ast::AssociationElement>() : nullptr)
    return association->actual.is_some() ? EntityRef{index.unit, association->actual} : EntityRef{};
  return index;
}

// The prefix of an element, slice or field name; none for other names.
ast_core::NodeId prefix_of(const vhdl_ast::Node& node) {
  if (const auto* selected = node.get_if<vhdl_ast::SelectedName>()) return selected->prefix;
  if (const auto* indexed = node.get_if<vhdl_ast::IndexedName>()) return indexed->prefix;
  if (const auto* applied = node.get_if<vhdl_ast::ApplyArguments>()) return applied->prefix;
  if (const auto* slice = node.get_if<vhdl_ast::SliceName>()) return slice->prefix;
  if (const auto* slicing = node.get_if<vhdl_ast::Slicing>()) return slicing->prefix;
  return {};
}

// The range of a slice name; none for other names.
ast_core::NodeId range_of(const vhdl_ast::Node& node) {
  if (const auto* slice = node.get_if<vhdl_ast::SliceName>()) return slice->range;
  if (const auto* slicing = node.get_if<vhdl_ast::Slicing>()) return slicing->range;
  return {};
}

// The index of an element name of a one-dimensional array, or none.
EntityRef single_index(environment::NodeStore& store, EntityRef name) {
  const vhdl_ast::Node* node = store.vhdl_node(name);
  const vhdl_ast::NodeList* indexes = nullptr;
  if (const auto* indexed = node->get_if<vhdl_ast::IndexedName>()) indexes = &indexed->indexes;
  if (const auto* applied = node->get_if<vhdl_ast::ApplyArguments>()) indexes = &applied->arguments;
  if (indexes == nullptr || indexes->size != 1) return {};
  return index_expression(store, EntityRef{name.unit, indexes->data[0]});
}

// The value of an index or bound of a formal designator, which analysis folds or types.
util::Result<std::int64_t, ElaborationError> designator_value(Environment& environment, std::uint32_t scope,
                                                              EntityRef expression) {
  if (!lowering::values::static_scalar(environment.store, expression) &&
      !vhdl_analyzer::recorded_type(environment.store.context(), environment::substitute(expression))
           .is_set())
    return util::Err{environment.lowering.not_supported(
        expression, scope, "indexes of formal designators that are neither literals nor names of constants")};
  return function0::evaluate_scalar(environment, scope, expression);
}

// The bounds of the range of a slice formal designator; none for a range of another form.
util::Result<std::optional<function0::RangeBounds>, ElaborationError> designator_range(
    Environment& environment, std::uint32_t scope, EntityRef range) {
  const vhdl_ast::Node* node = environment.store.vhdl_node(range);
  const auto* explicit_range = node != nullptr ? node->get_if<vhdl_ast::ExplicitRange>() : nullptr;
  if (explicit_range == nullptr) return function0::evaluate_range(environment, scope, range);
  auto left = designator_value(environment, scope, EntityRef{range.unit, explicit_range->left});
  if (!left) return util::Err{std::move(left).error()};
  auto right = designator_value(environment, scope, EntityRef{range.unit, explicit_range->right});
  if (!right) return util::Err{std::move(right).error()};
  return std::optional<function0::RangeBounds>{
      function0::RangeBounds{*left, *right, explicit_range->direction == vhdl_ast::RangeDirection::To}};
}

util::Result<FormalPart, ElaborationError> designator_part(Environment& environment, std::uint32_t scope,
                                                           EntityRef name, const FormalRoot& root,
                                                           int depth) {
  environment::NodeStore& store = environment.store;
  const runtime::module::Module& module = *environment.design.module;
  const vhdl_ast::Node* node = store.vhdl_node(name);
  if (node == nullptr || depth > 64)
    return util::Err{internal(environment::node_reference_text(name) + " does not resolve")};
  auto unnamed = [&]() {
    return util::Err{environment.lowering.not_supported(name, scope, "formal designators of this kind")};
  };
  // "formal <port>: <detail>" at the designator.
  auto wrong = [&](const std::string& detail) {
    std::optional<vhdl_ast::Designator> port = store.vhdl_node(root.declaration)->declared_name();
    std::string text = port && port->kind == vhdl_ast::Designator::Kind::Identifier
                           ? environment::identifier_text(port->identifier)
                           : "";
    return util::Err{environment.lowering.error_at(name, scope, "formal \"" + text + "\": " + detail)};
  };
  auto outside = [&]() { return wrong("the designator names no part of the port"); };
  auto range_text = [](const mir::layouts::ArrayLayout& array) {
    return std::to_string(array.left) + (array.ascending() ? " to " : " downto ") +
           std::to_string(array.right);
  };
  if (node->kind() == vhdl_ast::NodeKind::SimpleName) {
    if (environment::try_name_target(store, name) != root.declaration) return unnamed();
    return FormalPart{0, environment.design.signal(root.object).count, root.layout,
                      lowering::values::object_subtype(store, root.declaration)};
  }
  ast_core::NodeId prefix_id = prefix_of(*node);
  if (!prefix_id.is_some()) return unnamed();
  auto prefix = designator_part(environment, scope, EntityRef{name.unit, prefix_id}, root, depth + 1);
  if (!prefix) return prefix;
  auto within = [&](const design::layouts::LeafRange& range, EntityRef type) {
    return FormalPart{prefix->first + range.first, range.count, range.layout, type};
  };
  if (const auto* selected = node->get_if<vhdl_ast::SelectedName>()) {
    EntityRef element =
        vhdl_analyzer::record_element_by_name(store.context(), prefix->type, selected->suffix);
    if (!element.is_set()) return outside();
    auto elements = vhdl_analyzer::elements_of_record(store.context(), prefix->type);
    auto position = std::find(elements.begin(), elements.end(), element);
    std::optional<design::layouts::LeafRange> range =
        design::layouts::element_leaves(module, prefix->layout, position - elements.begin());
    if (!range) return outside();
    EntityRef constrained = vhdl_analyzer::record_element_subtype(store.context(), prefix->type, element);
    return within(*range,
                  constrained.is_set() ? constrained : lowering::values::object_subtype(store, element));
  }
  ast_core::NodeId range_id = range_of(*node);
  if (range_id.is_some()) {
    auto bounds = designator_range(environment, scope, EntityRef{name.unit, range_id});
    if (!bounds) return util::Err{std::move(bounds).error()};
    if (!*bounds) return unnamed();
    auto header = mir::layouts::read_layout(design::layouts::ReadOnlyMemory(module), prefix->layout);
    const auto* array = std::get_if<mir::layouts::ArrayLayout>(&header);
    std::optional<design::layouts::LeafRange> range = design::layouts::slice_leaves(
        module, prefix->layout, (*bounds)->left, (*bounds)->right, (*bounds)->ascending);
    if (array == nullptr) return outside();
    if (!range) {
      mir::layouts::SliceCheck check =
          mir::layouts::check_slice({array->left, array->right, array->ascending()},
                                    {(*bounds)->left, (*bounds)->right, (*bounds)->ascending});
      if (check.kind == mir::layouts::SliceCheck::Kind::DirectionMismatch)
        return wrong("slice direction differs from the prefix's direction");
      return wrong("slice bound " + std::to_string(check.bound) + " does not belong to the index range " +
                   range_text(*array));
    }
    if (range->count == 0) return outside();
    auto layout = lowering::composites::place_array_layout(
        environment.lowering, array->inner_layout, (*bounds)->left, (*bounds)->right, (*bounds)->ascending);
    if (!layout) return util::Err{std::move(layout).error()};
    range->layout = *layout;
    return within(*range, prefix->type);
  }
  EntityRef index = single_index(store, name);
  if (!index.is_set())
    return util::Err{environment.lowering.not_supported(
        name, scope, "formal designators of arrays of more than one dimension")};
  auto value = designator_value(environment, scope, index);
  if (!value) return util::Err{std::move(value).error()};
  std::optional<design::layouts::LeafRange> range =
      design::layouts::element_leaves(module, prefix->layout, *value);
  if (!range) {
    auto header = mir::layouts::read_layout(design::layouts::ReadOnlyMemory(module), prefix->layout);
    const auto* array = std::get_if<mir::layouts::ArrayLayout>(&header);
    if (array == nullptr) return outside();
    return wrong("index " + std::to_string(*value) + " does not belong to the index range " +
                 range_text(*array));
  }
  return within(*range,
                environment::substitute(vhdl_analyzer::element_subtype_of(store.context(), prefix->type)));
}

}  // namespace

util::Result<NamedLeaves, ElaborationError> formal_part_leaves(Environment& environment, std::uint32_t scope,
                                                               EntityRef name, const FormalRoot& root) {
  auto part = designator_part(environment, scope, name, root, 0);
  if (!part) return util::Err{std::move(part).error()};
  return NamedLeaves{root.object, part->first, part->count, part->layout};
}

util::Result<std::uint64_t, ElaborationError> individual_layout(Environment& environment, std::uint32_t scope,
                                                                EntityRef root, EntityRef subtype,
                                                                std::span<const EntityRef> designators) {
  environment::NodeStore& store = environment.store;
  auto index_subtype = lowering::layouts::array_index_subtype(store, subtype, 0);
  std::optional<lowering::values::StaticScalarSubtype> index =
      index_subtype ? lowering::values::static_scalar_subtype(environment.lowering, *index_subtype)
                    : std::nullopt;
  if (!index)
    return util::Err{environment.lowering.not_supported(
        designators.front(), scope, "unconstrained ports of this subtype associated in parts")};
  std::optional<std::pair<std::int64_t, std::int64_t>> span;
  auto cover = [&](std::int64_t low, std::int64_t high) {
    span = span ? std::pair{std::min(span->first, low), std::max(span->second, high)} : std::pair{low, high};
  };
  for (EntityRef designator : designators) {
    // The step that names an element or a slice of the port itself.
    EntityRef step = designator;
    for (int depth = 0; depth < 64; ++depth) {
      const vhdl_ast::Node* node = store.vhdl_node(step);
      ast_core::NodeId prefix = node != nullptr ? prefix_of(*node) : ast_core::NodeId{};
      if (!prefix.is_some()) break;
      EntityRef named{step.unit, prefix};
      const vhdl_ast::Node* prefix_node = store.vhdl_node(named);
      if (prefix_node != nullptr && prefix_node->kind() == vhdl_ast::NodeKind::SimpleName &&
          environment::try_name_target(store, named) == root)
        break;
      step = named;
    }
    const vhdl_ast::Node* node = store.vhdl_node(step);
    if (ast_core::NodeId range = node != nullptr ? range_of(*node) : ast_core::NodeId{}; range.is_some()) {
      auto bounds = designator_range(environment, scope, EntityRef{step.unit, range});
      if (!bounds) return util::Err{std::move(bounds).error()};
      if (!*bounds)
        return util::Err{environment.lowering.not_supported(step, scope, "formal designators of this kind")};
      const function0::RangeBounds& b = **bounds;
      if (b.ascending ? b.left <= b.right : b.right <= b.left)
        cover(std::min(b.left, b.right), std::max(b.left, b.right));
      continue;
    }
    EntityRef index_name = node != nullptr ? single_index(store, step) : EntityRef{};
    if (!index_name.is_set())
      return util::Err{environment.lowering.not_supported(step, scope, "formal designators of this kind")};
    auto value = designator_value(environment, scope, index_name);
    if (!value) return util::Err{std::move(value).error()};
    cover(*value, *value);
  }
  if (!span)
    return util::Err{
        environment.lowering.not_supported(designators.front(), scope, "null ports associated in parts")};
  auto [low, high] = *span;
  std::int64_t left = index->ascending ? low : high;
  std::int64_t right = index->ascending ? high : low;
  function0::Function0 function(environment, {designators.front(), scope});
  lowering::FunctionLowering& lowering = function.lowering();
  EntityRef element =
      vhdl_analyzer::element_subtype_of(environment.store.context(), environment::substitute(subtype));
  if (!element.is_set())
    return util::Err{
        environment.lowering.error_at(designators.front(), scope, "an array type has no element subtype")};
  auto element_layout = lowering::composites::subtype_layout(lowering, element, designators.front(), true);
  if (!element_layout) return util::Err{std::move(element_layout).error()};
  if (element_layout->open)
    return util::Err{environment.lowering.not_supported(
        designators.front(), scope, "ports of unconstrained elements associated in parts")};
  lowering::ScalarValue layout = lowering::composites::push_array_layout(
      lowering, element_layout->layout, lowering::ScalarValue::immediate(static_cast<std::uint64_t>(left)),
      lowering::ScalarValue::immediate(static_cast<std::uint64_t>(right)),
      lowering::ScalarValue::immediate(index->ascending ? 1 : 0), true);
  auto run = function.run_scalar(lowering::ScalarValue::immediate(0), layout);
  if (!run) return util::Err{std::move(run).error()};
  return run->layout;
}

}  // namespace elaboration
