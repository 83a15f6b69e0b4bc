// Composite formals associated in parts.
#include "lowering/calls/individual_actuals.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "design/signal_layouts.h"
#include "lowering/calls/formal_conversions.h"
#include "lowering/composites/aggregates.h"
#include "lowering/composites/layouts.h"
#include "lowering/composites/values.h"
#include "lowering/environment/generic_substitution.h"
#include "lowering/environment/names.h"
#include "lowering/layouts/scalar_storage.h"
#include "lowering/layouts/shape.h"
#include "lowering/signals/composite_signals.h"
#include "lowering/signals/signal_formals.h"
#include "lowering/values/expression_values.h"
#include "lowering/values/scalar_subtypes.h"
#include "lowering/values/static_values.h"
#include "vhdl/analyzer/evaluate_static.h"
#include "vhdl/analyzer/static_types.h"

namespace lowering::calls {

namespace {

// Writes the actual's value, or the value already lowered for it, into the part of the temporary.
LoweringResult<util::Unit> fill_part(FunctionLowering& lowering, const composites::NamedPart& part,
                                     EntityRef actual, std::optional<mir::CompositeSource> lowered) {
  if (part.scalar) {
    auto value = values::lower_scalar(lowering, actual);
    if (!value) return util::Err{std::move(value).error()};
    lowering.push(mir::ins::CheckSubtype{*value, part.place.layout, lowering.site()});
    lowering.push(mir::ins::Store{lowering.into_local(*value), part.place.base, part.access});
    return util::Unit{};
  }
  if (!lowered) {
    auto value = composites::lower_composite(lowering, actual, part.place.layout);
    if (!value) return util::Err{std::move(value).error()};
    lowered = *value;
  }
  composites::push_checked_copy(lowering, *lowered, part.place);
  return util::Unit{};
}

// A static index, or static low and high indexes of a slice, of each dimension.
using Spans = std::vector<std::pair<std::int64_t, std::int64_t>>;

// One step from the formal to a part that designators name parts of: a record field by its position, or
// an array element of `dimensions` dimensions by its static indexes.
struct BaseStep {
  std::uint32_t position = 0;
  std::uint64_t dimensions = 0;  // 0 for a field
  Spans indexes;
};

// The array or record that designators of parts name elements, slices or fields of: the formal itself, or
// the part that `steps` select from it in turn (`r.a.b` for the positions of `a` and `b`, `m(0)` for the
// element at index 0).
struct PartBase {
  std::vector<BaseStep> steps;

  PartBase field(std::uint32_t position) const {
    PartBase inner = *this;
    inner.steps.push_back(BaseStep{position, 0, {}});
    return inner;
  }
  PartBase element(std::uint64_t dimensions, Spans indexes) const {
    PartBase inner = *this;
    inner.steps.push_back(BaseStep{0, dimensions, std::move(indexes)});
    return inner;
  }
};

std::optional<Spans> designated_spans(FunctionLowering& lowering, EntityRef designator,
                                      std::uint64_t dimensions, const PartBase& base);

// Whether the prefix of a designator is the base: the formal's name, or the fields and elements selected
// on it.
bool on_base(FunctionLowering& lowering, EntityRef designator, EntityRef prefix, const PartBase& base) {
  environment::NodeStore& store = lowering.context.store;
  for (std::size_t k = base.steps.size(); k-- > 0;) {
    const BaseStep& step = base.steps[k];
    const vhdl_ast::Node* node = store.vhdl_node(prefix);
    std::optional<ast_core::NodeId> step_prefix =
        node != nullptr ? environment::part_prefix(*node) : std::nullopt;
    if (!step_prefix) return false;
    if (step.dimensions == 0 && composites::selected_field_position(lowering, prefix) != step.position)
      return false;
    if (step.dimensions != 0 &&
        designated_spans(lowering, prefix, step.dimensions,
                         PartBase{{base.steps.begin(), base.steps.begin() + k}}) != step.indexes)
      return false;
    prefix = EntityRef{prefix.unit, *step_prefix};
  }
  return prefix == environment::designator_root(store, designator);
}

// The indexes of each of the `dimensions` dimensions that a designator of an element, or of a slice of a
// one-dimensional array, directly of the base names, when they are static.
std::optional<Spans> designated_spans(FunctionLowering& lowering, EntityRef designator,
                                      std::uint64_t dimensions, const PartBase& base) {
  environment::NodeStore& store = lowering.context.store;
  const vhdl_ast::Node* node = store.vhdl_node(designator);
  std::optional<ast_core::NodeId> prefix = node != nullptr ? environment::part_prefix(*node) : std::nullopt;
  if (!prefix || !on_base(lowering, designator, EntityRef{designator.unit, *prefix}, base))
    return std::nullopt;
  ast_core::NodeId range;
  if (const auto* slicing = node->get_if<vhdl_ast::Slicing>()) range = slicing->range;
  if (const auto* slice = node->get_if<vhdl_ast::SliceName>()) range = slice->range;
  if (range.is_some()) {
    vhdl_analyzer::Evaluator evaluator(store.context());
    std::optional<vhdl_analyzer::RangeBounds> bounds = vhdl_analyzer::range_node_bounds(
        evaluator, environment::substitute(EntityRef{designator.unit, range}), 0);
    if (!bounds || dimensions != 1) return std::nullopt;
    return Spans{{static_cast<std::int64_t>(values::scalar_word(bounds->low())),
                  static_cast<std::int64_t>(values::scalar_word(bounds->high()))}};
  }
  const vhdl_ast::NodeList* indexes = nullptr;
  if (const auto* applied = node->get_if<vhdl_ast::ApplyArguments>()) indexes = &applied->arguments;
  if (const auto* indexed = node->get_if<vhdl_ast::IndexedName>()) indexes = &indexed->indexes;
  if (indexes == nullptr || indexes->size != dimensions) return std::nullopt;
  Spans spans;
  for (std::uint64_t d = 0; d < dimensions; ++d) {
    EntityRef index{designator.unit, (*indexes)[d]};
    if (const auto* association = store.vhdl_node(index)->get_if<vhdl_ast::AssociationElement>())
      index = EntityRef{designator.unit, association->actual};
    std::optional<std::uint64_t> value = values::static_scalar(lowering, index);
    if (!value) return std::nullopt;
    spans.emplace_back(static_cast<std::int64_t>(*value), static_cast<std::int64_t>(*value));
  }
  return spans;
}

// Checks that the designated parts, each given by its spans, cover every element of the spanned index
// ranges once. Parts of several dimensions are single elements.
LoweringResult<util::Unit> check_coverage(FunctionLowering& lowering,
                                          std::vector<std::pair<Spans, EntityRef>> designated,
                                          const Spans& spanned, EntityRef at) {
  std::ranges::sort(designated, [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t i = 1; i < designated.size(); ++i) {
    const Spans& before = designated[i - 1].first;
    const Spans& after = designated[i].first;
    bool overlaps = spanned.size() == 1 ? after[0].first <= before[0].second : after == before;
    if (overlaps)
      return util::Err{
          lowering.error_at(designated[i].second, "an element of the formal is associated more than once")};
    if (spanned.size() == 1 && after[0].first != before[0].second + 1)
      return util::Err{
          lowering.error_at(at, "the parts associated leave elements of the formal unassociated")};
  }
  if (spanned.size() > 1) {
    // Distinct elements as many as the spanned ones cover them all; each factor stays within the count.
    std::uint64_t elements = 1;
    for (const auto& [low, high] : spanned) {
      std::uint64_t length = static_cast<std::uint64_t>(high) - static_cast<std::uint64_t>(low) + 1;
      elements = length > designated.size() ? designated.size() + 1 : elements * length;
      if (elements > designated.size()) break;
    }
    if (elements != designated.size())
      return util::Err{
          lowering.error_at(at, "the parts associated leave elements of the formal unassociated")};
  }
  return util::Unit{};
}

// One index range of an unconstrained array formal associated in parts, in the direction of the index
// subtype.
struct Bounds {
  std::int64_t left = 0;
  std::int64_t right = 0;
  bool ascending = true;
};

// The index ranges that the designators of an unconstrained array formal associated in parts span, with
// the formal's element layout.
struct Span {
  ScalarValue element;
  std::vector<Bounds> dimensions;
};

// The layout of a slice with static bounds (`sv(1 to 2)`) of a signal whose layout is static, placed on the
// read-only heap; none for other actuals.
LoweringResult<std::optional<std::uint64_t>> static_slice_layout(FunctionLowering& lowering,
                                                                 EntityRef actual) {
  environment::NodeStore& store = lowering.context.store;
  const vhdl_ast::Node* node = store.vhdl_node(actual);
  ast_core::NodeId prefix, range;
  if (const auto* slicing = node != nullptr ? node->get_if<vhdl_ast::Slicing>() : nullptr)
    std::tie(prefix, range) = std::pair{slicing->prefix, slicing->range};
  if (const auto* slice = node != nullptr ? node->get_if<vhdl_ast::SliceName>() : nullptr)
    std::tie(prefix, range) = std::pair{slice->prefix, slice->range};
  if (!range.is_some()) return std::optional<std::uint64_t>{};
  vhdl_analyzer::Evaluator evaluator(store.context());
  std::optional<vhdl_analyzer::RangeBounds> bounds =
      vhdl_analyzer::range_node_bounds(evaluator, environment::substitute(EntityRef{actual.unit, range}), 0);
  if (!bounds) return std::optional<std::uint64_t>{};
  auto whole = composites::composite_value_layout(lowering, EntityRef{actual.unit, prefix});
  if (!whole) return util::Err{std::move(whole).error()};
  std::optional<mir::layouts::LayoutHeader> header = composites::static_layout(lowering.context, *whole);
  const auto* array = header ? std::get_if<mir::layouts::ArrayLayout>(&*header) : nullptr;
  if (array == nullptr) return std::optional<std::uint64_t>{};
  auto placed = composites::place_array_layout(
      lowering.context, array->inner_layout, static_cast<std::int64_t>(values::scalar_word(bounds->left)),
      static_cast<std::int64_t>(values::scalar_word(bounds->right)), bounds->ascending());
  if (!placed) return util::Err{std::move(placed).error()};
  return std::optional<std::uint64_t>{*placed};
}

// The layout of the elements of an array formal whose element subtype leaves index ranges open: those of
// the actual of a part, an element's or a slice's elements. With `lowered` the actual's value is lowered
// into it, to be passed as it is; without, only its layout is taken, static slices of signals folded.
LoweringResult<ScalarValue> element_layout_of_actual(FunctionLowering& lowering, EntityRef element,
                                                     const PartAssociation& part,
                                                     std::optional<mir::CompositeSource>* lowered) {
  LoweringResult<ScalarValue> actual = ScalarValue::immediate(0);
  if (lowered != nullptr) {
    auto value = composites::lower_composite(lowering, part.actual);
    if (!value) return util::Err{std::move(value).error()};
    *lowered = *value;
    actual = value->layout;
  } else {
    actual = composites::composite_value_layout(lowering, part.actual);
  }
  if (!actual) return util::Err{std::move(actual).error()};
  if (!actual->is_immediate() && lowered == nullptr) {
    auto slice = static_slice_layout(lowering, part.actual);
    if (!slice) return util::Err{std::move(slice).error()};
    if (*slice) *actual = ScalarValue::immediate(**slice);
  }
  const vhdl_ast::Node* node = lowering.context.store.vhdl_node(part.designator);
  bool slice = node != nullptr &&
               (node->kind() == vhdl_ast::NodeKind::Slicing || node->kind() == vhdl_ast::NodeKind::SliceName);
  ScalarValue bounds = slice ? composites::inner_layout(lowering, *actual) : *actual;
  return composites::layout_of_value(lowering, element, bounds, part.designator, false);
}

// The element directly of the base that a designator names a part below, by its indexes, and the name one
// step below the element: `m(0)` and `m(0).a` of `m(0).a` and of `m(0).a(1)`.
struct ElementBelow {
  Spans indexes;
  EntityRef below;
};

// The element that a designator names a part below; none for a designator of an element or a slice of
// the base and for others.
std::optional<ElementBelow> element_above(FunctionLowering& lowering, EntityRef designator,
                                          std::uint64_t dimensions, const PartBase& base) {
  environment::NodeStore& store = lowering.context.store;
  EntityRef name = designator;
  EntityRef below;
  for (int depth = 0; depth < 64; ++depth) {
    const vhdl_ast::Node* node = store.vhdl_node(name);
    std::optional<ast_core::NodeId> prefix = node != nullptr ? environment::part_prefix(*node) : std::nullopt;
    if (!prefix) return std::nullopt;
    EntityRef above{name.unit, *prefix};
    if (on_base(lowering, designator, above, base)) {
      bool slice =
          node->kind() == vhdl_ast::NodeKind::Slicing || node->kind() == vhdl_ast::NodeKind::SliceName;
      if (name == designator || slice) return std::nullopt;
      std::optional<Spans> indexes = designated_spans(lowering, name, dimensions, base);
      if (!indexes) return std::nullopt;
      return ElementBelow{std::move(*indexes), below};
    }
    below = name;
    name = above;
  }
  return std::nullopt;
}

// Checks that the parts below each element associate every field of a record element: the fields that
// `named` lists by element, each as the name one step below its element.
LoweringResult<util::Unit> check_element_fields(FunctionLowering& lowering, EntityRef element,
                                                const std::vector<std::pair<Spans, EntityRef>>& named) {
  auto shape = layouts::resolve_shape(lowering.context.store, element);
  const auto* record = shape.ok() ? std::get_if<layouts::shape::Record>(&*shape) : nullptr;
  if (record == nullptr) return util::Unit{};
  std::vector<std::pair<Spans, std::vector<bool>>> fields;
  for (const auto& [indexes, below] : named) {
    auto entry = std::ranges::find_if(fields, [&](const auto& e) { return e.first == indexes; });
    if (entry == fields.end())
      entry = fields.insert(fields.end(), {indexes, std::vector<bool>(record->elements.size(), false)});
    if (std::optional<std::uint32_t> position = composites::selected_field_position(lowering, below);
        position && *position < entry->second.size())
      entry->second[*position] = true;
  }
  for (const auto& [indexes, seen] : fields)
    if (std::ranges::find(seen, false) != seen.end())
      return util::Err{lowering.error_at(named.front().second,
                                         "the parts associated leave elements of the formal unassociated")};
  return util::Unit{};
}

LoweringResult<std::optional<ScalarValue>> spanned_layout(
    FunctionLowering& lowering, EntityRef subtype, const std::vector<PartAssociation>& parts,
    const PartBase& base, std::vector<std::optional<mir::CompositeSource>>* lowered);
LoweringResult<std::optional<ScalarValue>> record_parts_layout(
    FunctionLowering& lowering, EntityRef subtype, const std::vector<PartAssociation>& parts,
    const PartBase& base, std::vector<std::optional<mir::CompositeSource>>* lowered);
std::vector<PartAssociation> base_parts(FunctionLowering& lowering, const std::vector<PartAssociation>& parts,
                                        const PartBase& base, EntityRef subtype);

// The layout of the open elements of an array base from the parts below the element that the first part
// names a part of (`m(0).a => x, m(0).b => y`); none when the first part names an element or a slice of
// the base, or the element's parts leave it open. `lowered` is as for `spanned_range`.
LoweringResult<std::optional<ScalarValue>> element_parts_layout(
    FunctionLowering& lowering, const layouts::shape::Array& array, const std::vector<PartAssociation>& parts,
    const PartBase& base, std::vector<std::optional<mir::CompositeSource>>* lowered) {
  std::optional<ElementBelow> above =
      element_above(lowering, parts.front().designator, array.dimensions, base);
  if (!above) return std::optional<ScalarValue>{};
  PartBase inner = base.element(array.dimensions, std::move(above->indexes));
  auto spanned = spanned_layout(lowering, array.element, base_parts(lowering, parts, inner, array.element),
                                inner, nullptr);
  if (!spanned || *spanned) return spanned;
  return record_parts_layout(lowering, array.element, parts, inner, lowered);
}

// Whether the indexes from `span.first` to `span.second` belong to a discrete index subtype.
bool within_index(const values::StaticScalarSubtype& index,
                  const std::pair<std::int64_t, std::int64_t>& span) {
  auto left = static_cast<std::int64_t>(index.left);
  auto right = static_cast<std::int64_t>(index.right);
  auto [low, high] = index.ascending ? std::pair{left, right} : std::pair{right, left};
  return low <= span.first && span.second <= high;
}

// The span of the parts of the base; none for other formals and designators. With `lowered`, one slot per
// part, the value of an actual lowered for the element layout is kept in its slot.
LoweringResult<std::optional<Span>> spanned_range(FunctionLowering& lowering, EntityRef subtype,
                                                  const std::vector<PartAssociation>& parts,
                                                  const PartBase& base,
                                                  std::vector<std::optional<mir::CompositeSource>>* lowered) {
  environment::NodeStore& store = lowering.context.store;
  auto shape = layouts::resolve_shape(store, subtype);
  const auto* array = shape.ok() ? std::get_if<layouts::shape::Array>(&*shape) : nullptr;
  if (parts.empty() || array == nullptr || !array->constraints.empty()) return std::optional<Span>{};
  auto element = composites::subtype_layout(lowering, array->element, parts.front().designator, false);
  if (!element) return util::Err{std::move(element).error()};
  if (element->open) {
    auto from_parts = element_parts_layout(lowering, *array, parts, base, lowered);
    if (!from_parts) return util::Err{std::move(from_parts).error()};
    if (*from_parts) {
      element->layout = **from_parts;
    } else {
      auto from_actual = element_layout_of_actual(lowering, array->element, parts.front(),
                                                  lowered != nullptr ? &lowered->front() : nullptr);
      if (!from_actual) return util::Err{std::move(from_actual).error()};
      element->layout = *from_actual;
    }
  }
  std::vector<std::optional<values::StaticScalarSubtype>> indexes;
  for (std::uint64_t d = 0; d < array->dimensions; ++d) {
    auto index_subtype = layouts::array_index_subtype(store, subtype, d);
    indexes.push_back(index_subtype ? values::static_scalar_subtype(lowering, *index_subtype) : std::nullopt);
  }
  Spans spanned(array->dimensions, {INT64_MAX, INT64_MIN});
  std::vector<std::pair<Spans, EntityRef>> designated;
  // The elements that parts below them cover, each once whatever number of parts it takes.
  std::vector<std::pair<Spans, EntityRef>> below;
  for (const PartAssociation& part : parts) {
    std::optional<Spans> spans = designated_spans(lowering, part.designator, array->dimensions, base);
    if (!spans) {
      std::optional<ElementBelow> above = element_above(lowering, part.designator, array->dimensions, base);
      if (!above) return std::optional<Span>{};
      bool seen =
          std::ranges::any_of(below, [&](const auto& entry) { return entry.first == above->indexes; });
      below.emplace_back(above->indexes, above->below);
      if (seen) continue;
      spans = std::move(above->indexes);
    }
    if (std::ranges::any_of(*spans, [](const auto& span) { return span.first > span.second; })) continue;
    for (std::uint64_t d = 0; d < array->dimensions; ++d)
      if (indexes[d] && !indexes[d]->is_float && !within_index(*indexes[d], (*spans)[d]))
        return util::Err{lowering.error_at(part.designator,
                                           "a part of the formal lies outside the formal's index subtype")};
    for (std::uint64_t d = 0; d < array->dimensions; ++d) {
      spanned[d].first = std::min(spanned[d].first, (*spans)[d].first);
      spanned[d].second = std::max(spanned[d].second, (*spans)[d].second);
    }
    designated.emplace_back(std::move(*spans), part.designator);
  }
  if (auto covered = check_coverage(lowering, std::move(designated), spanned, parts.front().designator);
      !covered)
    return util::Err{std::move(covered).error()};
  if (!below.empty())
    if (auto complete = check_element_fields(lowering, array->element, below); !complete)
      return util::Err{std::move(complete).error()};
  Span span{element->layout, {}};
  for (std::uint64_t d = 0; d < array->dimensions; ++d) {
    const std::optional<values::StaticScalarSubtype>& index = indexes[d];
    auto [low, high] = spanned[d];
    if (!index || index->is_float || low > high) return std::optional<Span>{};
    span.dimensions.push_back(
        Bounds{index->ascending ? low : high, index->ascending ? high : low, index->ascending});
  }
  return std::optional{span};
}

// The layout of an unconstrained array formal, or array field of a record formal, associated in parts,
// over the span of the parts; none for other formals and designators. `lowered` is as for
// `spanned_range`.
LoweringResult<std::optional<ScalarValue>> spanned_layout(
    FunctionLowering& lowering, EntityRef subtype, const std::vector<PartAssociation>& parts,
    const PartBase& base, std::vector<std::optional<mir::CompositeSource>>* lowered) {
  auto span = spanned_range(lowering, subtype, parts, base, lowered);
  if (!span) return util::Err{std::move(span).error()};
  if (!*span) return std::optional<ScalarValue>{};
  auto word = [](std::int64_t v) { return ScalarValue::immediate(static_cast<std::uint64_t>(v)); };
  // The last dimension holds the elements; each dimension before it holds the next one.
  ScalarValue layout = (*span)->element;
  for (auto bounds = (*span)->dimensions.rbegin(); bounds != (*span)->dimensions.rend(); ++bounds)
    layout = composites::push_array_layout(lowering, layout, word(bounds->left), word(bounds->right),
                                           ScalarValue::immediate(bounds->ascending ? 1 : 0), false);
  return std::optional{layout};
}

// As `spanned_layout`, placed on the read-only heap, for a signal formal whose IDs are laid out at
// lowering; none also when the element layout is not static.
LoweringResult<std::optional<std::uint64_t>> static_spanned_layout(FunctionLowering& lowering,
                                                                   EntityRef subtype,
                                                                   const std::vector<PartAssociation>& parts,
                                                                   const PartBase& base = {}) {
  auto span = spanned_range(lowering, subtype, parts, base, nullptr);
  if (!span) return util::Err{std::move(span).error()};
  if (!*span || !(*span)->element.is_immediate()) return std::optional<std::uint64_t>{};
  std::uint64_t layout = (*span)->element.immediate_word();
  for (auto bounds = (*span)->dimensions.rbegin(); bounds != (*span)->dimensions.rend(); ++bounds) {
    auto placed = composites::place_array_layout(lowering.context, layout, bounds->left, bounds->right,
                                                 bounds->ascending);
    if (!placed) return util::Err{std::move(placed).error()};
    layout = *placed;
  }
  return std::optional<std::uint64_t>{layout};
}

// The association of the whole record field at `position` of the base among the parts of a formal, also
// through a conversion around the field.
std::optional<std::size_t> whole_field(FunctionLowering& lowering, const std::vector<PartAssociation>& parts,
                                       const PartBase& base, std::uint32_t position) {
  environment::NodeStore& store = lowering.context.store;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    EntityRef designator = parts[i].designator;
    const vhdl_ast::Node* node = store.vhdl_node(designator);
    std::optional<ast_core::NodeId> prefix = node != nullptr ? environment::part_prefix(*node) : std::nullopt;
    if (prefix && on_base(lowering, designator, EntityRef{designator.unit, *prefix}, base) &&
        composites::selected_field_position(lowering, designator) == position)
      return i;
  }
  return std::nullopt;
}

// The parts whose designators name elements or slices directly of the base, of the subtype `subtype`, or
// parts below its elements.
std::vector<PartAssociation> base_parts(FunctionLowering& lowering, const std::vector<PartAssociation>& parts,
                                        const PartBase& base, EntityRef subtype) {
  auto shape = layouts::resolve_shape(lowering.context.store, subtype);
  const auto* array = shape.ok() ? std::get_if<layouts::shape::Array>(&*shape) : nullptr;
  std::vector<PartAssociation> found;
  for (const PartAssociation& part : parts) {
    const vhdl_ast::Node* node = lowering.context.store.vhdl_node(part.designator);
    std::optional<ast_core::NodeId> prefix = node != nullptr ? environment::part_prefix(*node) : std::nullopt;
    if ((prefix && on_base(lowering, part.designator, EntityRef{part.designator.unit, *prefix}, base)) ||
        (array != nullptr && element_above(lowering, part.designator, array->dimensions, base)))
      found.push_back(part);
  }
  return found;
}

// The layout of an open field of the subtype `field` associated as a whole through a conversion around it
// (`to_int(r.a) => k`): the index ranges of the conversion's parameter subtype or type mark.
LoweringResult<ScalarValue> converted_field_layout(FunctionLowering& lowering, EntityRef field,
                                                   EntityRef conversion) {
  EntityRef source = conversion_source_subtype(lowering, conversion);
  if (!source.is_set())
    return util::Err{
        lowering.error_at(conversion, "the conversion around a part of a formal is not resolved")};
  auto layout = composites::subtype_layout(lowering, source, conversion, false);
  if (!layout) return util::Err{std::move(layout).error()};
  if (layout->open)
    return util::Err{lowering.error_at(conversion,
                                       "the conversion around an unconstrained part of a formal takes a "
                                       "parameter whose subtype leaves index ranges open")};
  return composites::layout_with_bounds_of(lowering, field, layout->layout, conversion, false);
}

// The layout of the open field at `position` of the base, of the subtype `field`: that of the actual
// associated with the whole field, of a conversion around the whole field, the span of the parts of an
// array field (`r.a(0) => x, r.a(1) => y`) or what the parts of a record field give (`r.a.b(0) => x`); none
// when the field is associated otherwise. With `lowered`, one slot per part, the value of the actual of a
// whole field is lowered into its slot; without, only its layout is taken (of a signal actual).
LoweringResult<std::optional<ScalarValue>> open_field_layout(
    FunctionLowering& lowering, EntityRef field, const std::vector<PartAssociation>& parts,
    const PartBase& base, std::uint32_t position, std::vector<std::optional<mir::CompositeSource>>* lowered) {
  if (std::optional<std::size_t> whole = whole_field(lowering, parts, base, position)) {
    const PartAssociation& part = parts[*whole];
    if (part.conversion.is_set()) {
      auto converted = converted_field_layout(lowering, field, part.conversion);
      if (!converted) return util::Err{std::move(converted).error()};
      return std::optional{*converted};
    }
    LoweringResult<ScalarValue> actual = ScalarValue::immediate(0);
    if (lowered != nullptr) {
      auto value = composites::lower_composite(lowering, part.actual);
      if (!value) return util::Err{std::move(value).error()};
      (*lowered)[*whole] = *value;
      actual = value->layout;
    } else {
      actual = composites::composite_value_layout(lowering, part.actual);
    }
    if (!actual) return util::Err{std::move(actual).error()};
    auto bounded = composites::layout_with_bounds_of(lowering, field, *actual, part.designator, false);
    if (!bounded) return util::Err{std::move(bounded).error()};
    return std::optional{*bounded};
  }
  PartBase inner = base.field(position);
  auto spanned = spanned_layout(lowering, field, base_parts(lowering, parts, inner, field), inner, nullptr);
  if (!spanned || *spanned) return spanned;
  return record_parts_layout(lowering, field, parts, inner, lowered);
}

// The layout of an unconstrained record formal, or record field at the base of one, associated in parts,
// each open field's from `open_field_layout`; none when such a field is associated otherwise.
LoweringResult<std::optional<ScalarValue>> record_parts_layout(
    FunctionLowering& lowering, EntityRef subtype, const std::vector<PartAssociation>& parts,
    const PartBase& base, std::vector<std::optional<mir::CompositeSource>>* lowered) {
  environment::NodeStore& store = lowering.context.store;
  auto shape = layouts::resolve_shape(store, subtype);
  const auto* record = shape.ok() ? std::get_if<layouts::shape::Record>(&*shape) : nullptr;
  if (record == nullptr) return std::optional<ScalarValue>{};
  EntityRef at = parts.front().designator;
  mir::ins::CreateRecordLayout create;
  for (std::uint32_t k = 0; k < record->elements.size(); ++k) {
    EntityRef element = record->elements[k];
    auto own = composites::subtype_layout(lowering, element, at, false);
    if (!own) return util::Err{std::move(own).error()};
    ScalarValue layout = own->layout;
    if (own->open) {
      auto field = open_field_layout(lowering, element, parts, base, k, lowered);
      if (!field) return util::Err{std::move(field).error()};
      if (!*field) return std::optional<ScalarValue>{};
      layout = **field;
    }
    auto alignment = layouts::alignment_log2(store, element);
    if (!alignment.ok()) return util::Err{lowering.error_at(at, std::move(alignment).error().message)};
    create.fields.push_back(
        mir::RecordFieldInfo{composites::layout_size(lowering, layout), *alignment, layout});
  }
  create.storage = mir::Storage::temp_stack(false);
  create.result = lowering.new_local();
  mir::LocalIndex result = create.result;
  lowering.push(std::move(create));
  return std::optional{ScalarValue::local(result)};
}

LoweringResult<std::optional<std::uint64_t>> static_record_parts_layout(
    FunctionLowering& lowering, EntityRef subtype, const std::vector<PartAssociation>& parts,
    const PartBase& base);

// As `open_field_layout`, placed on the read-only heap, for a signal formal whose IDs are laid out at
// lowering: a field associated as a whole takes the layout of its actual signal; none also when a layout
// is not static.
LoweringResult<std::optional<std::uint64_t>> static_open_field_layout(
    FunctionLowering& lowering, EntityRef field, const std::vector<PartAssociation>& parts,
    const PartBase& base, std::uint32_t position) {
  if (std::optional<std::size_t> whole = whole_field(lowering, parts, base, position)) {
    const PartAssociation& part = parts[*whole];
    if (part.conversion.is_set()) return std::optional<std::uint64_t>{};
    auto actual = composites::composite_value_layout(lowering, part.actual);
    if (!actual) return util::Err{std::move(actual).error()};
    if (!actual->is_immediate()) {
      auto slice = static_slice_layout(lowering, part.actual);
      if (!slice) return util::Err{std::move(slice).error()};
      if (*slice) *actual = ScalarValue::immediate(**slice);
    }
    auto bounded = composites::layout_of_value(lowering, field, *actual, part.designator, true);
    if (!bounded) return util::Err{std::move(bounded).error()};
    if (!bounded->is_immediate()) return std::optional<std::uint64_t>{};
    return std::optional{bounded->immediate_word()};
  }
  PartBase inner = base.field(position);
  auto spanned = static_spanned_layout(lowering, field, base_parts(lowering, parts, inner, field), inner);
  if (!spanned || *spanned) return spanned;
  return static_record_parts_layout(lowering, field, parts, inner);
}

// As `record_parts_layout`, placed on the read-only heap, each open field's from
// `static_open_field_layout`.
LoweringResult<std::optional<std::uint64_t>> static_record_parts_layout(
    FunctionLowering& lowering, EntityRef subtype, const std::vector<PartAssociation>& parts,
    const PartBase& base) {
  environment::NodeStore& store = lowering.context.store;
  auto shape = layouts::resolve_shape(store, subtype);
  const auto* record = shape.ok() ? std::get_if<layouts::shape::Record>(&*shape) : nullptr;
  if (record == nullptr) return std::optional<std::uint64_t>{};
  EntityRef at = parts.front().designator;
  std::vector<std::pair<std::uint64_t, std::uint8_t>> fields;
  for (std::uint32_t k = 0; k < record->elements.size(); ++k) {
    EntityRef element = record->elements[k];
    auto own = composites::subtype_layout(lowering, element, at, true);
    if (!own) return util::Err{std::move(own).error()};
    ScalarValue layout = own->layout;
    if (own->open) {
      auto field = static_open_field_layout(lowering, element, parts, base, k);
      if (!field) return util::Err{std::move(field).error()};
      if (!*field) return std::optional<std::uint64_t>{};
      layout = ScalarValue::immediate(**field);
    }
    auto alignment = layouts::alignment_log2(store, element);
    if (!alignment.ok()) return util::Err{lowering.error_at(at, std::move(alignment).error().message)};
    if (!layout.is_immediate()) return std::optional<std::uint64_t>{};
    fields.emplace_back(layout.immediate_word(), *alignment);
  }
  auto placed = composites::place_record_layout(lowering, fields);
  if (!placed) return util::Err{std::move(placed).error()};
  return std::optional<std::uint64_t>{*placed};
}

}  // namespace

LoweringResult<mir::CompositeSource> individual_actual(FunctionLowering& lowering, EntityRef parameter,
                                                       const std::vector<PartAssociation>& parts,
                                                       FormalMode mode,
                                                       std::vector<PartCopyBack>& copy_backs) {
  environment::NodeStore& store = lowering.context.store;
  EntityRef first = parts.front().designator;
  EntityRef subtype = values::object_subtype(lowering, parameter);
  if (!composites::is_composite_type(lowering, subtype))
    return util::Err{lowering.error_at(first, "individual association of a scalar formal")};
  auto layout = composites::subtype_layout(lowering, subtype, first, false);
  if (!layout) return util::Err{std::move(layout).error()};
  std::vector<std::optional<mir::CompositeSource>> lowered(parts.size());
  if (layout->open) {
    auto spanned = spanned_layout(lowering, subtype, parts, {}, &lowered);
    if (!spanned) return util::Err{std::move(spanned).error()};
    if (!*spanned) spanned = record_parts_layout(lowering, subtype, parts, {}, &lowered);
    if (!spanned) return util::Err{std::move(spanned).error()};
    if (!*spanned)
      return util::Err{lowering.not_supported(first, "individual association of unconstrained formals")};
    layout->layout = **spanned;
  }
  mir::CompositeSource temporary{ScalarValue::local(composites::reserve_storage(
                                     lowering, composites::layout_size(lowering, layout->layout), false)),
                                 layout->layout};
  // A part that an out formal converts back starts with its default, as the formal does.
  bool converted = std::ranges::any_of(parts, [](const PartAssociation& p) { return p.conversion.is_set(); });
  if (converted && mode == FormalMode::In)
    return util::Err{lowering.error_at(first, "a part of a formal of mode in is converted")};
  if (converted && mode == FormalMode::Out) lowering.push(mir::ins::DefaultInit{temporary});
  EntityRef formal = environment::try_name_target(store, environment::designator_root(store, first));
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const PartAssociation& association = parts[i];
    auto part = signals::viewed_part(lowering, association.designator, formal, temporary);
    if (!part) return util::Err{std::move(part).error()};
    bool fill = mode != FormalMode::Out || !association.conversion.is_set();
    if (auto filled = fill ? fill_part(lowering, *part, association.actual, lowered[i]) : util::Unit{};
        !filled)
      return util::Err{std::move(filled).error()};
    if (mode != FormalMode::In)
      copy_backs.push_back(PartCopyBack{association.actual, part->place,
                                        part->scalar ? std::optional{part->access} : std::nullopt,
                                        association.conversion, formal, temporary});
  }
  return temporary;
}

LoweringResult<util::Unit> pass_individual_signal(FunctionLowering& lowering, EntityRef parameter,
                                                  const std::vector<PartAssociation>& parts, FormalMode mode,
                                                  mir::CallArguments& arguments) {
  environment::NodeStore& store = lowering.context.store;
  EntityRef first = parts.front().designator;
  auto layout =
      composites::subtype_layout(lowering, values::object_subtype(lowering, parameter), first, true);
  if (!layout) return util::Err{std::move(layout).error()};
  if (layout->open) {
    EntityRef subtype = values::object_subtype(lowering, parameter);
    auto spanned = static_spanned_layout(lowering, subtype, parts);
    if (!spanned) return util::Err{std::move(spanned).error()};
    if (!*spanned) spanned = static_record_parts_layout(lowering, subtype, parts, {});
    if (!spanned) return util::Err{std::move(spanned).error()};
    if (*spanned) {
      layout->layout = ScalarValue::immediate(**spanned);
      layout->open = false;
    }
  }
  if (layout->open) {
    // Bounds known only at run time come from the layouts of the actual signals.
    EntityRef subtype = values::object_subtype(lowering, parameter);
    auto spanned = spanned_layout(lowering, subtype, parts, {}, nullptr);
    if (!spanned) return util::Err{std::move(spanned).error()};
    if (!*spanned) spanned = record_parts_layout(lowering, subtype, parts, {}, nullptr);
    if (!spanned) return util::Err{std::move(spanned).error()};
    if (!*spanned)
      return util::Err{lowering.not_supported(first, "individual association of unconstrained formals")};
    layout->layout = **spanned;
  }
  auto ids =
      signals::formal_id_layout(lowering, values::object_subtype(lowering, parameter), layout->layout, first);
  if (!ids) return util::Err{std::move(ids).error()};
  ScalarValue id_layout = *ids;
  auto view = [&]() {
    return mir::CompositeSource{ScalarValue::local(composites::reserve_storage(
                                    lowering, composites::layout_size(lowering, id_layout), false)),
                                id_layout};
  };
  bool driven = mode != FormalMode::In;
  mir::CompositeSource signal_view = view();
  std::optional<mir::CompositeSource> driver_view;
  if (driven) driver_view = view();
  EntityRef formal = environment::try_name_target(store, environment::designator_root(store, first));
  for (const PartAssociation& association : parts) {
    auto part = signals::viewed_part(lowering, association.designator, formal, signal_view);
    if (!part) return util::Err{std::move(part).error()};
    std::optional<composites::NamedPart> driver_part;
    if (driven) {
      auto viewed = signals::viewed_part(lowering, association.designator, formal, *driver_view);
      if (!viewed) return util::Err{std::move(viewed).error()};
      driver_part = *viewed;
    }
    mir::CallArguments passed;
    if (part->scalar) {
      if (auto actual = signals::pass_signal_actual(lowering, association.actual, mode, passed); !actual)
        return actual;
      lowering.push(mir::ins::Store{lowering.into_local(passed[0]), part->place.base, mir::AccessType::U32});
      if (driver_part)
        lowering.push(
            mir::ins::Store{lowering.into_local(passed[1]), driver_part->place.base, mir::AccessType::U32});
      continue;
    }
    if (auto actual =
            signals::pass_composite_signal_actual(lowering, association.actual, EntityRef{}, mode, passed);
        !actual)
      return actual;
    auto copy = [&](mir::CompositeSource from, mir::CompositeSource to) {
      lowering.push(mir::ins::CheckElementMatch{to.layout, from.layout, lowering.site()});
      lowering.push(mir::ins::Copy{from, to});
    };
    copy(mir::CompositeSource{passed[0], passed[1]}, part->place);
    if (driver_part) copy(mir::CompositeSource{passed[3], passed[4]}, driver_part->place);
  }
  arguments.push_back(signal_view.base);
  arguments.push_back(signal_view.layout);
  arguments.push_back(layout->layout);
  if (driver_view) {
    arguments.push_back(driver_view->base);
    arguments.push_back(driver_view->layout);
  }
  return util::Unit{};
}

LoweringResult<mir::CompositeSource> converted_composite_actual(FunctionLowering& lowering,
                                                                EntityRef parameter, EntityRef actual,
                                                                EntityRef conversion, FormalMode mode,
                                                                std::vector<PartCopyBack>& copy_backs) {
  EntityRef subtype = values::object_subtype(lowering, parameter);
  auto layout = composites::subtype_layout(lowering, subtype, conversion, false);
  if (!layout) return util::Err{std::move(layout).error()};
  std::optional<mir::CompositeSource> value;
  if (mode == FormalMode::InOut) {
    auto lowered = composites::lower_composite(lowering, actual,
                                               layout->open ? std::nullopt : std::optional{layout->layout});
    if (!lowered) return util::Err{std::move(lowered).error()};
    value = *lowered;
    if (layout->open) {
      auto own = composites::layout_of_value(lowering, subtype, value->layout, conversion, false);
      if (!own) return util::Err{std::move(own).error()};
      layout->layout = *own;
    }
  } else if (layout->open) {
    return util::Err{lowering.error_at(conversion, "an unconstrained out formal is converted")};
  }
  mir::CompositeSource temporary{ScalarValue::local(composites::reserve_storage(
                                     lowering, composites::layout_size(lowering, layout->layout), false)),
                                 layout->layout};
  if (value)
    composites::push_checked_copy(lowering, *value, temporary);
  else
    lowering.push(mir::ins::DefaultInit{temporary});
  copy_backs.push_back(PartCopyBack{actual, temporary, std::nullopt, conversion,
                                    conversion_formal(lowering.context.store, conversion), temporary});
  return temporary;
}

LoweringResult<util::Unit> copy_back_parts(FunctionLowering& lowering,
                                           const std::vector<PartCopyBack>& copy_backs) {
  for (const PartCopyBack& copy_back : copy_backs) {
    auto assigned =
        copy_back.conversion.is_set()
            ? assign_converted(lowering, copy_back.formal,
                               lowered::Composite{copy_back.temporary.base, copy_back.temporary.layout},
                               copy_back.conversion, copy_back.actual)
            : composites::assign_part_value(lowering, copy_back.actual, copy_back.part, copy_back.scalar);
    if (!assigned) return assigned;
  }
  return util::Unit{};
}

}  // namespace lowering::calls
