// Aggregates: the layout they take, their storage, and the stores of their elements.
#include "lowering/composites/aggregates.h"

#include <algorithm>
#include <set>
#include <variant>

#include "lowering/composites/aggregate_indexes.h"
#include "lowering/composites/layouts.h"
#include "lowering/composites/static_data.h"
#include "lowering/composites/values.h"
#include "lowering/context/outer_slots.h"
#include "lowering/environment/generic_substitution.h"
#include "lowering/environment/names.h"
#include "lowering/expressions/driver_walks.h"
#include "lowering/expressions/operators.h"
#include "lowering/expressions/scalar_expressions.h"
#include "lowering/layouts/choice_gaps.h"
#include "lowering/layouts/scalar_storage.h"
#include "lowering/layouts/shape.h"
#include "lowering/layouts/type_environment.h"
#include "lowering/values/expression_values.h"
#include "lowering/values/scalar_places.h"
#include "lowering/values/scalar_subtypes.h"
#include "lowering/values/static_values.h"
#include "lowering/values/subtype_checks.h"
#include "mir/layouts/queries.h"
#include "vhdl/analyzer/evaluate_static.h"
#include "vhdl/analyzer/static_types.h"
#include "vhdl/analyzer/type_queries.h"
#include "vhdl/ast/node.h"

namespace lowering::composites {

namespace {

namespace ml = mir::layouts;
using vhdl_ast::NodeKind;

ScalarValue word(std::uint64_t value) { return ScalarValue::immediate(value); }

// One element association: its choices (empty when positional) and its expression.
struct Association {
  EntityRef association;
  std::vector<EntityRef> choices;
  EntityRef expression;
};

LoweringResult<std::vector<Association>> associations_of(FunctionLowering& lowering, EntityRef aggregate) {
  environment::NodeStore& store = lowering.context.store;
  const auto& node = store.vhdl_node(aggregate)->get<vhdl_ast::Aggregate>();
  std::vector<Association> list;
  for (vhdl_ast::NodeId id : node.associations) {
    EntityRef ref{aggregate.unit, id};
    const vhdl_ast::Node* element = store.vhdl_node(ref);
    if (element == nullptr)
      return util::Err{lowering.error_at(aggregate, "an aggregate element does not resolve")};
    Association association{ref, {}, ref};
    if (const auto* named = element->get_if<vhdl_ast::ElementAssociation>()) {
      for (vhdl_ast::NodeId choice : named->choices)
        association.choices.push_back(EntityRef{aggregate.unit, choice});
      association.expression = EntityRef{aggregate.unit, named->expression};
    }
    list.push_back(std::move(association));
  }
  return list;
}

bool is_others(FunctionLowering& lowering, EntityRef choice) {
  const vhdl_ast::Node* node = lowering.context.store.vhdl_node(choice);
  return node != nullptr && node->kind() == NodeKind::OthersChoice;
}

// Stores a scalar into an element place, checked against the element's layout unless it provably belongs
// (a constant in its range, a value of an object whose subtype `value_subtype` lies within it).
void store_scalar(FunctionLowering& lowering, ScalarValue value, mir::CompositeSource place,
                  mir::AccessType access, std::optional<ScalarValue> value_subtype = std::nullopt) {
  values::check_scalar(lowering, value, value_subtype, place.layout);
  lowering.push(mir::ins::Store{lowering.into_local(value), place.base, access});
}

// The element type's storage when scalar; none for a composite element.
LoweringResult<std::optional<mir::AccessType>> scalar_storage(FunctionLowering& lowering, EntityRef subtype,
                                                              EntityRef at) {
  if (is_composite_type(lowering, subtype)) return std::optional<mir::AccessType>{};
  auto access = layouts::scalar_access_type(lowering.context.store, subtype);
  if (!access.ok()) return util::Err{lowering.error_at(at, std::move(access).error().message)};
  return std::optional<mir::AccessType>{*access};
}

// Evaluates the expression and writes it into the place; an `others` fill goes straight into it.
LoweringResult<util::Unit> store_element(FunctionLowering& lowering, EntityRef expression,
                                         mir::CompositeSource place, std::optional<mir::AccessType> scalar) {
  if (scalar) {
    auto value = values::lower_scalar(lowering, expression);
    if (!value) return util::Err{std::move(value).error()};
    store_scalar(lowering, *value, place, *scalar, values::value_subtype(lowering, expression));
    return util::Unit{};
  }
  auto fill = others_fill(lowering, expression, place.layout);
  if (!fill) return util::Err{std::move(fill).error()};
  if (*fill) return fill_others(lowering, **fill, place);
  auto value = lower_composite(lowering, expression, place.layout);
  if (!value) return util::Err{std::move(value).error()};
  push_checked_copy(lowering, *value, place);
  return util::Unit{};
}

// The range that a choice covers: the range of a range choice, or the name of a subtype written as the
// choice (`low_byte => ...`), which stands for its range; none for a choice of one index.
EntityRef choice_range(FunctionLowering& lowering, EntityRef choice) {
  environment::NodeStore& store = lowering.context.store;
  const vhdl_ast::Node* node = store.vhdl_node(choice);
  if (node == nullptr) return {};
  if (const auto* range = node->get_if<vhdl_ast::RangeChoice>()) return EntityRef{choice.unit, range->range};
  const auto* expression = node->get_if<vhdl_ast::ExpressionChoice>();
  if (expression == nullptr) return {};
  EntityRef name{choice.unit, expression->expression};
  const vhdl_ast::Node* denoted = store.vhdl_node(layouts::denoted_entity(store, name));
  bool subtype = denoted != nullptr && (denoted->kind() == NodeKind::TypeDeclaration ||
                                        denoted->kind() == NodeKind::SubtypeDeclaration);
  return subtype ? name : EntityRef{};
}

// The index expression of a choice of one index; none for a choice of another kind.
EntityRef choice_index(FunctionLowering& lowering, EntityRef choice) {
  const vhdl_ast::Node* node = lowering.context.store.vhdl_node(choice);
  const auto* expression = node != nullptr ? node->get_if<vhdl_ast::ExpressionChoice>() : nullptr;
  if (expression == nullptr || choice_range(lowering, choice).is_set()) return {};
  return EntityRef{choice.unit, expression->expression};
}

// The static bounds of a range choice as written, or none for a choice of another kind.
std::optional<vhdl_analyzer::RangeBounds> static_range_choice(FunctionLowering& lowering, EntityRef choice) {
  EntityRef range = choice_range(lowering, choice);
  if (!range.is_set()) return std::nullopt;
  vhdl_analyzer::Evaluator evaluator(lowering.context.store.context());
  return vhdl_analyzer::range_node_bounds(evaluator, environment::substitute(range), 0);
}

// The static index of a choice expression or the static bounds of a range choice.
std::optional<std::pair<std::int64_t, std::int64_t>> static_choice(FunctionLowering& lowering,
                                                                   EntityRef choice) {
  if (EntityRef index = choice_index(lowering, choice); index.is_set()) {
    std::optional<std::uint64_t> value = values::static_scalar(lowering, index);
    if (!value) return std::nullopt;
    return std::pair{static_cast<std::int64_t>(*value), static_cast<std::int64_t>(*value)};
  }
  if (choice_range(lowering, choice).is_set()) {
    std::optional<vhdl_analyzer::RangeBounds> bounds = static_range_choice(lowering, choice);
    if (!bounds) return std::nullopt;
    auto low = static_cast<std::int64_t>(values::scalar_word(bounds->low()));
    auto high = static_cast<std::int64_t>(values::scalar_word(bounds->high()));
    if (high < low) return std::pair{std::int64_t{1}, std::int64_t{0}};
    return std::pair{low, high};
  }
  return std::nullopt;
}

// The layout of an array of elements of layout `element` over the range of the aggregate.
LoweringResult<ScalarValue> array_over(FunctionLowering& lowering, EntityRef aggregate, ScalarValue element,
                                       const RangeOperands& range) {
  if (element.is_immediate() && range.left.is_immediate() && range.right.is_immediate() &&
      range.ascending.is_immediate()) {
    auto placed = place_array_layout(
        lowering.context, element.immediate_word(), static_cast<std::int64_t>(range.left.immediate_word()),
        static_cast<std::int64_t>(range.right.immediate_word()), range.ascending.immediate_word() != 0);
    if (!placed)
      return util::Err{lowering.error_at(
          aggregate, "the aggregate's range is outside the supported index range of -2**31 to 2**31-1")};
    return word(*placed);
  }
  return push_array_layout(lowering, element, range.left, range.right, range.ascending, false);
}

// The range from `low` to `high` in the direction that `ascending` gives.
RangeOperands ordered_range(FunctionLowering& lowering, ScalarValue low, ScalarValue high,
                            ScalarValue ascending) {
  if (ascending.is_immediate()) {
    bool up = ascending.immediate_word() != 0;
    return RangeOperands{up ? low : high, up ? high : low, ascending};
  }
  // left = high + (low - high) * ascending, right = low + (high - low) * ascending.
  using P = mir::Predefined2sTo1s;
  auto difference = [&](ScalarValue a, ScalarValue b) {
    if (a.is_immediate() && b.is_immediate()) return word(a.immediate_word() - b.immediate_word());
    return expressions::push_binary(lowering, P::IntegerMinus, a, b);
  };
  ScalarValue left = expressions::push_binary(
      lowering, P::IntegerPlus, high,
      expressions::push_binary(lowering, P::IntegerMul, difference(low, high), ascending));
  ScalarValue right = expressions::push_binary(
      lowering, P::IntegerPlus, low,
      expressions::push_binary(lowering, P::IntegerMul, difference(high, low), ascending));
  return RangeOperands{left, right, ascending};
}

// The direction of the index subtype of the given dimension of an array type, read at run time when its
// bounds are known only then.
LoweringResult<ScalarValue> index_direction(FunctionLowering& lowering, EntityRef aggregate, EntityRef type,
                                            std::uint32_t dimension) {
  if (std::optional<vhdl_analyzer::RangeBounds> index = static_index_range(lowering, type, dimension))
    return word(index->ascending() ? 1 : 0);
  auto index_layout = index_subtype_layout(lowering, type, aggregate, dimension);
  if (!index_layout) return util::Err{std::move(index_layout).error()};
  return array_attribute(lowering, *index_layout, mir::ArrayAttributeKind::Ascending);
}

// The index range of a named aggregate without a constrained context, in the given dimension of its type:
// from its lowest to its highest static choice in the direction of the index subtype, or the range of its
// one choice known at run time.
LoweringResult<RangeOperands> named_range(FunctionLowering& lowering, EntityRef aggregate, EntityRef type,
                                          const std::vector<Association>& associations,
                                          std::uint32_t dimension = 0) {
  std::int64_t low = INT64_MAX;
  std::int64_t high = INT64_MIN;
  bool all_static = true;
  for (const Association& association : associations)
    for (EntityRef choice : association.choices) {
      std::optional<std::pair<std::int64_t, std::int64_t>> bounds = static_choice(lowering, choice);
      if (!bounds) {
        all_static = false;
        continue;
      }
      if (bounds->first > bounds->second) continue;
      low = std::min(low, bounds->first);
      high = std::max(high, bounds->second);
    }
  bool single = associations.size() == 1 && associations[0].choices.size() == 1;
  EntityRef range = single ? choice_range(lowering, associations[0].choices[0]) : EntityRef{};
  // A range choice known only at run time, or a null one, keeps its own bounds.
  if (range.is_set() && (!all_static || low > high)) return discrete_range(lowering, range);
  auto ascending = index_direction(lowering, aggregate, type, dimension);
  if (!ascending) return util::Err{std::move(ascending).error()};
  if (!all_static) {
    EntityRef one = single ? choice_index(lowering, associations[0].choices[0]) : EntityRef{};
    if (!one.is_set())
      return util::Err{lowering.not_supported(aggregate, "named aggregates whose choices are not static")};
    auto value = values::lower_scalar(lowering, one);
    if (!value) return util::Err{std::move(value).error()};
    return RangeOperands{*value, *value, *ascending};
  }
  if (low > high) return util::Err{lowering.not_supported(aggregate, "null named aggregates")};
  return ordered_range(lowering, word(static_cast<std::uint64_t>(low)),
                       word(static_cast<std::uint64_t>(high)), *ascending);
}

// The choices of a named aggregate without a constrained context must belong to the index subtype of its
// type; no check where both are static and the range fits.
LoweringResult<util::Unit> check_choices_in_index_subtype(FunctionLowering& lowering, EntityRef aggregate,
                                                          EntityRef type, const RangeOperands& range,
                                                          ScalarValue layout) {
  std::optional<vhdl_analyzer::RangeBounds> index = static_index_range(lowering, type, 0);
  if (index && range.left.is_immediate() && range.right.is_immediate()) {
    auto left = static_cast<std::int64_t>(range.left.immediate_word());
    auto right = static_cast<std::int64_t>(range.right.immediate_word());
    if (within_index_bounds(*index, left) && within_index_bounds(*index, right)) return util::Unit{};
  }
  auto index_layout = index_subtype_layout(lowering, type, aggregate, 0);
  if (!index_layout) return util::Err{std::move(index_layout).error()};
  lowering.push(mir::ins::CheckBounds{layout, *index_layout, true, lowering.site()});
  return util::Unit{};
}

// The low and high bound of an aggregate's only choice, lowered at run time: an index stands for itself, a
// range gives its ends when its direction is known here; none otherwise.
LoweringResult<std::optional<std::pair<ScalarValue, ScalarValue>>> single_choice_bounds(
    FunctionLowering& lowering, EntityRef choice) {
  using Bounds = std::optional<std::pair<ScalarValue, ScalarValue>>;
  if (EntityRef one = choice_index(lowering, choice); one.is_set()) {
    auto value = values::lower_scalar(lowering, one);
    if (!value) return util::Err{std::move(value).error()};
    return Bounds{std::pair{*value, *value}};
  }
  EntityRef range = choice_range(lowering, choice);
  if (!range.is_set()) return Bounds{};
  auto operands = discrete_range(lowering, range);
  if (!operands) return util::Err{std::move(operands).error()};
  if (!operands->ascending.is_immediate()) return Bounds{};
  bool up = operands->ascending.immediate_word() != 0;
  return Bounds{std::pair{up ? operands->left : operands->right, up ? operands->right : operands->left}};
}

// Whether an expression is the operand of a qualified expression or the value of an assignment whose
// target is a formal, a port or an alias named as a whole: only their declared subtypes can leave the index
// range open (declared objects, slices and elements have constrained subtypes).
bool assigned_to_open_object(FunctionLowering& lowering, EntityRef expression) {
  const vhdl_ast::DesignUnit* unit = lowering.context.store.unit(expression.unit);
  if (unit == nullptr) return false;
  vhdl_ast::NodeId at = expression.node;
  // A value sits below a parenthesis, a waveform element and a conditional or selected alternative.
  for (int level = 0; level < 4; ++level) {
    vhdl_ast::NodeId parent = unit->parent(at);
    if (!parent.is_some() || parent.index() >= unit->size()) return false;
    const vhdl_ast::Node& node = unit->node(parent);
    switch (node.kind()) {
      case NodeKind::ParenthesizedExpression:
      case NodeKind::WaveformElement:
      case NodeKind::ConditionalWaveform:
      case NodeKind::ConditionalExpression:
      case NodeKind::SelectedWaveformAlternative:
      case NodeKind::SelectedExpressionAlternative:
        at = parent;
        continue;
      case NodeKind::QualifiedExpression:
        return true;  // the type mark's subtype, not the target's
      default:
        break;
    }
    // Every statement with a target node assigns to it.
    vhdl_ast::NodeId target;
    node.visit([&](const auto& payload) {
      if constexpr (requires { payload.target; })
        if constexpr (std::is_same_v<std::decay_t<decltype(payload.target)>, vhdl_ast::NodeId>)
          target = payload.target;
    });
    if (!target.is_some() || target == at || target.index() >= unit->size()) return false;
    const auto* name = unit->node(target).get_if<vhdl_ast::SimpleName>();
    if (name == nullptr) return false;
    const vhdl_ast::Node* declaration = lowering.context.store.vhdl_node(name->target);
    return declaration != nullptr && (declaration->kind() == NodeKind::InterfaceObjectDeclaration ||
                                      declaration->kind() == NodeKind::AliasDeclaration);
  }
  return false;
}

// The layout an array aggregate takes (`open_index_range`: its type and its target leave the index range
// open).
LoweringResult<ScalarValue> array_aggregate_layout(FunctionLowering& lowering, EntityRef aggregate,
                                                   EntityRef type,
                                                   const std::vector<Association>& associations,
                                                   std::optional<ScalarValue> context,
                                                   bool open_index_range) {
  bool positional = std::all_of(associations.begin(), associations.end(),
                                [](const Association& a) { return a.choices.empty(); });
  bool others = std::any_of(associations.begin(), associations.end(), [&](const Association& a) {
    return a.choices.size() == 1 && is_others(lowering, a.choices[0]);
  });
  if (context && (others || positional)) return *context;
  // The type's own layout only without a context, which was built from the same bounds (they may call
  // functions, run once).
  if (!context) {
    auto own = subtype_layout(lowering, type, aggregate, false);
    if (!own) return util::Err{std::move(own).error()};
    if (!own->open) return own->layout;
    if (others)
      return util::Err{
          lowering.not_supported(aggregate, "aggregates with others outside a constrained context")};
    if (positional) return literal_layout(lowering, type, associations.size(), aggregate);
    auto range = named_range(lowering, aggregate, type, associations);
    if (!range) return util::Err{std::move(range).error()};
    auto layout = array_over(lowering, aggregate, own->layout, *range);
    if (!layout) return layout;
    auto checked = check_choices_in_index_subtype(lowering, aggregate, type, *range, *layout);
    if (!checked) return util::Err{std::move(checked).error()};
    return *layout;
  }
  // Named choices in a context: the index range from the lowest to the highest choice, in the direction of
  // the aggregate's subtype where it constrains the index range, else of its index subtype (the context is
  // then an object whose declared subtype leaves the range open, such as an unconstrained formal).
  std::int64_t low = INT64_MAX;
  std::int64_t high = INT64_MIN;
  bool all_static = true;
  for (const Association& association : associations)
    for (EntityRef choice : association.choices) {
      std::optional<std::pair<std::int64_t, std::int64_t>> bounds = static_choice(lowering, choice);
      if (!bounds) {
        all_static = false;
        continue;
      }
      if (bounds->first > bounds->second) continue;
      low = std::min(low, bounds->first);
      high = std::max(high, bounds->second);
    }
  ScalarValue ascending;
  if (open_index_range) {
    auto direction = index_direction(lowering, aggregate, type, 0);
    if (!direction) return util::Err{std::move(direction).error()};
    ascending = *direction;
  } else {
    ascending = array_attribute(lowering, *context, mir::ArrayAttributeKind::Ascending);
  }
  ScalarValue from = word(static_cast<std::uint64_t>(low));
  ScalarValue to = word(static_cast<std::uint64_t>(high));
  if (!all_static) {
    // A choice known only at run time stands alone: its own bounds, which the target's length then checks.
    if (associations.size() != 1 || associations[0].choices.size() != 1) return *context;
    auto bounds = single_choice_bounds(lowering, associations[0].choices[0]);
    if (!bounds) return util::Err{std::move(bounds).error()};
    if (!*bounds) return *context;
    from = (*bounds)->first;
    to = (*bounds)->second;
  } else if (low > high) {
    return *context;
  }
  return array_over(lowering, aggregate, inner_layout(lowering, *context),
                    ordered_range(lowering, from, to, ascending));
}

LoweringResult<util::Unit> fill_range(FunctionLowering& lowering, EntityRef expression,
                                      mir::CompositeSource target, ScalarValue left, ScalarValue right,
                                      std::optional<mir::AccessType> scalar) {
  if (scalar) {
    auto value = values::lower_scalar(lowering, expression);
    if (!value) return util::Err{std::move(value).error()};
    values::check_scalar(lowering, *value, values::value_subtype(lowering, expression),
                         inner_layout(lowering, target.layout));
    lowering.push(mir::ins::FillScalar{*value, target, left, right, lowering.site()});
    return util::Unit{};
  }
  ScalarValue element = inner_layout(lowering, target.layout);
  auto value = lower_composite(lowering, expression, element);
  if (!value) return util::Err{std::move(value).error()};
  lowering.push(mir::ins::CheckElementMatch{element, value->layout, lowering.site()});
  lowering.push(mir::ins::Fill{*value, target, left, right, lowering.site()});
  return util::Unit{};
}

// Whether the expression is a call of a function of the design (which may be impure).
bool calls_function(FunctionLowering& lowering, EntityRef expression) {
  if (values::static_value(lowering, expression)) return false;
  EntityRef callee = expressions::resolved_subprogram(lowering, expression);
  return callee.is_set() && !expressions::is_predefined(lowering, callee);
}

// Every element of the target set to its own evaluation of the expression, from left to right.
LoweringResult<util::Unit> fill_each(FunctionLowering& lowering, EntityRef expression,
                                     mir::CompositeSource target, std::optional<mir::AccessType> scalar) {
  ScalarValue length = array_attribute(lowering, target.layout, mir::ArrayAttributeKind::Length);
  ScalarValue left = array_attribute(lowering, target.layout, mir::ArrayAttributeKind::Left);
  ScalarValue ascending = array_attribute(lowering, target.layout, mir::ArrayAttributeKind::Ascending);
  return each_index(lowering, left, ascending, length, [&](ScalarValue index, ScalarValue) {
    mir::CompositeTarget element{lowering.new_local(), lowering.new_local()};
    lowering.push(mir::ins::IndexLookup{target, index, lowering.site(), element});
    return store_element(
        lowering, expression,
        mir::CompositeSource{ScalarValue::local(element.base), ScalarValue::local(element.layout)}, scalar);
  });
}

// A string or bit-string literal as the last dimension of a multi-dimensional aggregate: its characters
// stored one by one into the row.
LoweringResult<util::Unit> store_string_row(FunctionLowering& lowering, EntityRef literal,
                                            mir::CompositeSource row, mir::AccessType access) {
  std::optional<vhdl_analyzer::StaticValue> value = values::static_value(lowering, literal);
  if (!value || !value->is_array())
    return util::Err{lowering.not_supported(literal, "string literals without a value")};
  std::span<const vhdl_analyzer::StaticValue> characters = value->elements();
  check_count(lowering, row.layout, word(characters.size()));
  for (std::size_t i = 0; i < characters.size(); ++i) {
    if (!characters[i].is_scalar())
      return util::Err{lowering.error_at(literal, "a character of a string literal is no scalar")};
    ScalarValue index = position_index(lowering, row.layout, i);
    store_scalar(lowering, word(values::scalar_word(characters[i].scalar())),
                 array_element(lowering, row, index), access);
  }
  return util::Unit{};
}

// The expression inside any parentheses.
EntityRef unparenthesized(FunctionLowering& lowering, EntityRef expression) {
  for (;;) {
    const vhdl_ast::Node* node = lowering.context.store.vhdl_node(expression);
    const auto* inner = node != nullptr ? node->get_if<vhdl_ast::ParenthesizedExpression>() : nullptr;
    if (inner == nullptr) return expression;
    expression = EntityRef{expression.unit, inner->expression};
  }
}

// Writes an aggregate of dimension `depth` (from 0) of an array of `dimensions` dimensions into the place:
// the elements of the inner dimensions are aggregates again, or string literals for the last one.
LoweringResult<util::Unit> store_nested(FunctionLowering& lowering, EntityRef aggregate,
                                        mir::CompositeSource place, std::uint64_t depth,
                                        std::uint64_t dimensions, std::optional<mir::AccessType> scalar) {
  aggregate = unparenthesized(lowering, aggregate);
  const vhdl_ast::Node* node = lowering.context.store.vhdl_node(aggregate);
  bool literal = node != nullptr &&
                 (node->kind() == NodeKind::StringLiteral || node->kind() == NodeKind::BitStringLiteral);
  if (literal && depth + 1 == dimensions && scalar)
    return store_string_row(lowering, aggregate, place, *scalar);
  if (node == nullptr || node->kind() != NodeKind::Aggregate)
    return util::Err{lowering.not_supported(
        aggregate, "rows of arrays of more than one dimension that are not aggregates")};
  auto associations = associations_of(lowering, aggregate);
  if (!associations) return util::Err{std::move(associations).error()};
  bool last = depth + 1 == dimensions;
  auto store = [&](EntityRef expression, ScalarValue index) -> LoweringResult<util::Unit> {
    mir::CompositeSource element = array_element(lowering, place, index);
    if (last) return store_element(lowering, expression, element, scalar);
    return store_nested(lowering, expression, element, depth + 1, dimensions, scalar);
  };
  std::uint64_t position = 0;
  // The static ranges that named choices cover (low, high), which `others` leaves alone, and the number
  // of elements that the associations give.
  std::vector<layouts::CoveredRange> covered;
  ScalarValue given = word(0);
  const Association* others = nullptr;
  // A choice known only at run time leaves `others` without the positions it covers.
  bool unevaluated = false;
  for (const Association& association : *associations) {
    if (association.choices.empty()) {
      if (auto stored = store(association.expression, position_index(lowering, place.layout, position++));
          !stored)
        return stored;
      continue;
    }
    for (EntityRef choice : association.choices) {
      const vhdl_ast::Node* choice_node = lowering.context.store.vhdl_node(choice);
      if (choice_node == nullptr) return util::Err{lowering.error_at(aggregate, "a choice does not resolve")};
      if (choice_node->kind() == NodeKind::OthersChoice) {
        others = &association;
        continue;
      }
      std::optional<std::pair<std::int64_t, std::int64_t>> bounds = static_choice(lowering, choice);
      if (bounds && bounds->first <= bounds->second) covered.push_back({bounds->first, bounds->second});
      unevaluated = unevaluated || !bounds;
      if (EntityRef one = choice_index(lowering, choice); one.is_set()) {
        auto index = values::lower_scalar(lowering, one);
        if (!index) return util::Err{std::move(index).error()};
        if (auto stored = store(association.expression, *index); !stored) return stored;
        given = add_scalars(lowering, given, word(1));
        continue;
      }
      EntityRef range = choice_range(lowering, choice);
      if (!range.is_set()) return util::Err{lowering.not_supported(choice, "aggregate choices of this kind")};
      auto operands = discrete_range(lowering, range);
      if (!operands) return util::Err{std::move(operands).error()};
      ScalarValue count = range_count(lowering, operands->left, operands->right, operands->ascending);
      auto filled =
          each_index(lowering, operands->left, operands->ascending, count,
                     [&](ScalarValue index, ScalarValue) { return store(association.expression, index); });
      if (!filled) return filled;
      given = add_scalars(lowering, given, count);
    }
  }
  if (others == nullptr) {
    check_count(lowering, place.layout, add_scalars(lowering, given, word(position)));
    return util::Unit{};
  }
  if (unevaluated) {
    lowering.push(mir::ins::ExecutionError{lowering.site(), mir::ExecutionErrorKind::UnevaluatedChoice});
    return util::Unit{};
  }
  auto fill_others = [&](ScalarValue left, ScalarValue ascending, ScalarValue count) {
    return each_index(lowering, left, ascending, count,
                      [&](ScalarValue index, ScalarValue) { return store(others->expression, index); });
  };
  ScalarValue ascending = array_attribute(lowering, place.layout, mir::ArrayAttributeKind::Ascending);
  if (position != 0) {
    ScalarValue length = array_attribute(lowering, place.layout, mir::ArrayAttributeKind::Length);
    return fill_others(position_index(lowering, place.layout, position), ascending,
                       add_scalars(lowering, length,
                                   word(static_cast<std::uint64_t>(-static_cast<std::int64_t>(position)))));
  }
  ScalarValue low = array_attribute(lowering, place.layout, mir::ArrayAttributeKind::Low);
  ScalarValue high = array_attribute(lowering, place.layout, mir::ArrayAttributeKind::High);
  if (covered.empty()) return fill_others(low, word(1), range_count(lowering, low, high, word(1)));
  for (const layouts::ChoiceGap& gap : layouts::choice_gaps(covered, low, high))
    if (auto filled = fill_others(gap.low, word(1), range_count(lowering, gap.low, gap.high, word(1)));
        !filled)
      return filled;
  return util::Unit{};
}

// The index range of a dimension of an aggregate without a constrained context whose index subtype has
// bounds known only at run time: positional elements from its left bound, the last one checked against
// it, or the static range of named choices in its direction.
LoweringResult<RangeOperands> run_time_dimension(
    FunctionLowering& lowering, EntityRef type, EntityRef aggregate, std::uint32_t dimension,
    const std::variant<std::uint64_t, std::pair<std::int64_t, std::int64_t>, RangeOperands>& extent) {
  auto index = index_subtype_layout(lowering, type, aggregate, dimension);
  if (!index) return util::Err{std::move(index).error()};
  ScalarValue ascending = array_attribute(lowering, *index, mir::ArrayAttributeKind::Ascending);
  if (const auto* count = std::get_if<std::uint64_t>(&extent)) {
    ScalarValue right = position_index(lowering, *index, *count - 1);
    if (*count > 0) lowering.push(mir::ins::CheckSubtype{right, *index, lowering.site()});
    return RangeOperands{array_attribute(lowering, *index, mir::ArrayAttributeKind::Left), right, ascending};
  }
  const auto& [low, high] = std::get<std::pair<std::int64_t, std::int64_t>>(extent);
  return ordered_range(lowering, word(static_cast<std::uint64_t>(low)),
                       word(static_cast<std::uint64_t>(high)), ascending);
}

// The layout of an aggregate of several dimensions without a constrained context. Each dimension takes its
// range from the aggregate at that depth, descending into its first association: positional associations
// (or a string literal at the last dimension) count from the left bound of the index subtype, static named
// choices span their lowest to their highest, in the direction of the index subtype; the one choice known
// only at run time of a dimension gives its range as `named_range` does.
LoweringResult<ScalarValue> matrix_layout(FunctionLowering& lowering, EntityRef aggregate, EntityRef type,
                                          std::uint64_t dimensions) {
  auto refused = [&] {
    return util::Err{
        lowering.not_supported(aggregate, "aggregates of several dimensions outside a constrained context")};
  };
  // Per dimension the number of positional elements, the static range that named choices span, or the
  // range of a choice known only at run time.
  std::vector<std::variant<std::uint64_t, std::pair<std::int64_t, std::int64_t>, RangeOperands>> extents;
  EntityRef part = aggregate;
  for (std::uint64_t d = 0; d < dimensions; ++d) {
    part = unparenthesized(lowering, part);
    const vhdl_ast::Node* node = lowering.context.store.vhdl_node(part);
    if (node == nullptr) return refused();
    if (node->kind() == NodeKind::StringLiteral || node->kind() == NodeKind::BitStringLiteral) {
      std::optional<vhdl_analyzer::StaticValue> value = values::static_value(lowering, part);
      if (d + 1 != dimensions || !value || !value->is_array()) return refused();
      extents.emplace_back(std::uint64_t{value->size()});
      break;
    }
    if (node->kind() != NodeKind::Aggregate) return refused();
    auto associations = associations_of(lowering, part);
    if (!associations) return util::Err{std::move(associations).error()};
    if (associations->empty()) return refused();
    if (is_positional_aggregate(lowering, part)) {
      extents.emplace_back(std::uint64_t{associations->size()});
    } else if (associations->size() == 1 && associations->front().choices.size() == 1 &&
               !static_choice(lowering, associations->front().choices.front())) {
      auto range = named_range(lowering, part, type, *associations, static_cast<std::uint32_t>(d));
      if (!range) return util::Err{std::move(range).error()};
      extents.emplace_back(*range);
    } else {
      std::int64_t low = INT64_MAX;
      std::int64_t high = INT64_MIN;
      for (const Association& association : *associations)
        for (EntityRef choice : association.choices) {
          std::optional<std::pair<std::int64_t, std::int64_t>> bounds = static_choice(lowering, choice);
          if (!bounds || bounds->first > bounds->second) return refused();
          low = std::min(low, bounds->first);
          high = std::max(high, bounds->second);
        }
      extents.emplace_back(std::pair{low, high});
    }
    part = associations->front().expression;
  }
  if (extents.size() != dimensions) return refused();
  EntityRef element_type = vhdl_analyzer::element_subtype_of(lowering.context.store.context(), type);
  auto element = subtype_layout(lowering, environment::substitute(element_type), aggregate, false);
  if (!element) return util::Err{std::move(element).error()};
  ScalarValue layout = element->layout;
  if (element->open) {
    // Elements that leave index ranges open take them from the first one, which is read here once more
    // and so must be a static value or a plain object name.
    part = unparenthesized(lowering, part);
    const vhdl_ast::Node* first = lowering.context.store.vhdl_node(part);
    bool plain = first != nullptr &&
                 (first->kind() == NodeKind::SimpleName || first->kind() == NodeKind::SelectedName);
    if (!plain && !values::static_value(lowering, part)) return refused();
    auto value = lower_composite(lowering, part);
    if (!value) return util::Err{std::move(value).error()};
    auto own =
        layout_of_value(lowering, environment::substitute(element_type), value->layout, aggregate, false);
    if (!own) return own;
    layout = *own;
  }
  for (std::uint64_t d = dimensions; d-- > 0;) {
    if (const auto* range = std::get_if<RangeOperands>(&extents[d])) {
      auto made = array_over(lowering, aggregate, layout, *range);
      if (!made) return made;
      layout = *made;
      continue;
    }
    std::optional<vhdl_analyzer::RangeBounds> bounds =
        static_index_range(lowering, type, static_cast<std::uint32_t>(d));
    if (!bounds) {
      auto range = run_time_dimension(lowering, type, aggregate, static_cast<std::uint32_t>(d), extents[d]);
      if (!range) return util::Err{std::move(range).error()};
      auto made = array_over(lowering, aggregate, layout, *range);
      if (!made) return made;
      layout = *made;
      continue;
    }
    bool ascending = bounds->ascending();
    std::int64_t left = 0;
    std::int64_t right = 0;
    if (const auto* count = std::get_if<std::uint64_t>(&extents[d])) {
      left = static_cast<std::int64_t>(values::scalar_word(bounds->left));
      auto span = static_cast<std::int64_t>(*count) - 1;
      right = ascending ? left + span : left - span;
    } else {
      const auto& [low, high] = std::get<std::pair<std::int64_t, std::int64_t>>(extents[d]);
      left = ascending ? low : high;
      right = ascending ? high : low;
    }
    auto made = array_over(lowering, aggregate, layout,
                           RangeOperands{word(static_cast<std::uint64_t>(left)),
                                         word(static_cast<std::uint64_t>(right)), word(ascending ? 1 : 0)});
    if (!made) return made;
    layout = *made;
  }
  return layout;
}

// Whether every level of an aggregate of several dimensions names static, non-null choices without
// `others` and its elements are scalars: then its own index ranges are known without reading its elements.
bool static_named_levels(FunctionLowering& lowering, EntityRef aggregate, EntityRef type,
                         std::uint64_t dimensions) {
  EntityRef element_type = vhdl_analyzer::element_subtype_of(lowering.context.store.context(), type);
  if (!element_type.is_set() || is_composite_type(lowering, element_type)) return false;
  EntityRef part = aggregate;
  for (std::uint64_t d = 0; d < dimensions; ++d) {
    part = unparenthesized(lowering, part);
    const vhdl_ast::Node* node = lowering.context.store.vhdl_node(part);
    if (node == nullptr || node->kind() != NodeKind::Aggregate) return false;
    auto associations = associations_of(lowering, part);
    if (!associations || associations->empty()) return false;
    for (const Association& association : *associations) {
      if (association.choices.empty()) return false;
      for (EntityRef choice : association.choices) {
        std::optional<std::pair<std::int64_t, std::int64_t>> bounds = static_choice(lowering, choice);
        if (is_others(lowering, choice) || !bounds || bounds->first > bounds->second) return false;
      }
    }
    part = associations->front().expression;
  }
  return true;
}

LoweringResult<mir::CompositeSource> nested_aggregate(FunctionLowering& lowering, EntityRef aggregate,
                                                      EntityRef type, std::uint64_t dimensions,
                                                      std::optional<ScalarValue> context,
                                                      bool open_index_ranges) {
  // A formal, port or alias whose declared subtype leaves the index ranges open gives a named aggregate no
  // direction: it takes its own ranges, in the directions of the index subtypes, and the assignment then
  // converts it.
  if (context && open_index_ranges && static_named_levels(lowering, aggregate, type, dimensions) &&
      assigned_to_open_object(lowering, aggregate))
    context.reset();
  std::optional<ScalarValue> layout = context;
  if (!context) {
    auto own = subtype_layout(lowering, type, aggregate, false);
    if (!own) return util::Err{std::move(own).error()};
    layout = own->layout;
    if (own->open) {
      auto made = matrix_layout(lowering, aggregate, type, dimensions);
      if (!made) return util::Err{std::move(made).error()};
      layout = *made;
    }
  }
  EntityRef element_type = vhdl_analyzer::element_subtype_of(lowering.context.store.context(), type);
  auto scalar = scalar_storage(lowering, environment::substitute(element_type), aggregate);
  if (!scalar) return util::Err{std::move(scalar).error()};
  mir::CompositeSource target{
      ScalarValue::local(reserve_storage(lowering, layout_size(lowering, *layout), false)), *layout};
  if (auto stored = store_nested(lowering, aggregate, target, 0, dimensions, *scalar); !stored)
    return util::Err{std::move(stored).error()};
  return target;
}

// A range choice whose value (of the expression) is an array of the aggregate's type: the value's elements
// from left to right go to the range's indexes from its left bound on.
LoweringResult<util::Unit> copy_slice_value(FunctionLowering& lowering, EntityRef expression,
                                            mir::CompositeSource value, mir::CompositeSource target,
                                            const RangeOperands& range) {
  ScalarValue ascending = array_attribute(lowering, target.layout, mir::ArrayAttributeKind::Ascending);
  if (range.ascending.is_immediate() && ascending.is_immediate() &&
      range.ascending.immediate_word() == ascending.immediate_word()) {
    mir::CompositeTarget slice{lowering.new_local(), lowering.new_local()};
    lowering.push(mir::ins::SliceLookup{target, range.left, range.right, range.ascending,
                                        mir::Storage::temp_stack(lowering.elaboration_mode), lowering.site(),
                                        slice});
    push_checked_copy(lowering, value,
                      mir::CompositeSource{ScalarValue::local(slice.base), ScalarValue::local(slice.layout)});
    return util::Unit{};
  }
  ScalarValue count = range_count(lowering, range.left, range.right, range.ascending);
  check_count(lowering, value.layout, count);
  EntityRef type = expression_type(lowering, expression);
  EntityRef element_type = vhdl_analyzer::element_subtype_of(lowering.context.store.context(), type);
  auto scalar = scalar_storage(lowering, environment::substitute(element_type), expression);
  if (!scalar) return util::Err{std::move(scalar).error()};
  return each_index(lowering, range.left, range.ascending, count, [&](ScalarValue index, ScalarValue k) {
    mir::CompositeSource from = array_element(lowering, value, offset_index(lowering, value.layout, k));
    mir::CompositeSource to = array_element(lowering, target, index);
    if (!*scalar) {
      push_checked_copy(lowering, from, to);
      return LoweringResult<util::Unit>{util::Unit{}};
    }
    mir::LocalIndex loaded = lowering.new_local();
    lowering.push(mir::ins::Load{from.base, **scalar, loaded});
    store_scalar(lowering, ScalarValue::local(loaded), to, **scalar);
    return LoweringResult<util::Unit>{util::Unit{}};
  });
}

// A positional association whose value is an array of the aggregate's type: its elements go to the
// target's from `position` positions after the left bound on; the position after them.
ScalarValue copy_positional_slice(FunctionLowering& lowering, mir::CompositeSource value,
                                  mir::CompositeSource target, ScalarValue position) {
  ScalarValue next = add_scalars(lowering, position,
                                 array_attribute(lowering, value.layout, mir::ArrayAttributeKind::Length));
  ScalarValue first = offset_index(lowering, target.layout, position);
  ScalarValue last =
      offset_index(lowering, target.layout, add_scalars(lowering, next, word(~std::uint64_t{0})));
  mir::CompositeTarget slice{lowering.new_local(), lowering.new_local()};
  lowering.push(mir::ins::SliceLookup{
      target, first, last, array_attribute(lowering, target.layout, mir::ArrayAttributeKind::Ascending),
      mir::Storage::temp_stack(lowering.elaboration_mode), lowering.site(), slice});
  push_checked_copy(lowering, value,
                    mir::CompositeSource{ScalarValue::local(slice.base), ScalarValue::local(slice.layout)});
  return next;
}

LoweringResult<util::Unit> copy_range_slice(FunctionLowering& lowering, EntityRef expression,
                                            mir::CompositeSource target, const RangeOperands& range) {
  auto value = lower_composite(lowering, expression);
  if (!value) return util::Err{std::move(value).error()};
  return copy_slice_value(lowering, expression, *value, target, range);
}

// The layout of a positional aggregate with `count` elements once its slices are counted: its context's,
// its type's, or from the left bound and direction of the index subtype, over the element subtype's layout
// or the given element layout.
LoweringResult<ScalarValue> slice_aggregate_layout(FunctionLowering& lowering, EntityRef aggregate,
                                                   EntityRef type, ScalarValue count,
                                                   std::optional<ScalarValue> context,
                                                   std::optional<ScalarValue> element = std::nullopt) {
  if (context) return *context;
  auto own = subtype_layout(lowering, type, aggregate, false);
  if (!own) return util::Err{std::move(own).error()};
  if (!own->open) return own->layout;
  if (count.is_immediate()) return literal_layout(lowering, type, count.immediate_word(), aggregate, element);
  auto one = literal_layout(lowering, type, 1, aggregate, element);
  if (!one) return one;
  ScalarValue left = array_attribute(lowering, *one, mir::ArrayAttributeKind::Left);
  ScalarValue ascending = array_attribute(lowering, *one, mir::ArrayAttributeKind::Ascending);
  ScalarValue right = offset_index(lowering, *one, add_scalars(lowering, count, word(~std::uint64_t{0})));
  auto index_layout = index_subtype_layout(lowering, type, aggregate);
  if (!index_layout) return index_layout;
  ScalarValue made = push_array_layout(lowering, inner_layout(lowering, *one), left, right, ascending, false);
  // The right bound of a non-null aggregate lies in the index subtype.
  mir::InstructionId skip = lowering.push(mir::ins::Invalid{});
  lowering.push(mir::ins::CheckSubtype{right, *index_layout, lowering.site()});
  lowering.builder.replace(skip, mir::ins::BranchOn2s{mir::Predefined2sTo1s::IntegerEquality, false, count,
                                                      word(0), lowering.new_local(), lowering.next_id()});
  return made;
}

// An aggregate of elements that leave index ranges open, without a constrained context: the value of each
// association is evaluated once, first, and the first one gives the element layout (the first element of a
// positional array of the aggregate's type, whose elements it gives). With `others` the
// index range is the one the aggregate's subtype constrains (an object declared `arr(0 to 3)` of an array
// type with unconstrained elements); `others` is written first and the other associations over it.
LoweringResult<mir::CompositeSource> open_element_aggregate(FunctionLowering& lowering, EntityRef aggregate,
                                                            EntityRef type, EntityRef element_type,
                                                            const std::vector<Association>& associations) {
  bool positional = std::all_of(associations.begin(), associations.end(),
                                [](const Association& a) { return a.choices.empty(); });
  std::optional<std::size_t> others;
  for (std::size_t k = 0; k < associations.size(); ++k)
    if (!associations[k].choices.empty() && is_others(lowering, associations[k].choices[0])) others = k;
  std::optional<RangeOperands> constrained;
  if (others) {
    auto shape = layouts::resolve_shape(lowering.context.store, type);
    if (!shape.ok()) return util::Err{lowering.error_at(aggregate, std::move(shape).error().message)};
    const auto* array = std::get_if<layouts::shape::Array>(&*shape);
    if (array == nullptr || array->constraints.size() != 1)
      return util::Err{
          lowering.not_supported(aggregate, "aggregates with others outside a constrained context")};
    auto range = discrete_range(lowering, array->constraints.front());
    if (!range) return util::Err{std::move(range).error()};
    constrained = *range;
  }
  // A positional association whose value is an array of the aggregate's type gives as many elements as it
  // is long.
  std::vector<mir::CompositeSource> values;
  std::vector<bool> slices;
  ScalarValue count = word(0);
  EntityRef base = layouts::base_type_of(lowering.context.store, type);
  for (const Association& association : associations) {
    EntityRef value_type = expression_type(lowering, association.expression);
    bool slice = value_type.is_set() && layouts::base_type_of(lowering.context.store, value_type) == base;
    auto value = lower_composite(lowering, association.expression);
    if (!value) return value;
    values.push_back(*value);
    slices.push_back(slice);
    count = add_scalars(
        lowering, count,
        slice ? array_attribute(lowering, value->layout, mir::ArrayAttributeKind::Length) : word(1));
  }
  if (values.empty())
    return util::Err{lowering.not_supported(aggregate, "null aggregates of unconstrained elements")};
  ScalarValue first = slices.front() ? inner_layout(lowering, values.front().layout) : values.front().layout;
  auto element = layout_of_value(lowering, element_type, first, aggregate, false);
  if (!element) return util::Err{std::move(element).error()};
  auto layout = [&]() -> LoweringResult<ScalarValue> {
    if (constrained) return array_over(lowering, aggregate, *element, *constrained);
    if (positional) return slice_aggregate_layout(lowering, aggregate, type, count, std::nullopt, *element);
    auto range = named_range(lowering, aggregate, type, associations);
    if (!range) return util::Err{std::move(range).error()};
    return array_over(lowering, aggregate, *element, *range);
  }();
  if (!layout) return util::Err{std::move(layout).error()};
  if (others && slices[*others])
    return util::Err{lowering.error_at(aggregate, "`others` with an array of the aggregate's type")};
  mir::CompositeSource target{
      ScalarValue::local(reserve_storage(lowering, layout_size(lowering, *layout), false)), *layout};
  if (others) {
    ScalarValue left = array_attribute(lowering, *layout, mir::ArrayAttributeKind::Left);
    ScalarValue ascending = array_attribute(lowering, *layout, mir::ArrayAttributeKind::Ascending);
    ScalarValue length = array_attribute(lowering, *layout, mir::ArrayAttributeKind::Length);
    auto filled = each_index(lowering, left, ascending, length, [&](ScalarValue index, ScalarValue) {
      push_checked_copy(lowering, values[*others], array_element(lowering, target, index));
      return LoweringResult<util::Unit>{util::Unit{}};
    });
    if (!filled) return util::Err{std::move(filled).error()};
  }
  ScalarValue position = word(0);
  for (std::size_t k = 0; k < values.size(); ++k) {
    const Association& association = associations[k];
    if (others && k == *others) continue;
    if (association.choices.empty() && !slices[k]) {
      push_checked_copy(lowering, values[k],
                        array_element(lowering, target, offset_index(lowering, *layout, position)));
      position = add_scalars(lowering, position, word(1));
      continue;
    }
    if (association.choices.empty()) {
      position = copy_positional_slice(lowering, values[k], target, position);
      continue;
    }
    for (EntityRef choice : association.choices) {
      if (EntityRef one = choice_index(lowering, choice); one.is_set()) {
        if (slices[k])
          return util::Err{
              lowering.error_at(choice, "an index choice with an array of the aggregate's type")};
        auto index = values::lower_scalar(lowering, one);
        if (!index) return util::Err{std::move(index).error()};
        push_checked_copy(lowering, values[k], array_element(lowering, target, *index));
        continue;
      }
      EntityRef range = choice_range(lowering, choice);
      if (!range.is_set()) return util::Err{lowering.not_supported(choice, "aggregate choices of this kind")};
      auto bounds = discrete_range(lowering, range);
      if (!bounds) return util::Err{std::move(bounds).error()};
      if (slices[k]) {
        if (auto copied = copy_slice_value(lowering, association.expression, values[k], target, *bounds);
            !copied)
          return util::Err{std::move(copied).error()};
        continue;
      }
      auto copied =
          each_index(lowering, bounds->left, bounds->ascending,
                     range_count(lowering, bounds->left, bounds->right, bounds->ascending),
                     [&](ScalarValue index, ScalarValue) {
                       push_checked_copy(lowering, values[k], array_element(lowering, target, index));
                       return LoweringResult<util::Unit>{util::Unit{}};
                     });
      if (!copied) return util::Err{std::move(copied).error()};
    }
  }
  return target;
}

LoweringResult<mir::CompositeSource> array_aggregate(FunctionLowering& lowering, EntityRef aggregate,
                                                     EntityRef type, std::optional<ScalarValue> context) {
  auto associations = associations_of(lowering, aggregate);
  if (!associations) return util::Err{std::move(associations).error()};
  auto shape = layouts::resolve_shape(lowering.context.store, type);
  if (!shape.ok()) return util::Err{lowering.error_at(aggregate, std::move(shape).error().message)};
  const auto& array = std::get<layouts::shape::Array>(*shape);
  if (!context) {
    auto own = subtype_layout(lowering, type, aggregate, false);
    if (!own) return util::Err{std::move(own).error()};
    if (own->nested_open && array.dimensions == 1)
      return open_element_aggregate(lowering, aggregate, type, array.element, *associations);
  }
  if (array.dimensions != 1)
    return nested_aggregate(lowering, aggregate, type, array.dimensions, context, array.constraints.empty());
  EntityRef element_type = vhdl_analyzer::element_subtype_of(lowering.context.store.context(), type);
  auto scalar = scalar_storage(lowering, environment::substitute(element_type), aggregate);
  if (!scalar) return util::Err{std::move(scalar).error()};
  // Associations whose value is an array of the aggregate's type give a slice of it rather than an element.
  EntityRef base = layouts::base_type_of(lowering.context.store, type);
  std::vector<bool> slices;
  for (const Association& association : *associations) {
    EntityRef value_type = expression_type(lowering, association.expression);
    slices.push_back(value_type.is_set() && is_composite_type(lowering, value_type) &&
                     layouts::base_type_of(lowering.context.store, value_type) == base);
  }
  // Positional slices are evaluated first: their lengths place the elements after them.
  std::vector<std::optional<mir::CompositeSource>> slice_values(associations->size());
  ScalarValue positions = word(0);
  bool positional_slices = false;
  for (std::size_t i = 0; i < associations->size(); ++i) {
    if (!(*associations)[i].choices.empty()) continue;
    if (!slices[i]) {
      positions = add_scalars(lowering, positions, word(1));
      continue;
    }
    auto value = lower_composite(lowering, (*associations)[i].expression);
    if (!value) return value;
    slice_values[i] = *value;
    positions = add_scalars(lowering, positions,
                            array_attribute(lowering, value->layout, mir::ArrayAttributeKind::Length));
    positional_slices = true;
  }
  auto layout = positional_slices ? slice_aggregate_layout(lowering, aggregate, type, positions, context)
                                  : array_aggregate_layout(lowering, aggregate, type, *associations, context,
                                                           context && array.constraints.empty() &&
                                                               assigned_to_open_object(lowering, aggregate));
  if (!layout) return util::Err{std::move(layout).error()};
  mir::CompositeSource target{
      ScalarValue::local(reserve_storage(lowering, layout_size(lowering, *layout), false)), *layout};
  // `(others => f)` with a function call evaluates the call once per element.
  if (associations->size() == 1 && (*associations)[0].choices.size() == 1 &&
      is_others(lowering, (*associations)[0].choices[0]) &&
      calls_function(lowering, (*associations)[0].expression)) {
    if (auto filled = fill_each(lowering, (*associations)[0].expression, target, *scalar); !filled)
      return util::Err{std::move(filled).error()};
    return target;
  }
  // `others` first: the other choices overwrite their elements.
  for (const Association& association : *associations)
    if (association.choices.size() == 1 && is_others(lowering, association.choices[0])) {
      ScalarValue left = array_attribute(lowering, *layout, mir::ArrayAttributeKind::Left);
      ScalarValue right = array_attribute(lowering, *layout, mir::ArrayAttributeKind::Right);
      if (auto filled = fill_range(lowering, association.expression, target, left, right, *scalar); !filled)
        return util::Err{std::move(filled).error()};
    }
  ScalarValue ascending = array_attribute(lowering, *layout, mir::ArrayAttributeKind::Ascending);
  ScalarValue position = word(0);
  bool positional = false;
  for (std::size_t i = 0; i < associations->size(); ++i) {
    const Association& association = (*associations)[i];
    if (association.choices.empty()) {
      positional = true;
      if (!slice_values[i]) {
        ScalarValue index = offset_index(lowering, *layout, position);
        if (auto stored = store_element(lowering, association.expression,
                                        array_element(lowering, target, index), *scalar);
            !stored)
          return util::Err{std::move(stored).error()};
        position = add_scalars(lowering, position, word(1));
        continue;
      }
      position = copy_positional_slice(lowering, *slice_values[i], target, position);
      continue;
    }
    for (EntityRef choice : association.choices) {
      const vhdl_ast::Node* node = lowering.context.store.vhdl_node(choice);
      if (node == nullptr || node->kind() == NodeKind::OthersChoice) continue;
      if (EntityRef one = choice_index(lowering, choice); one.is_set()) {
        auto index = values::lower_scalar(lowering, one);
        if (!index) return util::Err{std::move(index).error()};
        if (auto stored = store_element(lowering, association.expression,
                                        array_element(lowering, target, *index), *scalar);
            !stored)
          return util::Err{std::move(stored).error()};
      } else if (EntityRef range = choice_range(lowering, choice); range.is_set()) {
        auto bounds = discrete_range(lowering, range);
        if (!bounds) return util::Err{std::move(bounds).error()};
        if (slices[i]) {
          if (auto copied = copy_range_slice(lowering, association.expression, target, *bounds); !copied)
            return util::Err{std::move(copied).error()};
          continue;
        }
        // The elements are filled in the aggregate's direction, whatever the choice's, also when either is
        // known only at run time: the choice's low and high bound, ordered in the aggregate's direction.
        RangeOperands low_high = ordered_range(lowering, bounds->left, bounds->right, bounds->ascending);
        RangeOperands in_order = ordered_range(lowering, low_high.left, low_high.right, ascending);
        if (auto filled =
                fill_range(lowering, association.expression, target, in_order.left, in_order.right, *scalar);
            !filled)
          return util::Err{std::move(filled).error()};
      } else {
        return util::Err{lowering.not_supported(choice, "aggregate choices of this kind")};
      }
    }
  }
  // A positional aggregate in a constrained context has exactly as many elements as the context.
  if (positional && !has_others_choice(lowering, aggregate)) check_count(lowering, *layout, position);
  return target;
}

// The position of the record element that a named choice names.
LoweringResult<std::uint32_t> named_field(FunctionLowering& lowering, EntityRef choice,
                                          const std::vector<EntityRef>& elements) {
  environment::NodeStore& store = lowering.context.store;
  const vhdl_ast::Node* node = store.vhdl_node(choice);
  const auto* expression = node != nullptr ? node->get_if<vhdl_ast::ExpressionChoice>() : nullptr;
  const vhdl_ast::Node* name =
      expression != nullptr ? store.vhdl_node(EntityRef{choice.unit, expression->expression}) : nullptr;
  const auto* simple = name != nullptr ? name->get_if<vhdl_ast::SimpleName>() : nullptr;
  if (simple == nullptr)
    return util::Err{lowering.not_supported(choice, "record aggregate choices of this kind")};
  for (std::uint32_t i = 0; i < elements.size(); ++i) {
    const vhdl_ast::Node* element = store.vhdl_node(elements[i]);
    std::optional<vhdl_ast::Designator> declared =
        element != nullptr ? element->declared_name() : std::nullopt;
    if (declared && vhdl_analyzer::names_element(simple->identifier, *declared)) return i;
  }
  return util::Err{lowering.error_at(choice, "a record aggregate names no element of its type")};
}

// The expression that a record aggregate gives each element, in element order (none for an element it
// leaves out).
LoweringResult<std::vector<EntityRef>> field_expressions(FunctionLowering& lowering,
                                                         const std::vector<Association>& associations,
                                                         const std::vector<EntityRef>& elements) {
  std::vector<EntityRef> out(elements.size());
  std::uint32_t position = 0;
  for (const Association& association : associations) {
    if (association.choices.empty()) {
      if (position < out.size()) out[position++] = association.expression;
      continue;
    }
    for (EntityRef choice : association.choices) {
      if (is_others(lowering, choice)) {
        for (EntityRef& expression : out)
          if (!expression.is_set()) expression = association.expression;
        continue;
      }
      auto index = named_field(lowering, choice, elements);
      if (!index) return util::Err{std::move(index).error()};
      out[*index] = association.expression;
    }
  }
  return out;
}

// A record aggregate built into new storage, or written into `into` (whose layout is `context`).
LoweringResult<mir::CompositeSource> record_aggregate(
    FunctionLowering& lowering, EntityRef aggregate, EntityRef type, std::optional<ScalarValue> context,
    std::optional<mir::CompositeSource> into = std::nullopt) {
  auto associations = associations_of(lowering, aggregate);
  if (!associations) return util::Err{std::move(associations).error()};
  std::optional<SubtypeLayout> own;
  if (!context) {
    auto built = subtype_layout(lowering, type, aggregate, false);
    if (!built) return util::Err{std::move(built).error()};
    own = *built;
  }
  std::vector<EntityRef> elements;
  for (EntityRef element : vhdl_analyzer::elements_of_record(lowering.context.store.context(), type))
    elements.push_back(element);
  auto element_subtype = [&](std::uint32_t index) {
    EntityRef subtype =
        vhdl_analyzer::record_element_subtype(lowering.context.store.context(), type, elements[index]);
    return environment::substitute(subtype.is_set() ? subtype
                                                    : values::object_subtype(lowering, elements[index]));
  };
  // Fields that leave index ranges open, without a constrained context, take them from their values,
  // evaluated first.
  std::vector<std::optional<mir::CompositeSource>> open_values(elements.size());
  if (own && own->open) {
    auto shape = layouts::resolve_shape(lowering.context.store, type);
    if (!shape.ok()) return util::Err{lowering.error_at(aggregate, std::move(shape).error().message)};
    const auto& fields = std::get<layouts::shape::Record>(*shape).elements;
    auto expressions = field_expressions(lowering, *associations, elements);
    if (!expressions) return util::Err{std::move(expressions).error()};
    mir::ins::CreateRecordLayout create;
    for (std::uint32_t i = 0; i < elements.size() && i < fields.size(); ++i) {
      auto field_layout = subtype_layout(lowering, fields[i], aggregate, false);
      if (!field_layout) return util::Err{std::move(field_layout).error()};
      ScalarValue made = field_layout->layout;
      if (field_layout->open) {
        if (!(*expressions)[i].is_set())
          return util::Err{lowering.error_at(aggregate, "a record aggregate leaves an element out")};
        auto value = lower_composite(lowering, (*expressions)[i]);
        if (!value) return value;
        open_values[i] = *value;
        auto fitted = layout_of_value(lowering, fields[i], value->layout, aggregate, false);
        if (!fitted) return util::Err{std::move(fitted).error()};
        made = *fitted;
      }
      auto alignment = layouts::alignment_log2(lowering.context.store, fields[i]);
      if (!alignment.ok())
        return util::Err{lowering.error_at(aggregate, std::move(alignment).error().message)};
      create.fields.push_back(mir::RecordFieldInfo{layout_size(lowering, made), *alignment, made});
    }
    create.storage = mir::Storage::temp_stack(false);
    create.result = lowering.new_local();
    context = ScalarValue::local(create.result);
    lowering.push(std::move(create));
  }
  ScalarValue layout = context ? *context : own->layout;
  mir::CompositeSource target =
      into ? *into
           : mir::CompositeSource{
                 ScalarValue::local(reserve_storage(lowering, layout_size(lowering, layout), false)), layout};
  std::vector<bool> given(elements.size(), false);
  auto field = [&](std::uint32_t index) {
    ScalarValue number = word(index);
    if (static_layout(lowering.context, layout)) {
      ml::RecordField entry = static_field(lowering.context, layout, index);
      if (entry.offset == 0) return mir::CompositeSource{target.base, word(entry.layout)};
      mir::LocalIndex address = lowering.new_local();
      lowering.push(mir::ins::OffsetPointer{target.base, word(entry.offset), address});
      return mir::CompositeSource{ScalarValue::local(address), word(entry.layout)};
    }
    mir::CompositeTarget result{lowering.new_local(), lowering.new_local()};
    lowering.push(mir::ins::IndexLookup{target, number, lowering.site(), result});
    return mir::CompositeSource{ScalarValue::local(result.base), ScalarValue::local(result.layout)};
  };
  auto store_field = [&](std::uint32_t index, EntityRef expression) -> LoweringResult<util::Unit> {
    given[index] = true;
    if (open_values[index]) {
      push_checked_copy(lowering, *open_values[index], field(index));
      return util::Unit{};
    }
    auto scalar = scalar_storage(lowering, element_subtype(index), aggregate);
    if (!scalar) return util::Err{std::move(scalar).error()};
    return store_element(lowering, expression, field(index), *scalar);
  };
  std::uint32_t position = 0;
  for (const Association& association : *associations) {
    if (association.choices.empty()) {
      if (position >= elements.size())
        return util::Err{lowering.error_at(aggregate, "a record aggregate has too many elements")};
      if (auto stored = store_field(position++, association.expression); !stored)
        return util::Err{std::move(stored).error()};
      continue;
    }
    for (EntityRef choice : association.choices) {
      if (is_others(lowering, choice)) {
        for (std::uint32_t i = 0; i < elements.size(); ++i)
          if (!given[i])
            if (auto stored = store_field(i, association.expression); !stored)
              return util::Err{std::move(stored).error()};
        continue;
      }
      auto index = named_field(lowering, choice, elements);
      if (!index) return util::Err{std::move(index).error()};
      if (auto stored = store_field(*index, association.expression); !stored)
        return util::Err{std::move(stored).error()};
    }
  }
  return target;
}

}  // namespace

bool is_positional_aggregate(FunctionLowering& lowering, EntityRef expression) {
  const vhdl_ast::Node* node = lowering.context.store.vhdl_node(expression);
  if (node == nullptr || node->kind() != NodeKind::Aggregate) return false;
  for (vhdl_ast::NodeId id : node->get<vhdl_ast::Aggregate>().associations) {
    const vhdl_ast::Node* element = lowering.context.store.vhdl_node(EntityRef{expression.unit, id});
    if (element != nullptr && element->kind() == NodeKind::ElementAssociation &&
        !element->get<vhdl_ast::ElementAssociation>().choices.empty())
      return false;
  }
  return true;
}

bool has_others_choice(FunctionLowering& lowering, EntityRef expression) {
  const vhdl_ast::Node* node = lowering.context.store.vhdl_node(expression);
  if (node == nullptr || node->kind() != NodeKind::Aggregate) return false;
  for (vhdl_ast::NodeId id : node->get<vhdl_ast::Aggregate>().associations) {
    const vhdl_ast::Node* element = lowering.context.store.vhdl_node(EntityRef{expression.unit, id});
    if (const auto* named = element != nullptr ? element->get_if<vhdl_ast::ElementAssociation>() : nullptr)
      for (vhdl_ast::NodeId choice : named->choices)
        if (is_others(lowering, EntityRef{expression.unit, choice})) return true;
  }
  return false;
}

namespace {

// The elements of a static array layout of `levels` levels of arrays below its own, stored back to back,
// as one run: a one-dimensional layout over its innermost element layout. None for a run-time layout, a
// level with a null range or with gaps between its elements.
std::optional<std::uint64_t> flat_layout(LoweringContext& context, ScalarValue layout, std::uint64_t levels) {
  std::uint64_t count = 1;
  std::uint64_t element = 0;
  std::uint64_t element_size = 0;
  for (std::uint64_t level = 0; level <= levels; ++level) {
    std::optional<ml::LayoutHeader> header = static_layout(context, layout);
    const auto* array = header ? std::get_if<ml::ArrayLayout>(&*header) : nullptr;
    if (array == nullptr) return std::nullopt;
    std::uint64_t length = ml::array_length(*array);
    std::uint64_t stride = array->stride < 0 ? -static_cast<std::uint64_t>(array->stride)
                                             : static_cast<std::uint64_t>(array->stride);
    if (length == 0 || stride * length != array->size_direction >> 1) return std::nullopt;
    if (__builtin_mul_overflow(count, length, &count) || count > 0xFFFFFFFF) return std::nullopt;
    element = array->inner_layout;
    element_size = stride;
    layout = word(element);
  }
  auto placed = place_array_layout(context, element, 0, static_cast<std::int64_t>(count) - 1, true);
  if (!placed) return std::nullopt;
  std::optional<ml::LayoutHeader> header = static_layout(context, word(*placed));
  const auto* array = header ? std::get_if<ml::ArrayLayout>(&*header) : nullptr;
  if (array == nullptr || static_cast<std::uint64_t>(array->stride) != element_size) return std::nullopt;
  return *placed;
}

}  // namespace

LoweringResult<std::optional<OthersFill>> others_fill(FunctionLowering& lowering, EntityRef expression,
                                                      ScalarValue layout) {
  using Found = std::optional<OthersFill>;
  EntityRef aggregate = unparenthesized(lowering, expression);
  const vhdl_ast::Node* node = lowering.context.store.vhdl_node(aggregate);
  // T'(others => x) with T's layout the place's own fills the place as the bare aggregate would.
  if (const auto* qualified = node != nullptr ? node->get_if<vhdl_ast::QualifiedExpression>() : nullptr) {
    EntityRef mark{aggregate.unit, qualified->type_mark};
    const vhdl_ast::Node* mark_node = lowering.context.store.vhdl_node(mark);
    if (mark_node == nullptr || mark_node->kind() == NodeKind::AttributeName) return Found{};
    auto subtype = layouts::denoted_subtype(lowering.context.store, mark);
    if (!subtype.ok()) return util::Err{lowering.error_at(aggregate, std::move(subtype).error().message)};
    auto address = static_subtype_address(lowering, *subtype, aggregate);
    if (!address) return util::Err{std::move(address).error()};
    if (!*address || !equal_layouts(lowering.context, word(**address), layout)) return Found{};
    aggregate = unparenthesized(lowering, EntityRef{aggregate.unit, qualified->operand});
    node = lowering.context.store.vhdl_node(aggregate);
  }
  if (node == nullptr || node->kind() != NodeKind::Aggregate) return Found{};
  EntityRef type = expression_type(lowering, aggregate);
  if (!type.is_set()) return Found{};
  auto shape = layouts::resolve_shape(lowering.context.store, type);
  const auto* array = shape.ok() ? std::get_if<layouts::shape::Array>(&*shape) : nullptr;
  if (array == nullptr) return Found{};
  // The levels of arrays below the first: the other dimensions, then those of array elements.
  std::uint64_t levels = array->dimensions - 1;
  vhdl_analyzer::Context& analysis = lowering.context.store.context();
  EntityRef element_type = environment::substitute(vhdl_analyzer::element_subtype_of(analysis, type));
  for (int depth = 0; depth < 16 && is_composite_type(lowering, element_type); ++depth) {
    auto element_shape = layouts::resolve_shape(lowering.context.store, element_type);
    const auto* inner = element_shape.ok() ? std::get_if<layouts::shape::Array>(&*element_shape) : nullptr;
    if (inner == nullptr) return Found{};
    levels += inner->dimensions;
    element_type = environment::substitute(vhdl_analyzer::element_subtype_of(analysis, element_type));
  }
  std::optional<std::uint64_t> flat;
  if (levels > 0) {
    flat = flat_layout(lowering.context, layout, levels);
    if (!flat) return Found{};
  }
  EntityRef value = aggregate;
  for (std::uint64_t level = 0; level <= levels; ++level) {
    auto associations = associations_of(lowering, value);
    if (!associations) return util::Err{std::move(associations).error()};
    if (associations->size() != 1 || (*associations)[0].choices.size() != 1 ||
        !is_others(lowering, (*associations)[0].choices[0]))
      return Found{};
    value = unparenthesized(lowering, (*associations)[0].expression);
    const vhdl_ast::Node* inner = lowering.context.store.vhdl_node(value);
    if (level < levels && (inner == nullptr || inner->kind() != NodeKind::Aggregate)) return Found{};
  }
  if (calls_function(lowering, value)) return Found{};
  auto scalar = scalar_storage(lowering, element_type, aggregate);
  if (!scalar) return util::Err{std::move(scalar).error()};
  if (!*scalar) return Found{};
  // A null array has no element to check the value against.
  std::optional<ml::LayoutHeader> known = static_layout(lowering.context, layout);
  const auto* header = known ? std::get_if<ml::ArrayLayout>(&*known) : nullptr;
  if (header != nullptr && ml::array_length(*header) == 0) return Found{};
  return Found{OthersFill{aggregate, value, **scalar, flat}};
}

LoweringResult<util::Unit> fill_others(FunctionLowering& lowering, const OthersFill& fill,
                                       mir::CompositeSource place) {
  FunctionLowering::LocationScope location(lowering, fill.aggregate);
  if (fill.flat) place.layout = word(*fill.flat);
  ScalarValue left = array_attribute(lowering, place.layout, mir::ArrayAttributeKind::Left);
  ScalarValue right = array_attribute(lowering, place.layout, mir::ArrayAttributeKind::Right);
  return fill_range(lowering, fill.value, place, left, right, fill.access);
}

LoweringResult<mir::CompositeSource> lower_aggregate(FunctionLowering& lowering, EntityRef aggregate,
                                                     std::optional<ScalarValue> context) {
  EntityRef type = expression_type(lowering, aggregate);
  if (!type.is_set()) return util::Err{lowering.error_at(aggregate, "an aggregate has no type")};
  auto shape = layouts::resolve_shape(lowering.context.store, type);
  if (!shape.ok()) return util::Err{lowering.error_at(aggregate, std::move(shape).error().message)};
  if (std::holds_alternative<layouts::shape::Record>(*shape))
    return record_aggregate(lowering, aggregate, type, context);
  if (std::holds_alternative<layouts::shape::Array>(*shape))
    return array_aggregate(lowering, aggregate, type, context);
  return util::Err{
      lowering.error_at(aggregate, "an aggregate of a type that is neither an array nor a record")};
}

namespace {

// The process statement or subprogram body whose declarative part holds the declaration: every function
// that sees an object declared there is declared inside it. Unset for a declaration outside both.
EntityRef declaring_region(environment::NodeStore& store, EntityRef declaration) {
  const vhdl_ast::DesignUnit* unit = store.unit(declaration.unit);
  if (unit == nullptr) return {};
  vhdl_ast::NodeId climb = declaration.node;
  for (std::size_t step = 0; step <= unit->size() && climb.is_some() && climb.index() < unit->size();
       ++step) {
    climb = unit->parent(climb);
    if (!climb.is_some()) return {};
    EntityRef at{declaration.unit, climb};
    const vhdl_ast::Node* node = store.vhdl_node(at);
    if (node != nullptr &&
        (node->kind() == NodeKind::ProcessStatement || node->kind() == NodeKind::SubprogramBody))
      return at;
  }
  return {};
}

}  // namespace

LoweringResult<bool> assign_record_aggregate(FunctionLowering& lowering, EntityRef target,
                                             EntityRef expression, mir::CompositeSource place) {
  environment::NodeStore& store = lowering.context.store;
  EntityRef aggregate = unparenthesized(lowering, expression);
  const vhdl_ast::Node* node = store.vhdl_node(aggregate);
  if (node == nullptr || node->kind() != NodeKind::Aggregate ||
      !static_layout(lowering.context, place.layout))
    return false;
  EntityRef type = expression_type(lowering, aggregate);
  if (!type.is_set()) return false;
  auto shape = layouts::resolve_shape(store, type);
  if (!shape.ok() || !std::holds_alternative<layouts::shape::Record>(*shape)) return false;
  const vhdl_ast::Node* name = store.vhdl_node(target);
  if (name == nullptr || name->kind() != NodeKind::SimpleName) return false;
  EntityRef declaration = environment::try_name_target(store, target);
  const vhdl_ast::Node* declared = declaration.is_set() ? store.vhdl_node(declaration) : nullptr;
  const auto* variable = declared != nullptr ? declared->get_if<vhdl_ast::VariableDeclaration>() : nullptr;
  if (variable == nullptr || variable->shared) return false;
  EntityRef region = declaring_region(store, declaration);
  if (!region.is_set() || expressions::may_read_object(store, aggregate, declaration, region)) return false;
  FunctionLowering::LocationScope location(lowering, aggregate);
  auto written = record_aggregate(lowering, aggregate, type, place.layout, place);
  if (!written) return util::Err{std::move(written).error()};
  return true;
}

namespace {

// The index `k` positions from the left bound of the layout, for a `k` known only at run time too.
ScalarValue offset_index(FunctionLowering& lowering, ScalarValue layout, ScalarValue k) {
  if (k.is_immediate()) return position_index(lowering, layout, k.immediate_word());
  ScalarValue left = array_attribute(lowering, layout, mir::ArrayAttributeKind::Left);
  ScalarValue ascending = array_attribute(lowering, layout, mir::ArrayAttributeKind::Ascending);
  ScalarValue twice =
      expressions::push_binary(lowering, mir::Predefined2sTo1s::IntegerPlus, ascending, ascending);
  ScalarValue sign = expressions::push_binary(lowering, mir::Predefined2sTo1s::IntegerMinus, twice, word(1));
  ScalarValue step = expressions::push_binary(lowering, mir::Predefined2sTo1s::IntegerMul, sign, k);
  return expressions::push_binary(lowering, mir::Predefined2sTo1s::IntegerPlus, left, step);
}

ScalarValue add(FunctionLowering& lowering, ScalarValue a, ScalarValue b) {
  if (a.is_immediate() && b.is_immediate()) return word(a.immediate_word() + b.immediate_word());
  return expressions::push_binary(lowering, mir::Predefined2sTo1s::IntegerPlus, a, b);
}

// A length mismatch error unless the two lengths are equal.
void check_length(FunctionLowering& lowering, ScalarValue length, ScalarValue expected) {
  if (length.is_immediate() && expected.is_immediate() &&
      length.immediate_word() == expected.immediate_word())
    return;
  mir::InstructionId skip = lowering.push(mir::ins::Invalid{});
  lowering.push(mir::ins::ExecutionError{lowering.site(), mir::ExecutionErrorKind::LengthMismatch});
  lowering.builder.replace(skip, mir::ins::BranchOn2s{mir::Predefined2sTo1s::IntegerEquality, false, length,
                                                      expected, lowering.new_local(), lowering.next_id()});
}

LoweringResult<std::optional<mir::AccessType>> leaf_storage(FunctionLowering& lowering, EntityRef subtype,
                                                            EntityRef at) {
  return scalar_storage(lowering, environment::substitute(subtype), at);
}

// A record target: each association names a field by its position or by its name, each field once.
LoweringResult<std::vector<TargetLeaf>> record_target_leaves(FunctionLowering& lowering, EntityRef target,
                                                             EntityRef type,
                                                             const std::vector<Association>& associations,
                                                             mir::CompositeSource value,
                                                             const std::vector<EntityRef>& fields) {
  std::vector<EntityRef> elements;
  for (EntityRef element : vhdl_analyzer::elements_of_record(lowering.context.store.context(), type))
    elements.push_back(element);
  std::vector<bool> given(fields.size(), false);
  std::vector<TargetLeaf> leaves;
  bool named = false;
  for (const Association& association : associations) {
    std::uint32_t index = static_cast<std::uint32_t>(leaves.size());
    if (association.choices.empty()) {
      if (named)
        return util::Err{lowering.error_at(target, "aggregate target mixes positional and named choices")};
    } else {
      named = true;
      if (association.choices.size() != 1 || is_others(lowering, association.choices[0]))
        return util::Err{
            lowering.not_supported(target, "record aggregate targets with choices of this kind")};
      auto field = named_field(lowering, association.choices[0], elements);
      if (!field) return util::Err{std::move(field).error()};
      index = *field;
    }
    if (index >= fields.size() || given[index])
      return util::Err{lowering.error_at(target, "an aggregate target has not one element per field")};
    given[index] = true;
    auto storage = leaf_storage(lowering, fields[index], target);
    if (!storage) return util::Err{std::move(storage).error()};
    mir::CompositeTarget field{lowering.new_local(), lowering.new_local()};
    lowering.push(mir::ins::IndexLookup{value, word(index), lowering.site(), field});
    leaves.push_back(TargetLeaf{
        association.expression,
        mir::CompositeSource{ScalarValue::local(field.base), ScalarValue::local(field.layout)}, *storage});
  }
  if (leaves.size() != fields.size())
    return util::Err{lowering.error_at(target, "an aggregate target has not one element per field")};
  return leaves;
}

// One choice of a named array target: the indexes it covers and whether it names a slice.
struct TargetChoice {
  std::int64_t low = 0;
  std::int64_t high = 0;
  bool slice = false;
  EntityRef expression;
};

// An array target with named associations: each names one element by a static index, or a slice by a
// static range; together they cover a range, which runs in the direction of the range choices when they
// agree on one, else in that of the index subtype.
LoweringResult<std::vector<TargetLeaf>> named_array_target_leaves(
    FunctionLowering& lowering, EntityRef target, EntityRef type,
    const std::vector<Association>& associations, mir::CompositeSource value,
    std::optional<mir::AccessType> storage) {
  environment::NodeStore& store = lowering.context.store;
  EntityRef base = layouts::base_type_of(store, type);
  std::vector<TargetChoice> choices;
  std::optional<bool> range_ascending;
  bool directions_agree = true;
  std::size_t choice_count = 0;
  for (const Association& association : associations) choice_count += association.choices.size();
  for (const Association& association : associations) {
    if (association.choices.empty())
      return util::Err{lowering.error_at(target, "aggregate target mixes positional and named choices")};
    for (EntityRef choice : association.choices) {
      if (is_others(lowering, choice))
        return util::Err{lowering.error_at(choice, "others choice in an aggregate target")};
      if (choice_range(lowering, choice).is_set()) {
        EntityRef own = expression_type(lowering, association.expression);
        if (!is_composite_type(lowering, own) || layouts::base_type_of(store, own) != base)
          return util::Err{lowering.error_at(
              choice, "range choice of an aggregate target with an element of the element type")};
        std::optional<vhdl_analyzer::RangeBounds> bounds = static_range_choice(lowering, choice);
        if (!bounds)
          return util::Err{
              lowering.error_at(choice, "aggregate target range choice that is not locally static")};
        auto low = static_cast<std::int64_t>(values::scalar_word(bounds->low()));
        auto high = static_cast<std::int64_t>(values::scalar_word(bounds->high()));
        if (high < low) {
          if (choice_count > 1)
            return util::Err{
                lowering.error_at(choice, "null range choice of an aggregate target next to other choices")};
          check_length(lowering, array_attribute(lowering, value.layout, mir::ArrayAttributeKind::Length),
                       word(0));
          return std::vector<TargetLeaf>{};
        }
        if (range_ascending && *range_ascending != bounds->ascending()) directions_agree = false;
        range_ascending = bounds->ascending();
        choices.push_back(TargetChoice{low, high, true, association.expression});
        continue;
      }
      std::optional<std::pair<std::int64_t, std::int64_t>> bounds =
          choice_index(lowering, choice).is_set() ? static_choice(lowering, choice) : std::nullopt;
      if (!bounds)
        return util::Err{lowering.not_supported(target, "aggregate targets with choices of this kind")};
      choices.push_back(TargetChoice{bounds->first, bounds->first, false, association.expression});
    }
  }
  std::sort(choices.begin(), choices.end(), [](const auto& a, const auto& b) { return a.low < b.low; });
  for (std::size_t k = 1; k < choices.size(); ++k)
    if (choices[k].low != choices[k - 1].high + 1)
      return util::Err{lowering.not_supported(target, "aggregate targets whose choices leave gaps")};
  auto count = static_cast<std::uint64_t>(choices.back().high - choices.front().low + 1);
  bool ascending = false;
  if (range_ascending && directions_agree) {
    ascending = *range_ascending;
  } else {
    auto ranged = literal_layout(lowering, type, count, target);
    if (!ranged) return util::Err{std::move(ranged).error()};
    ascending = std::get<ml::ArrayLayout>(*static_layout(lowering.context, *ranged)).ascending();
  }
  check_length(lowering, array_attribute(lowering, value.layout, mir::ArrayAttributeKind::Length),
               word(count));
  if (!ascending) std::reverse(choices.begin(), choices.end());
  ScalarValue value_ascending =
      std::any_of(choices.begin(), choices.end(), [](const TargetChoice& c) { return c.slice; })
          ? array_attribute(lowering, value.layout, mir::ArrayAttributeKind::Ascending)
          : word(0);
  std::vector<TargetLeaf> leaves;
  std::uint64_t position = 0;
  for (const TargetChoice& choice : choices) {
    auto length = static_cast<std::uint64_t>(choice.high - choice.low + 1);
    ScalarValue left = offset_index(lowering, value.layout, word(position));
    if (!choice.slice) {
      leaves.push_back(TargetLeaf{choice.expression, array_element(lowering, value, left), storage});
    } else {
      ScalarValue right = offset_index(lowering, value.layout, word(position + length - 1));
      mir::CompositeTarget slice{lowering.new_local(), lowering.new_local()};
      lowering.push(mir::ins::SliceLookup{value, left, right, value_ascending,
                                          mir::Storage::temp_stack(lowering.elaboration_mode),
                                          lowering.site(), slice});
      leaves.push_back(
          TargetLeaf{choice.expression,
                     mir::CompositeSource{ScalarValue::local(slice.base), ScalarValue::local(slice.layout)},
                     std::nullopt});
    }
    position += length;
  }
  return leaves;
}

// An array target with positional associations: an element of the element type takes one element of the
// value, an element of the array's own type as many as it is long.
LoweringResult<std::vector<TargetLeaf>> array_target_leaves(FunctionLowering& lowering, EntityRef target,
                                                            EntityRef type,
                                                            const std::vector<Association>& associations,
                                                            mir::CompositeSource value,
                                                            const PartLayout& part_layout) {
  environment::NodeStore& store = lowering.context.store;
  EntityRef element = vhdl_analyzer::element_subtype_of(store.context(), type);
  if (!element.is_set())
    return util::Err{
        lowering.not_supported(target, "aggregate targets of values other than arrays and records")};
  auto storage = leaf_storage(lowering, element, target);
  if (!storage) return util::Err{std::move(storage).error()};
  bool named = std::any_of(associations.begin(), associations.end(),
                           [](const Association& a) { return !a.choices.empty(); });
  if (named) return named_array_target_leaves(lowering, target, type, associations, value, *storage);
  // The length each association takes: none for one element.
  EntityRef base = layouts::base_type_of(store, type);
  std::vector<std::optional<ScalarValue>> lengths;
  ScalarValue total = word(0);
  for (const Association& association : associations) {
    EntityRef own = expression_type(lowering, association.expression);
    if (!is_composite_type(lowering, own) || layouts::base_type_of(store, own) != base) {
      lengths.emplace_back();
      total = add(lowering, total, word(1));
      continue;
    }
    auto layout = part_layout(association.expression);
    if (!layout) return util::Err{std::move(layout).error()};
    ScalarValue length = array_attribute(lowering, *layout, mir::ArrayAttributeKind::Length);
    lengths.emplace_back(length);
    total = add(lowering, total, length);
  }
  check_length(lowering, array_attribute(lowering, value.layout, mir::ArrayAttributeKind::Length), total);
  ScalarValue ascending = array_attribute(lowering, value.layout, mir::ArrayAttributeKind::Ascending);
  std::vector<TargetLeaf> leaves;
  ScalarValue position = word(0);
  for (std::size_t k = 0; k < associations.size(); ++k) {
    EntityRef name = associations[k].expression;
    ScalarValue left = offset_index(lowering, value.layout, position);
    if (!lengths[k]) {
      leaves.push_back(TargetLeaf{name, array_element(lowering, value, left), *storage});
      position = add(lowering, position, word(1));
      continue;
    }
    ScalarValue next = add(lowering, position, *lengths[k]);
    // The slice's right bound is the index one before the next position.
    ScalarValue right = offset_index(
        lowering, value.layout,
        next.is_immediate() && next.immediate_word() > 0
            ? word(next.immediate_word() - 1)
            : expressions::push_binary(lowering, mir::Predefined2sTo1s::IntegerMinus, next, word(1)));
    mir::CompositeTarget slice{lowering.new_local(), lowering.new_local()};
    lowering.push(mir::ins::SliceLookup{value, left, right, ascending,
                                        mir::Storage::temp_stack(lowering.elaboration_mode), lowering.site(),
                                        slice});
    leaves.push_back(TargetLeaf{
        name, mir::CompositeSource{ScalarValue::local(slice.base), ScalarValue::local(slice.layout)},
        std::nullopt});
    position = next;
  }
  return leaves;
}

}  // namespace

LoweringResult<std::vector<TargetLeaf>> aggregate_target_leaves(FunctionLowering& lowering, EntityRef target,
                                                                EntityRef expression,
                                                                const PartLayout& part_layout) {
  auto associations = associations_of(lowering, target);
  if (!associations) return util::Err{std::move(associations).error()};
  if (associations->empty())
    return util::Err{lowering.error_at(target, "aggregate target has no element association")};
  // A value whose type only the context gives takes the type the target has.
  EntityRef type = expression_type(lowering, expression);
  if (!type.is_set()) type = expression_type(lowering, target);
  if (!type.is_set()) return util::Err{lowering.error_at(target, "an aggregate target has no type")};
  auto shape = layouts::resolve_shape(lowering.context.store, type);
  if (!shape) return util::Err{lowering.error_at(target, std::move(shape).error().message)};
  // The value is read in full before any element of the target changes.
  auto value = lower_composite(lowering, expression);
  if (!value) return util::Err{std::move(value).error()};
  mir::CompositeSource copy{
      ScalarValue::local(reserve_storage(lowering, layout_size(lowering, value->layout), false)),
      value->layout};
  lowering.push(mir::ins::Copy{*value, copy});
  if (const auto* record = std::get_if<layouts::shape::Record>(&*shape))
    return record_target_leaves(lowering, target, type, *associations, copy, record->elements);
  if (const auto* array = std::get_if<layouts::shape::Array>(&*shape);
      array == nullptr || array->dimensions != 1)
    return util::Err{
        lowering.not_supported(target, "aggregate targets of values other than arrays and records")};
  return array_target_leaves(lowering, target, type, *associations, copy, part_layout);
}

LoweringResult<util::Unit> assign_part_value(FunctionLowering& lowering, EntityRef name,
                                             mir::CompositeSource value,
                                             std::optional<mir::AccessType> scalar) {
  environment::NodeStore& store = lowering.context.store;
  EntityRef object = environment::follow_aliases(store, environment::try_name_target(store, name));
  std::optional<LoweredValue> bound =
      scalar && !is_element_name(lowering, name) ? bound_value(lowering, object) : std::nullopt;
  std::optional<values::ScalarPlace> place = bound ? values::scalar_place(lowering, *bound) : std::nullopt;
  if (place) {
    mir::LocalIndex loaded = lowering.new_local();
    lowering.push(mir::ins::Load{value.base, *scalar, loaded});
    values::store_scalar(lowering, *place, ScalarValue::local(loaded));
    return util::Unit{};
  }
  auto part = lower_name_part(lowering, name);
  if (!part) return util::Err{std::move(part).error()};
  if (part->scalar != scalar.has_value())
    return util::Err{lowering.error_at(name, part->scalar
                                                 ? "composite aggregate target element is not composite"
                                                 : "scalar aggregate target element is composite")};
  if (part->scalar) {
    mir::LocalIndex loaded = lowering.new_local();
    lowering.push(mir::ins::Load{value.base, part->access, loaded});
    store_scalar(lowering, ScalarValue::local(loaded), part->place, part->access);
  } else {
    push_checked_copy(lowering, value, part->place);
  }
  return util::Unit{};
}

LoweringResult<util::Unit> assign_aggregate_target(FunctionLowering& lowering, EntityRef target,
                                                   EntityRef expression) {
  auto leaves = aggregate_target_leaves(lowering, target, expression,
                                        [&](EntityRef name) -> LoweringResult<ScalarValue> {
                                          auto part = lower_name_part(lowering, name);
                                          if (!part) return util::Err{std::move(part).error()};
                                          return part->place.layout;
                                        });
  if (!leaves) return util::Err{std::move(leaves).error()};
  for (const TargetLeaf& leaf : *leaves)
    if (auto assigned = assign_part_value(lowering, leaf.name, leaf.value, leaf.scalar); !assigned)
      return assigned;
  return util::Unit{};
}

}  // namespace lowering::composites
