// Composite formals associated in parts.
#include "lowering/calls/individual_actuals.h"

#include "design/signal_layouts.h"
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

// Writes the actual's value into the part of the temporary.
LoweringResult<util::Unit> fill_part(FunctionLowering& lowering, const composites::NamedPart& part,
                                     EntityRef actual) {
  if (part.scalar) {
    auto value = values::lower_scalar(lowering, actual);
    if (!value) return util::Err{std::move(value).error()};
    lowering.push(mir::ins::CheckSubtype{*value, part.place.layout, lowering.site()});
    lowering.push(mir::ins::Store{lowering.into_local(*value), part.place.base, part.access});
    return util::Unit{};
  }
  auto value = composites::lower_composite(lowering, actual, part.place.layout);
  if (!value) return util::Err{std::move(value).error()};
  composites::push_checked_copy(lowering, *value, part.place);
  return util::Unit{};
}

// The index, or the low and high indexes, that a designator of an element or a slice directly of the
// formal names, when they are static.
std::optional<std::pair<std::int64_t, std::int64_t>> designated_span(FunctionLowering& lowering,
                                                                     EntityRef designator) {
  environment::NodeStore& store = lowering.context.store;
  const vhdl_ast::Node* node = store.vhdl_node(designator);
  std::optional<ast_core::NodeId> prefix = node != nullptr ? environment::part_prefix(*node) : std::nullopt;
  if (!prefix || environment::designator_root(store, designator) != EntityRef{designator.unit, *prefix})
    return std::nullopt;
  ast_core::NodeId range;
  if (const auto* slicing = node->get_if<vhdl_ast::Slicing>()) range = slicing->range;
  if (const auto* slice = node->get_if<vhdl_ast::SliceName>()) range = slice->range;
  if (range.is_some()) {
    vhdl_analyzer::Evaluator evaluator(store.context());
    std::optional<vhdl_analyzer::RangeBounds> bounds = vhdl_analyzer::range_node_bounds(
        evaluator, environment::substitute(EntityRef{designator.unit, range}), 0);
    if (!bounds) return std::nullopt;
    return std::pair{static_cast<std::int64_t>(values::scalar_word(bounds->low())),
                     static_cast<std::int64_t>(values::scalar_word(bounds->high()))};
  }
  const vhdl_ast::NodeList* indexes = nullptr;
  if (const auto* applied = node->get_if<vhdl_ast::ApplyArguments>()) indexes = &applied->arguments;
  if (const auto* indexed = node->get_if<vhdl_ast::IndexedName>()) indexes = &indexed->indexes;
  if (indexes == nullptr || indexes->size != 1) return std::nullopt;
  EntityRef index{designator.unit, (*indexes)[0]};
  if (const auto* association = store.vhdl_node(index)->get_if<vhdl_ast::AssociationElement>())
    index = EntityRef{designator.unit, association->actual};
  std::optional<std::uint64_t> value = values::static_scalar(lowering, index);
  if (!value) return std::nullopt;
  return std::pair{static_cast<std::int64_t>(*value), static_cast<std::int64_t>(*value)};
}

// The index range that the designators of an unconstrained one-dimensional array formal associated in
// parts span, in the direction of the index subtype, with the formal's element layout.
struct Span {
  ScalarValue element;
  std::int64_t left = 0;
  std::int64_t right = 0;
  bool ascending = true;
};

// The span of the parts; none for other formals and designators.
LoweringResult<std::optional<Span>> spanned_range(FunctionLowering& lowering, EntityRef subtype,
                                                  const std::vector<PartAssociation>& parts) {
  environment::NodeStore& store = lowering.context.store;
  auto shape = layouts::resolve_shape(store, subtype);
  const auto* array = shape.ok() ? std::get_if<layouts::shape::Array>(&*shape) : nullptr;
  if (array == nullptr || array->dimensions != 1 || !array->constraints.empty()) return std::optional<Span>{};
  auto element = composites::subtype_layout(lowering, array->element, parts.front().designator, false);
  if (!element) return util::Err{std::move(element).error()};
  auto index_subtype = layouts::array_index_subtype(store, subtype, 0);
  std::optional<values::StaticScalarSubtype> index =
      index_subtype ? values::static_scalar_subtype(lowering, *index_subtype) : std::nullopt;
  if (element->open || !index || index->is_float) return std::optional<Span>{};
  std::int64_t low = INT64_MAX;
  std::int64_t high = INT64_MIN;
  for (const PartAssociation& part : parts) {
    std::optional<std::pair<std::int64_t, std::int64_t>> span = designated_span(lowering, part.designator);
    if (!span) return std::optional<Span>{};
    if (span->first > span->second) continue;
    low = std::min(low, span->first);
    high = std::max(high, span->second);
  }
  if (low > high) return std::optional<Span>{};
  return std::optional{
      Span{element->layout, index->ascending ? low : high, index->ascending ? high : low, index->ascending}};
}

// The layout of an unconstrained one-dimensional array formal associated in parts, over the span of the
// parts; none for other formals and designators.
LoweringResult<std::optional<ScalarValue>> spanned_layout(FunctionLowering& lowering, EntityRef subtype,
                                                          const std::vector<PartAssociation>& parts) {
  auto span = spanned_range(lowering, subtype, parts);
  if (!span) return util::Err{std::move(span).error()};
  if (!*span) return std::optional<ScalarValue>{};
  auto word = [](std::int64_t v) { return ScalarValue::immediate(static_cast<std::uint64_t>(v)); };
  return std::optional{
      composites::push_array_layout(lowering, (*span)->element, word((*span)->left), word((*span)->right),
                                    ScalarValue::immediate((*span)->ascending ? 1 : 0), false)};
}

// As `spanned_layout`, placed on the read-only heap, for a signal formal whose IDs are laid out at
// lowering; none also when the element layout is not static.
LoweringResult<std::optional<std::uint64_t>> static_spanned_layout(
    FunctionLowering& lowering, EntityRef subtype, const std::vector<PartAssociation>& parts) {
  auto span = spanned_range(lowering, subtype, parts);
  if (!span) return util::Err{std::move(span).error()};
  if (!*span || !(*span)->element.is_immediate()) return std::optional<std::uint64_t>{};
  auto placed = composites::place_array_layout(lowering.context, (*span)->element.immediate_word(),
                                               (*span)->left, (*span)->right, (*span)->ascending);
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
  if (layout->open) {
    auto spanned = spanned_layout(lowering, subtype, parts);
    if (!spanned) return util::Err{std::move(spanned).error()};
    if (!*spanned)
      return util::Err{lowering.not_supported(first, "individual association of unconstrained formals")};
    layout->layout = **spanned;
  }
  mir::CompositeSource temporary{ScalarValue::local(composites::reserve_storage(
                                     lowering, composites::layout_size(lowering, layout->layout), false)),
                                 layout->layout};
  EntityRef formal = environment::try_name_target(store, environment::designator_root(store, first));
  for (const PartAssociation& association : parts) {
    auto part = signals::viewed_part(lowering, association.designator, formal, temporary);
    if (!part) return util::Err{std::move(part).error()};
    if (auto filled = fill_part(lowering, *part, association.actual); !filled)
      return util::Err{std::move(filled).error()};
    if (mode != FormalMode::In)
      copy_backs.push_back(PartCopyBack{association.actual, part->place,
                                        part->scalar ? std::optional{part->access} : std::nullopt});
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
    auto spanned = static_spanned_layout(lowering, values::object_subtype(lowering, parameter), parts);
    if (!spanned) return util::Err{std::move(spanned).error()};
    if (*spanned) {
      layout->layout = ScalarValue::immediate(**spanned);
      layout->open = false;
    }
  }
  if (layout->open || !layout->layout.is_immediate())
    return util::Err{
        lowering.not_supported(first, "signal formals whose bounds are not static associated in parts")};
  auto ids = design::layouts::signal_id_layout(lowering.context.module, layout->layout.immediate_word());
  if (!ids) return util::Err{LoweringError{runtime::module::OtherError{ids.error()}}};
  ScalarValue id_layout = ScalarValue::immediate(ids->layout);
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
    if (auto actual = signals::pass_composite_signal_actual(lowering, association.actual, mode, passed);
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

LoweringResult<util::Unit> copy_back_parts(FunctionLowering& lowering,
                                           const std::vector<PartCopyBack>& copy_backs) {
  for (const PartCopyBack& copy_back : copy_backs)
    if (auto assigned =
            composites::assign_part_value(lowering, copy_back.actual, copy_back.part, copy_back.scalar);
        !assigned)
      return assigned;
  return util::Unit{};
}

}  // namespace lowering::calls
