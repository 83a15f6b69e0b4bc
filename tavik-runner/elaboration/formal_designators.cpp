// The formal designators of individual associations.
#include "elaboration/formal_designators.h"

#include <algorithm>
#include <memory>

#include "design/layouts.h"
#include "design/signal_layouts.h"
#include "elaboration/function0/evaluation.h"
#include "elaboration/function0/scalar_values.h"
#include "elaboration/user_errors.h"
#include "lowering/composites/layouts.h"
#include "lowering/environment/generic_substitution.h"
#include "lowering/environment/identifier_text.h"
#include "lowering/environment/names.h"
#include "lowering/layouts/scalar_storage.h"
#include "lowering/layouts/shape.h"
#include "lowering/values/scalar_subtypes.h"
#include "lowering/values/static_values.h"
#include "mir/layouts/memory.h"
#include "mir/layouts/queries.h"
#include "vhdl/analyzer/static_types.h"
#include "vhdl/analyzer/type_queries.h"
#include "vhdl/ast/node.h"

namespace elaboration {

namespace {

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

// The indexes of an element name, one per dimension of the array; none for other names.
std::vector<EntityRef> element_indexes(environment::NodeStore& store, EntityRef name) {
  const vhdl_ast::Node* node = store.vhdl_node(name);
  const vhdl_ast::NodeList* indexes = nullptr;
  if (const auto* indexed = node->get_if<vhdl_ast::IndexedName>()) indexes = &indexed->indexes;
  if (const auto* applied = node->get_if<vhdl_ast::ApplyArguments>()) indexes = &applied->arguments;
  std::vector<EntityRef> found;
  if (indexes == nullptr) return found;
  for (ast_core::NodeId id : *indexes) {
    EntityRef index = index_expression(store, EntityRef{name.unit, id});
    if (!index.is_set()) return {};
    found.push_back(index);
  }
  return found;
}

// The value of an index or bound of a formal designator, which analysis folds or types.
util::Result<std::int64_t, ElaborationError> designator_value(Environment& environment, std::uint32_t scope,
                                                              EntityRef expression) {
  if (!function0::folded_scalar(environment, expression) &&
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

// The part that an alias of `aliased` names: the aliased part itself, seen through the alias's own subtype
// when it has one (a one-dimensional array subtype may give the part an index range of its own).
util::Result<FormalPart, ElaborationError> alias_view(Environment& environment, std::uint32_t scope,
                                                      EntityRef alias, FormalPart aliased) {
  environment::NodeStore& store = environment.store;
  const auto& declaration = store.vhdl_node(alias)->get<vhdl_ast::AliasDeclaration>();
  if (!declaration.subtype.is_some()) return aliased;
  EntityRef subtype{alias.unit, declaration.subtype};
  auto unnamed = [&]() {
    return util::Err{environment.lowering.not_supported(alias, scope, "formal designators of this kind")};
  };
  auto shape = lowering::layouts::resolve_shape(store, subtype);
  if (!shape.ok()) return unnamed();
  aliased.type = subtype;
  // Scalars and records are seen as they are.
  const auto* array = std::get_if<lowering::layouts::shape::Array>(&*shape);
  if (array == nullptr) return aliased;
  auto header =
      mir::layouts::read_layout(design::layouts::ReadOnlyMemory(*environment.design.module), aliased.layout);
  const auto* layout = std::get_if<mir::layouts::ArrayLayout>(&header);
  if (array->dimensions != 1 || layout == nullptr) return unnamed();
  if (array->constraints.empty()) return aliased;
  auto range = function0::evaluate_discrete_range(environment, scope, array->constraints.front());
  if (!range) return util::Err{std::move(range).error()};
  if (range->left - range->right != layout->left - layout->right &&
      range->right - range->left != layout->left - layout->right)
    return unnamed();
  auto viewed = lowering::composites::place_array_layout(environment.lowering, layout->inner_layout,
                                                         range->left, range->right, range->ascending);
  if (!viewed) return util::Err{std::move(viewed).error()};
  aliased.layout = *viewed;
  return aliased;
}

util::Result<FormalPart, ElaborationError> designator_part(Environment& environment, std::uint32_t scope,
                                                           EntityRef name, const FormalRoot& root,
                                                           int depth) {
  environment::NodeStore& store = environment.store;
  const runtime::module::Module& module = *environment.design.module;
  const vhdl_ast::Node* node = store.vhdl_node(name);
  if (node == nullptr || depth > 64)
    return util::Err{internal_error(environment::node_reference_text(name) + " does not resolve")};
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
    if (environment::try_name_target(store, name) == root.declaration ||
        whole_signal(environment, name) == root.declaration)
      return FormalPart{0, environment.design.signal(root.object).count, root.layout,
                        lowering::values::object_subtype(store, root.declaration)};
    EntityRef alias = environment::object_alias(store, name);
    if (!alias.is_set()) return unnamed();
    auto aliased =
        designator_part(environment, scope, environment::aliased_name(store, alias), root, depth + 1);
    if (!aliased) return aliased;
    return alias_view(environment, scope, alias, *aliased);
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
  std::vector<EntityRef> indexes = element_indexes(store, name);
  if (indexes.empty()) return unnamed();
  // The layout of an array of several dimensions nests one array layout per dimension.
  design::layouts::LeafRange range{0, prefix->count, prefix->layout};
  for (EntityRef index : indexes) {
    auto value = designator_value(environment, scope, index);
    if (!value) return util::Err{std::move(value).error()};
    std::optional<design::layouts::LeafRange> element =
        design::layouts::element_leaves(module, range.layout, *value);
    if (!element) {
      auto header = mir::layouts::read_layout(design::layouts::ReadOnlyMemory(module), range.layout);
      const auto* array = std::get_if<mir::layouts::ArrayLayout>(&header);
      if (array == nullptr) return outside();
      return wrong("index " + std::to_string(*value) + " does not belong to the index range " +
                   range_text(*array));
    }
    range = design::layouts::LeafRange{range.first + element->first, element->count, element->layout};
  }
  return within(range,
                environment::substitute(vhdl_analyzer::element_subtype_of(store.context(), prefix->type)));
}

// The parts of an unconstrained port that the designators of its sub-associations name, as a tree over the
// port's subtype: the index span that the names of an array level cover, its elements' or fields' trees,
// and the bounds that an actual gives a part of an unconstrained subtype named as a whole.
struct PartTree {
  EntityRef subtype;
  std::uint32_t dimension = 0;  // the array dimension of this level; the next one is the element's level
  std::optional<std::uint64_t> bounds;
  std::optional<std::pair<std::int64_t, std::int64_t>> span;
  std::unique_ptr<PartTree> element;
  std::vector<std::unique_ptr<PartTree>> fields;
  std::optional<bool> open;  // whether the subtype leaves an index range open, once asked
};

// Whether the subtype leaves some index range open, at any depth.
bool open_subtype(Environment& environment, std::uint32_t scope, EntityRef subtype, EntityRef at) {
  if (lowering::values::static_scalar_subtype(environment.lowering, subtype)) return false;
  lowering::FunctionLowering scratch(environment.lowering, mir::FunctionId{0}, scope, 0, 0);
  auto layout = lowering::composites::subtype_layout(scratch, subtype, at, false);
  return layout && layout->open;
}

// The element, slice and field names from the port `root` out to the designator.
util::Result<std::vector<EntityRef>, ElaborationError> designator_steps(Environment& environment,
                                                                        std::uint32_t scope,
                                                                        EntityRef designator,
                                                                        EntityRef root) {
  environment::NodeStore& store = environment.store;
  std::vector<EntityRef> steps;
  EntityRef step = designator;
  for (int depth = 0; depth < 64; ++depth) {
    const vhdl_ast::Node* node = store.vhdl_node(step);
    if (node != nullptr && node->kind() == vhdl_ast::NodeKind::SimpleName &&
        environment::try_name_target(store, step) == root) {
      std::reverse(steps.begin(), steps.end());
      return steps;
    }
    ast_core::NodeId prefix = node != nullptr ? prefix_of(*node) : ast_core::NodeId{};
    if (!prefix.is_some()) break;
    steps.push_back(step);
    step = EntityRef{step.unit, prefix};
  }
  return util::Err{environment.lowering.not_supported(designator, scope, "formal designators of this kind")};
}

template <typename Bounds>
util::Result<util::Unit, ElaborationError> add_part(Environment& environment, std::uint32_t scope,
                                                    PartTree& tree, std::span<const EntityRef> steps,
                                                    const Bounds& bounds) {
  environment::NodeStore& store = environment.store;
  // Every designator of a port asks this of the port's subtype: it is found for the first one.
  if (!tree.open)
    tree.open = open_subtype(environment, scope, tree.subtype, steps.empty() ? tree.subtype : steps.front());
  if (!*tree.open) return util::Unit{};
  if (steps.empty()) {
    if (tree.bounds) return util::Unit{};
    auto layout = bounds(tree.subtype);
    if (!layout) return util::Err{std::move(layout).error()};
    tree.bounds = *layout;
    return util::Unit{};
  }
  EntityRef step = steps.front();
  const vhdl_ast::Node& node = *store.vhdl_node(step);
  auto cover = [&](std::int64_t low, std::int64_t high) {
    tree.span = tree.span ? std::pair{std::min(tree.span->first, low), std::max(tree.span->second, high)}
                          : std::pair{low, high};
  };
  auto below = [&](std::unique_ptr<PartTree>& child, EntityRef subtype) {
    if (!child) child = std::make_unique<PartTree>(PartTree{subtype});
    return add_part(environment, scope, *child, steps.subspan(1), bounds);
  };
  if (const auto* selected = node.get_if<vhdl_ast::SelectedName>()) {
    EntityRef element =
        vhdl_analyzer::record_element_by_name(store.context(), tree.subtype, selected->suffix);
    auto elements = vhdl_analyzer::elements_of_record(store.context(), tree.subtype);
    auto position = std::find(elements.begin(), elements.end(), element);
    if (!element.is_set() || position == elements.end())
      return util::Err{environment.lowering.not_supported(step, scope, "formal designators of this kind")};
    tree.fields.resize(elements.size());
    EntityRef constrained = vhdl_analyzer::record_element_subtype(store.context(), tree.subtype, element);
    return below(tree.fields[position - elements.begin()],
                 constrained.is_set() ? constrained : lowering::values::object_subtype(store, element));
  }
  if (ast_core::NodeId range = range_of(node); range.is_some()) {
    auto slice = designator_range(environment, scope, EntityRef{step.unit, range});
    if (!slice) return util::Err{std::move(slice).error()};
    if (!*slice || steps.size() > 1)
      return util::Err{environment.lowering.not_supported(step, scope, "formal designators of this kind")};
    const function0::RangeBounds& b = **slice;
    if (b.ascending ? b.left <= b.right : b.right <= b.left)
      cover(std::min(b.left, b.right), std::max(b.left, b.right));
    // Unconstrained elements take the bounds of the elements of the slice's actual.
    EntityRef element =
        vhdl_analyzer::element_subtype_of(store.context(), environment::substitute(tree.subtype));
    if (tree.dimension != 0 || (tree.element && tree.element->bounds) ||
        !open_subtype(environment, scope, element, step))
      return util::Unit{};
    auto layout = bounds(tree.subtype);
    if (!layout) return util::Err{std::move(layout).error()};
    auto header =
        mir::layouts::read_layout(design::layouts::ReadOnlyMemory(*environment.design.module), *layout);
    const auto* array = std::get_if<mir::layouts::ArrayLayout>(&header);
    if (array == nullptr) return util::Err{internal_error("the actual of a slice has no array layout")};
    if (!tree.element) tree.element = std::make_unique<PartTree>(PartTree{element});
    tree.element->bounds = array->inner_layout;
    return util::Unit{};
  }
  std::vector<EntityRef> indexes = element_indexes(store, step);
  if (indexes.empty())
    return util::Err{environment.lowering.not_supported(step, scope, "formal designators of this kind")};
  // Each index of an array of several dimensions names a level of its own.
  PartTree* level = &tree;
  for (std::size_t k = 0; k < indexes.size(); ++k) {
    auto value = designator_value(environment, scope, indexes[k]);
    if (!value) return util::Err{std::move(value).error()};
    level->span = level->span
                      ? std::pair{std::min(level->span->first, *value), std::max(level->span->second, *value)}
                      : std::pair{*value, *value};
    if (k + 1 == indexes.size()) break;
    if (!level->element)
      level->element = std::make_unique<PartTree>(
          PartTree{tree.subtype, static_cast<std::uint32_t>(tree.dimension + k + 1)});
    level = level->element.get();
  }
  if (!level->element)
    level->element = std::make_unique<PartTree>(
        PartTree{vhdl_analyzer::element_subtype_of(store.context(), environment::substitute(tree.subtype))});
  return add_part(environment, scope, *level->element, steps.subspan(1), bounds);
}

lowering::LoweringResult<lowering::ScalarValue> tree_layout(Environment& environment, std::uint32_t scope,
                                                            std::uint32_t layout_scope,
                                                            lowering::FunctionLowering& lowering,
                                                            const PartTree& tree, EntityRef at);

// The direction of a discrete index subtype, whose bounds may be computed at elaboration (ones that read the
// generics of a package instance, say); none for a subtype of another kind.
util::Result<std::optional<bool>, ElaborationError> index_direction(Environment& environment,
                                                                    std::uint32_t scope, EntityRef at,
                                                                    EntityRef subtype) {
  auto layout = function0::scalar_subtype_layout(environment, {at, scope}, subtype);
  if (!layout) return util::Err{std::move(layout).error()};
  if (!*layout) return std::optional<bool>{};
  auto header =
      mir::layouts::read_layout(design::layouts::ReadOnlyMemory(*environment.design.module), **layout);
  const auto* discrete = std::get_if<mir::layouts::DiscreteLayout>(&header);
  if (discrete == nullptr) return std::optional<bool>{};
  return std::optional<bool>{discrete->ascending};
}

// The layout of an element or field: from the parts below it when some name it, else its own; none for an
// unconstrained subtype that no part names.
lowering::LoweringResult<std::optional<lowering::ScalarValue>> part_layout(
    Environment& environment, std::uint32_t scope, std::uint32_t layout_scope,
    lowering::FunctionLowering& lowering, const PartTree* tree, EntityRef subtype, EntityRef at) {
  if (tree != nullptr) {
    auto built = tree_layout(environment, scope, layout_scope, lowering, *tree, at);
    if (!built) return util::Err{std::move(built).error()};
    return std::optional{*built};
  }
  auto own = lowering::composites::subtype_layout(lowering, subtype, at, true);
  if (!own) return util::Err{std::move(own).error()};
  if (own->open) return std::optional<lowering::ScalarValue>{};
  return std::optional{own->layout};
}

// The layout of the tree's subtype with the bounds that its parts give, built in `lowering`, which runs in
// `layout_scope`, whose objects the subtype's constraints read; errors are located in `scope`.
lowering::LoweringResult<lowering::ScalarValue> tree_layout(Environment& environment, std::uint32_t scope,
                                                            std::uint32_t layout_scope,
                                                            lowering::FunctionLowering& lowering,
                                                            const PartTree& tree, EntityRef at) {
  using lowering::ScalarValue;
  auto own = lowering::composites::subtype_layout(lowering, tree.subtype, at, true);
  if (!own) return util::Err{std::move(own).error()};
  if (!own->open) return own->layout;
  if (tree.bounds)
    return lowering::composites::layout_with_bounds_of(lowering, tree.subtype,
                                                       ScalarValue::immediate(*tree.bounds), at, true);
  auto shape = lowering::layouts::resolve_shape(environment.store, tree.subtype);
  if (!shape.ok()) return util::Err{lowering.error_at(at, std::move(shape).error().message)};
  if (const auto* record = std::get_if<lowering::layouts::shape::Record>(&*shape)) {
    mir::ins::CreateRecordLayout create;
    for (std::size_t k = 0; k < record->elements.size(); ++k) {
      EntityRef field = record->elements[k];
      auto layout = part_layout(environment, scope, layout_scope, lowering,
                                k < tree.fields.size() ? tree.fields[k].get() : nullptr, field, at);
      if (!layout) return util::Err{std::move(layout).error()};
      if (!*layout)
        return util::Err{environment.lowering.not_supported(
            at, scope, "unconstrained ports with unconstrained fields that are not associated")};
      auto alignment = lowering::layouts::alignment_log2(environment.store, field);
      if (!alignment.ok()) return util::Err{lowering.error_at(at, std::move(alignment).error().message)};
      create.fields.push_back(
          mir::RecordFieldInfo{lowering::composites::layout_size(lowering, **layout), *alignment, **layout});
    }
    create.storage = mir::Storage::temp_stack(true);
    create.result = lowering.new_local();
    mir::LocalIndex result = create.result;
    lowering.push(std::move(create));
    return ScalarValue::local(result);
  }
  const auto* array = std::get_if<lowering::layouts::shape::Array>(&*shape);
  if (array == nullptr || tree.dimension >= array->dimensions)
    return util::Err{environment.lowering.not_supported(
        at, scope, "unconstrained ports of this subtype associated in parts")};
  // The levels of the dimensions after this one hold the layout of this level's elements.
  bool inner = tree.dimension + 1 < array->dimensions;
  if (inner && !tree.element)
    return util::Err{environment.lowering.not_supported(
        at, scope, "unconstrained ports of several dimensions associated by slices")};
  lowering::LoweringResult<std::optional<ScalarValue>> element_layout = std::optional<ScalarValue>{};
  if (inner) {
    auto built = tree_layout(environment, scope, layout_scope, lowering, *tree.element, at);
    if (!built) return util::Err{std::move(built).error()};
    element_layout = std::optional{*built};
  } else {
    element_layout =
        part_layout(environment, scope, layout_scope, lowering, tree.element.get(), array->element, at);
  }
  if (!element_layout) return util::Err{std::move(element_layout).error()};
  if (!*element_layout)
    return util::Err{
        environment.lowering.not_supported(at, scope, "ports of unconstrained elements associated in parts")};
  ScalarValue element = **element_layout;
  if (array->constraints.size() > tree.dimension) {
    auto range = lowering::composites::discrete_range(lowering, array->constraints[tree.dimension]);
    if (!range) return util::Err{std::move(range).error()};
    return lowering::composites::push_array_layout(lowering, element, range->left, range->right,
                                                   range->ascending, true);
  }
  auto index_subtype =
      lowering::layouts::array_index_subtype(environment.store, tree.subtype, tree.dimension);
  if (!index_subtype)
    return util::Err{environment.lowering.not_supported(
        at, scope, "unconstrained ports of this subtype associated in parts")};
  auto ascending = index_direction(environment, layout_scope, at, *index_subtype);
  if (!ascending) return util::Err{std::move(ascending).error()};
  if (!*ascending)
    return util::Err{environment.lowering.not_supported(
        at, scope, "unconstrained ports of this subtype associated in parts")};
  if (!tree.span)
    return util::Err{environment.lowering.not_supported(at, scope, "null ports associated in parts")};
  auto [low, high] = *tree.span;
  std::int64_t left = **ascending ? low : high;
  std::int64_t right = **ascending ? high : low;
  return lowering::composites::push_array_layout(lowering, element,
                                                 ScalarValue::immediate(static_cast<std::uint64_t>(left)),
                                                 ScalarValue::immediate(static_cast<std::uint64_t>(right)),
                                                 ScalarValue::immediate(**ascending ? 1 : 0), true);
}
}  // namespace

util::Result<NamedLeaves, ElaborationError> formal_part_leaves(Environment& environment, std::uint32_t scope,
                                                               EntityRef name, const FormalRoot& root) {
  auto part = designator_part(environment, scope, name, root, 0);
  if (!part) return util::Err{std::move(part).error()};
  return NamedLeaves{root.object, part->first, part->count, part->layout};
}

util::Result<std::uint64_t, ElaborationError> individual_layout(Environment& environment, std::uint32_t scope,
                                                                std::uint32_t layout_scope, EntityRef root,
                                                                EntityRef subtype,
                                                                std::span<const EntityRef> designators,
                                                                const PartBounds& bounds) {
  PartTree tree{subtype};
  for (std::size_t k = 0; k < designators.size(); ++k) {
    auto steps = designator_steps(environment, scope, designators[k], root);
    if (!steps) return util::Err{std::move(steps).error()};
    if (auto added =
            add_part(environment, scope, tree, *steps, [&](EntityRef named) { return bounds(k, named); });
        !added)
      return util::Err{std::move(added).error()};
  }
  function0::Function0 function(environment, {designators.front(), layout_scope});
  auto layout = tree_layout(environment, scope, layout_scope, function.lowering(), tree, designators.front());
  if (!layout) return util::Err{std::move(layout).error()};
  auto run = function.run_scalar(lowering::ScalarValue::immediate(0), *layout);
  if (!run) return util::Err{std::move(run).error()};
  return run->layout;
}

}  // namespace elaboration
