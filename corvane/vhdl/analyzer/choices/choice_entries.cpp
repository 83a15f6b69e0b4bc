#include "vhdl/analyzer/choices/choice_entries.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <map>
#include <unordered_set>

#include "vhdl/analyzer/choices/check_choices.h"
#include "vhdl/analyzer/eval/scalar_ranges.h"
#include "vhdl/analyzer/static_types.h"
#include "vhdl/analyzer/staticness/levels.h"
#include "vhdl/analyzer/type_queries.h"

namespace vhdl_analyzer::choices {

namespace {

__extension__ typedef unsigned __int128 u128;

EntityRef at(EntityRef ref, NodeId node) { return node.is_some() ? EntityRef{ref.unit, node} : EntityRef{}; }

bool is_type_or_subtype(const Context& context, EntityRef entity) {
  NodeKind kind = context.kind(entity);
  return kind == NodeKind::TypeDeclaration || kind == NodeKind::SubtypeDeclaration ||
         kind == NodeKind::AnonymousType || kind == NodeKind::AnonymousSubtype;
}

bool is_name_kind(NodeKind kind) {
  return kind == NodeKind::SimpleName || kind == NodeKind::OperatorSymbol ||
         kind == NodeKind::CharacterLiteral || kind == NodeKind::SelectedName ||
         kind == NodeKind::AttributeName;
}

bool recorded_error(const Context& context, EntityRef expression) {
  bool error = false;
  context.node(expression).visit([&](const auto& payload) {
    if constexpr (requires { payload.resolution.ref; })
      error = payload.resolution.state == 1 && payload.resolution.ref.is_set() &&
              context.kind(payload.resolution.ref) == NodeKind::Error;
  });
  return error;
}

bool discrete(const ScalarValue& value) {
  return value.kind == ScalarKind::Integer || value.kind == ScalarKind::Enumeration;
}

std::optional<ChoiceEntry> interval_of(const std::optional<RangeBounds>& bounds, source::file::Span span) {
  if (!bounds || !discrete(bounds->left) || !discrete(bounds->right)) return std::nullopt;
  ChoiceEntry entry;
  entry.low = ordinal(bounds->low());
  entry.high = ordinal(bounds->high());
  entry.span = span;
  return entry;
}

// A hash of a composite value's scalars, in order, walked without recursion.
std::size_t hash_value(const StaticValue& value) {
  std::uint64_t hash = 0x9E3779B97F4A7C15ull;
  std::vector<const StaticValue*> stack{&value};
  while (!stack.empty()) {
    const StaticValue* current = stack.back();
    stack.pop_back();
    if (current->is_composite()) {
      hash = std::rotl(hash ^ (current->size() + 1), 7) * 0xF1357AEA2E62A9C5ull;
      for (std::size_t i = current->size(); i-- > 0;) stack.push_back(&current->elements()[i]);
      continue;
    }
    ScalarValue scalar = current->scalar();
    hash = std::rotl((hash ^ scalar.payload ^ (std::uint64_t{scalar.position} << 3)) * 0xF1357AEA2E62A9C5ull,
                     26);
  }
  return hash;
}

// Whether the range constraint that gives a subtype its bounds has a bound that is not locally static.
bool subtype_not_locally_static(Evaluator& evaluator, EntityRef subtype) {
  Context& context = evaluator.context();
  for (int step = 0; step < 64 && subtype.is_set(); ++step) {
    const Node& node = context.node(subtype);
    if (const auto* declaration = node.get_if<vhdl_ast::SubtypeDeclaration>()) {
      subtype = at(subtype, declaration->subtype);
      continue;
    }
    const auto* indication = node.get_if<vhdl_ast::SubtypeIndication>();
    if (indication == nullptr) return false;
    EntityRef constraint = at(subtype, indication->constraint);
    if (!constraint.is_set()) {
      subtype = unalias(context, type_mark_entity(context, at(subtype, indication->type_mark)));
      continue;
    }
    const auto* range_constraint = context.node(constraint).get_if<vhdl_ast::RangeConstraint>();
    if (range_constraint == nullptr) return false;
    EntityRef range = at(constraint, range_constraint->range);
    const auto* explicit_range = context.node(range).get_if<vhdl_ast::ExplicitRange>();
    if (explicit_range == nullptr) return false;
    return expression_level(evaluator, at(range, explicit_range->left)) < 2 ||
           expression_level(evaluator, at(range, explicit_range->right)) < 2;
  }
  return false;
}

}  // namespace

std::span<const NodeId> alternative_choices(const Node& alternative) {
  std::span<const NodeId> out;
  alternative.visit([&](const auto& payload) {
    using P = std::decay_t<decltype(payload)>;
    if constexpr (std::is_same_v<P, vhdl_ast::CaseStatementAlternative> ||
                  std::is_same_v<P, vhdl_ast::SelectedWaveformAlternative> ||
                  std::is_same_v<P, vhdl_ast::SelectedExpressionAlternative> ||
                  std::is_same_v<P, vhdl_ast::CaseGenerateAlternative>)
      out = payload.choices.items();
  });
  return out;
}

EntityRef selector_type(const Context& context, EntityRef selector) {
  EntityRef type = recorded_type(context, selector);
  if (type.is_set()) return type;
  for (int step = 0; step < 64; ++step) {
    const auto* paren = context.node(selector).get_if<vhdl_ast::ParenthesizedExpression>();
    if (paren == nullptr) break;
    selector = at(selector, paren->expression);
  }
  if (const auto* qualified = context.node(selector).get_if<vhdl_ast::QualifiedExpression>())
    return unalias(context, type_mark_entity(context, at(selector, qualified->type_mark)));
  if (!is_name_kind(context.kind(selector))) return EntityRef{};
  return object_subtype(context, unalias(context, name_target(context, selector)));
}

bool range_is_erroneous(const Context& context, EntityRef node) {
  for (int step = 0; step < 64 && node.is_set(); ++step) {
    const Node& record = context.node(node);
    if (const auto* indication = record.get_if<vhdl_ast::SubtypeIndication>()) {
      node = at(node, indication->constraint);
    } else if (const auto* constraint = record.get_if<vhdl_ast::RangeConstraint>()) {
      node = at(node, constraint->range);
    } else if (const auto* range = record.get_if<vhdl_ast::ExplicitRange>()) {
      return recorded_error(context, at(node, range->left)) ||
             recorded_error(context, at(node, range->right));
    } else {
      return recorded_error(context, node);
    }
  }
  return false;
}

ParameterRange parameter_range(Evaluator& evaluator, EntityRef expression) {
  Context& context = evaluator.context();
  for (int step = 0; step < 64; ++step) {
    const auto* paren = context.node(expression).get_if<vhdl_ast::ParenthesizedExpression>();
    if (paren == nullptr) break;
    expression = at(expression, paren->expression);
  }
  if (!is_name_kind(context.kind(expression))) return {};
  EntityRef target = name_target(context, expression);
  const auto* parameter = context.node(target).get_if<vhdl_ast::ParameterSpecification>();
  if (parameter == nullptr) return {};
  std::optional<RangeBounds> bounds = range_node_bounds(evaluator, at(target, parameter->range), 0);
  if (!bounds) return ParameterRange{ParameterRange::Kind::NotStatic, {}};
  return ParameterRange{ParameterRange::Kind::Known, *bounds};
}

std::optional<RangeBounds> selector_range(Evaluator& evaluator, EntityRef selector) {
  Context& context = evaluator.context();
  ParameterRange parameter = parameter_range(evaluator, selector);
  if (parameter.kind == ParameterRange::Kind::Known) return parameter.bounds;
  for (int step = 0; step < 64; ++step) {
    const auto* paren = context.node(selector).get_if<vhdl_ast::ParenthesizedExpression>();
    if (paren == nullptr) break;
    selector = at(selector, paren->expression);
  }
  // A slice, by a static range, of a selector whose index range is static has the slice's range.
  if (const auto* slicing = context.node(selector).get_if<vhdl_ast::Slicing>()) {
    if (!selector_range(evaluator, at(selector, slicing->prefix))) return std::nullopt;
    return range_node_bounds(evaluator, at(selector, slicing->range), 0);
  }
  // An element or a call, by locally static indexes or actuals, has the subtype of its type.
  if (const auto* apply = context.node(selector).get_if<vhdl_ast::ApplyArguments>())
    for (NodeId argument : apply->arguments)
      if (staticness::expression_level(context, at(selector, argument)) < 2) return std::nullopt;
  switch (context.kind(selector)) {
    case NodeKind::SimpleName:
    case NodeKind::SelectedName:
    case NodeKind::ApplyArguments:
    case NodeKind::FunctionCall:
    case NodeKind::IndexedName:
    case NodeKind::SliceName:
    case NodeKind::TypeConversion:
    case NodeKind::QualifiedExpression:
      break;
    default:
      return std::nullopt;
  }
  EntityRef type = selector_type(context, selector);
  if (!type.is_set()) return std::nullopt;
  if (type_class_of(context, type) == strings::TypeClass::Array)
    return array_first_dimension_range(evaluator, type, 0);
  return subtype_bounds(evaluator, type, 0);
}

std::optional<std::vector<ChoiceEntry>> choice_entries(Evaluator& evaluator, EntityRef owner,
                                                       std::span<const NodeId> choices,
                                                       EntityRef selector_type) {
  Context& context = evaluator.context();
  const vhdl_ast::DesignUnit* unit = context.unit(owner.unit);
  std::vector<ChoiceEntry> entries;
  for (NodeId id : choices) {
    EntityRef choice{owner.unit, id};
    source::file::Span span = unit != nullptr ? unit->span(id) : source::file::Span{};
    const Node& node = context.node(choice);
    if (node.kind() == NodeKind::OthersChoice) continue;
    if (const auto* expression_choice = node.get_if<vhdl_ast::ExpressionChoice>()) {
      EntityRef expression = at(choice, expression_choice->expression);
      if (recorded_error(context, expression)) return std::nullopt;
      // A name of a subtype stands for its range; an attribute name (whose slot holds its result type)
      // stands for its value.
      NodeKind expression_kind = context.kind(expression);
      EntityRef target = is_name_kind(expression_kind) && expression_kind != NodeKind::AttributeName
                             ? unalias(context, name_target(context, expression))
                             : EntityRef{};
      if (target.is_set() && is_type_or_subtype(context, target)) {
        std::optional<ChoiceEntry> entry = interval_of(subtype_bounds(evaluator, target, 0), span);
        if (!entry) return std::nullopt;
        entries.push_back(*entry);
        continue;
      }
      // A literal that resolution left without a type takes the selector's.
      bool untyped_literal = !recorded_type(context, expression).is_set() && !target.is_set() &&
                             (context.kind(expression) == NodeKind::StringLiteral ||
                              context.kind(expression) == NodeKind::BitStringLiteral ||
                              context.kind(expression) == NodeKind::Aggregate ||
                              context.kind(expression) == NodeKind::CharacterLiteral);
      StaticResult value = untyped_literal && selector_type.is_set()
                               ? literal_of_type(evaluator, expression, selector_type)
                               : evaluate_static(evaluator, expression, 0);
      if (!value.ok()) return std::nullopt;
      ChoiceEntry entry;
      entry.span = span;
      if (value.value().is_array()) {
        entry.form = ChoiceEntry::Form::Composite;
        entry.composite = value.value();
      } else if (value.value().is_scalar() && discrete(value.value().scalar())) {
        entry.low = entry.high = ordinal(value.value().scalar());
      } else {
        return std::nullopt;
      }
      entries.push_back(std::move(entry));
      continue;
    }
    if (const auto* range_choice = node.get_if<vhdl_ast::RangeChoice>()) {
      EntityRef range = at(choice, range_choice->range);
      if (range_is_erroneous(context, range)) return std::nullopt;
      if (context.kind(range) == NodeKind::SubtypeIndication) {
        EntityRef base = base_type(context, range);
        if (!base.is_set()) return std::nullopt;
        EntityRef selector_base = selector_type.is_set() ? base_type(context, selector_type) : EntityRef{};
        if (selector_base.is_set() && selector_base != base) return std::nullopt;
      }
      std::optional<ChoiceEntry> entry = interval_of(range_node_bounds(evaluator, range, 0), span);
      if (!entry) return std::nullopt;
      entries.push_back(*entry);
      continue;
    }
    return std::nullopt;
  }
  return entries;
}

bool check_choice_values(Evaluator& evaluator, EntityRef selector, strings::TypeClass kind,
                         std::span<const ChoiceEntry> entries, bool matching, bool in_generate) {
  Context& context = evaluator.context();
  std::optional<RangeBounds> range = selector_range(evaluator, selector);
  bool reported = false;
  auto report = [&](const ChoiceEntry& entry) {
    context.push_diagnostic(context.make_diagnostic(entry.span, VhdlDiagnosticKind::InvalidChoice));
    reported = true;
  };
  if ((kind == strings::TypeClass::Enumeration || kind == strings::TypeClass::Integer) && !matching) {
    if (!range || !discrete(range->left) || !discrete(range->right)) return true;
    std::int64_t low = ordinal(range->low());
    std::int64_t high = ordinal(range->high());
    for (const ChoiceEntry& entry : entries)
      if (entry.form == ChoiceEntry::Form::Interval && !entry.is_null() &&
          (entry.low < low || entry.high > high))
        report(entry);
    return !reported;
  }
  if (kind != strings::TypeClass::Array) return true;
  std::optional<std::uint64_t> length;
  if (range && range->left.kind == range->right.kind && range->left.kind != ScalarKind::Real) {
    OffsetResult count = range_length(*range);
    if (count.ok()) length = count.value();
  } else if (in_generate) {
    StaticResult value = evaluate_static(evaluator, selector, 0);
    if (value.ok() && value.value().is_composite()) length = value.value().size();
  }
  if (!length) {
    for (const ChoiceEntry& entry : entries)
      if (entry.form == ChoiceEntry::Form::Composite) {
        length = entry.composite.size();
        break;
      }
  }
  if (!length) return true;
  for (const ChoiceEntry& entry : entries)
    if (entry.form == ChoiceEntry::Form::Composite && entry.composite.size() != *length) report(entry);
  return !reported;
}

bool check_duplicate_choices(Context& context, std::span<const ChoiceEntry> entries) {
  // The union of the intervals seen so far, as disjoint [low, high] pieces keyed by low: an interval
  // overlaps an earlier one exactly when it overlaps that union.
  std::map<std::int64_t, std::int64_t> seen;
  struct Hash {
    std::span<const ChoiceEntry> entries;
    std::size_t operator()(std::size_t i) const { return hash_value(entries[i].composite); }
  };
  struct Equal {
    std::span<const ChoiceEntry> entries;
    bool operator()(std::size_t a, std::size_t b) const {
      return entries[a].composite == entries[b].composite;
    }
  };
  std::unordered_set<std::size_t, Hash, Equal> composites(16, Hash{entries}, Equal{entries});
  bool reported = false;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const ChoiceEntry& entry = entries[i];
    bool duplicate = false;
    if (entry.form == ChoiceEntry::Form::Composite) {
      duplicate = !composites.insert(i).second;
    } else if (!entry.is_null()) {
      std::int64_t low = entry.low;
      std::int64_t high = entry.high;
      auto next = seen.upper_bound(high);
      // Pieces that start at or below `high` and end at or above `low` overlap; merge them all.
      while (next != seen.begin()) {
        auto piece = std::prev(next);
        if (piece->second < low) {
          if (piece->second != std::numeric_limits<std::int64_t>::max() && piece->second + 1 == low) {
            low = piece->first;
            seen.erase(piece);
          }
          break;
        }
        duplicate = true;
        low = std::min(low, piece->first);
        high = std::max(high, piece->second);
        next = seen.erase(piece);
      }
      if (next != seen.end() && high != std::numeric_limits<std::int64_t>::max() && next->first == high + 1) {
        high = next->second;
        seen.erase(next);
      }
      seen[low] = high;
    }
    if (duplicate) {
      context.push_diagnostic(context.make_diagnostic(entry.span, VhdlDiagnosticKind::DuplicateChoice));
      reported = true;
    }
  }
  return !reported;
}

std::vector<OrdinalGap> uncovered_values(Evaluator& evaluator, EntityRef selector_type,
                                         const std::optional<RangeBounds>& range,
                                         std::span<const ChoiceEntry> entries, bool in_generate) {
  Context& context = evaluator.context();
  std::optional<RangeBounds> bounds = range;
  if (!bounds) bounds = subtype_bounds(evaluator, selector_type, 0);
  if (!bounds) {
    // Only a subtype that is not locally static asks for the whole base type; bounds that are merely
    // unknown decide nothing.
    if (in_generate || !subtype_not_locally_static(evaluator, selector_type)) return {};
    bounds = subtype_bounds(evaluator, base_type(context, selector_type), 0);
  }
  if (!bounds || !discrete(bounds->left) || !discrete(bounds->right)) return {};
  std::int64_t low = ordinal(bounds->low());
  std::int64_t high = ordinal(bounds->high());
  std::vector<std::pair<std::int64_t, std::int64_t>> intervals;
  for (const ChoiceEntry& entry : entries)
    if (entry.form == ChoiceEntry::Form::Interval && !entry.is_null())
      intervals.emplace_back(entry.low, entry.high);
  std::sort(intervals.begin(), intervals.end());
  std::vector<OrdinalGap> gaps;
  if (high < low) return gaps;
  std::int64_t next = low;
  for (const auto& [from, to] : intervals) {
    if (next > high) return gaps;
    if (next < from) gaps.push_back({next, std::min(from - 1, high)});
    if (to >= next) {
      if (to == std::numeric_limits<std::int64_t>::max()) return gaps;
      next = to + 1;
    }
  }
  if (next <= high) gaps.push_back({next, high});
  return gaps;
}

bool covers_array_values(Evaluator& evaluator, EntityRef selector_type,
                         std::span<const ChoiceEntry> entries) {
  Context& context = evaluator.context();
  std::optional<std::size_t> length;
  std::size_t count = 0;
  for (const ChoiceEntry& entry : entries) {
    if (entry.form != ChoiceEntry::Form::Composite) continue;
    if (length && *length != entry.composite.size()) return true;
    length = entry.composite.size();
    ++count;
  }
  if (!length) return true;
  EntityRef element = array_element_subtype(context, selector_type);
  std::optional<RangeBounds> bounds = element.is_set() ? subtype_bounds(evaluator, element, 0) : std::nullopt;
  if (!bounds || !discrete(bounds->left) || !discrete(bounds->right)) return true;
  OffsetResult values = range_length(*bounds);
  std::uint64_t l = values.ok() ? values.value() : std::numeric_limits<std::uint64_t>::max();
  if (*length > 0xFFFFFFFFu || l > 0xFFFFFFFFu) return false;
  if (*length == 0) return true;
  u128 total = 1;
  for (std::size_t i = 0; i < *length; ++i) {
    total *= l;
    if (total > 65536) return false;
  }
  return count >= total;
}

Cover choices_cover_value(Evaluator& evaluator, EntityRef owner, std::span<const NodeId> choices,
                          EntityRef selector_type, const StaticValue& value) {
  std::optional<std::vector<ChoiceEntry>> entries = choice_entries(evaluator, owner, choices, selector_type);
  if (!entries) return Cover::Unknown;
  for (const ChoiceEntry& entry : *entries) {
    if (entry.form == ChoiceEntry::Form::Composite) {
      if (!value.is_composite()) return Cover::Unknown;
      if (entry.composite == value) return Cover::Yes;
      continue;
    }
    if (!value.is_scalar() || !discrete(value.scalar())) return Cover::Unknown;
    std::int64_t v = ordinal(value.scalar());
    if (entry.low <= v && v <= entry.high) return Cover::Yes;
  }
  return Cover::No;
}

}  // namespace vhdl_analyzer::choices
