#include "vhdl/analyzer/checks/static_value_checks.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/stack.h"
#include "vhdl/analyzer/checks/check_targets.h"
#include "vhdl/analyzer/checks/value_in_subtype.h"
#include "vhdl/analyzer/choices/check_choices.h"
#include "vhdl/analyzer/eval/scalar_ranges.h"
#include "vhdl/analyzer/evaluate_static.h"
#include "vhdl/analyzer/static_types.h"
#include "vhdl/analyzer/type_queries.h"
#include "vhdl/analyzer/unevaluated/unevaluated.h"

namespace vhdl_analyzer::checks {

namespace {

constexpr std::uint64_t MAX_AGGREGATE_DEPTH = 10000;

class StaticValueChecks {
 public:
  StaticValueChecks(Evaluator& evaluator, const unevaluated::ParentMap& parents)
      : evaluator_(evaluator), context_(evaluator.context()), parents_(parents) {}

  // Each check runs over the whole unit before the next, in source order, on the nodes of the kinds it
  // looks at: the reports of one check flag the nodes that the later ones leave alone.
  void run() {
    const vhdl_ast::DesignUnit& unit = context_.current();
    CheckedNodes nodes = checked_nodes();
    for (NodeId node : aggregates_deepest_first(nodes.aggregates)) check_aggregate(node);
    for (NodeId node : nodes.qualified) check_qualified(unit.node(node));
    for (NodeId node : nodes.objects) check_initial_value(unit.node(node));
    for (NodeId node : nodes.assignments) check_assignment(unit.node(node));
    for (NodeId node : nodes.indications) check_constraints(node);
    for (NodeId node : nodes.calls) check_actuals(node);
    for (NodeId node : nodes.aliases) check_alias(unit.node(node));
    for (NodeId node : nodes.slices) check_slice_direction(node);
    for (NodeId node : nodes.slices) check_slice_bounds(node);
    for (NodeId node : nodes.indexed) check_index_bounds(node);
  }

 private:
  // The nodes of the unit that each check looks at, in source order, sorted out in one walk.
  struct CheckedNodes {
    std::vector<NodeId> aggregates;
    std::vector<NodeId> qualified;
    std::vector<NodeId> objects;
    std::vector<NodeId> assignments;
    std::vector<NodeId> indications;
    std::vector<NodeId> calls;
    std::vector<NodeId> aliases;
    std::vector<NodeId> slices;
    std::vector<NodeId> indexed;
  };

  CheckedNodes checked_nodes() const {
    CheckedNodes out;
    const vhdl_ast::DesignUnit& unit = context_.current();
    for (NodeId node : parents_.nodes()) {
      NodeKind kind = unit.node(node).kind();
      switch (kind) {
        case NodeKind::Aggregate:
          out.aggregates.push_back(node);
          break;
        case NodeKind::QualifiedExpression:
          out.qualified.push_back(node);
          break;
        case NodeKind::ConstantDeclaration:
        case NodeKind::SignalDeclaration:
        case NodeKind::VariableDeclaration:
          out.objects.push_back(node);
          break;
        case NodeKind::SubtypeIndication:
          out.indications.push_back(node);
          break;
        case NodeKind::ApplyArguments:
          out.calls.push_back(node);
          out.indexed.push_back(node);
          break;
        case NodeKind::FunctionCall:
        case NodeKind::CallFunction:
        case NodeKind::ProcedureCallStatement:
        case NodeKind::ConcurrentProcedureCallStatement:
        case NodeKind::UnaryOperation:
        case NodeKind::BinaryOperation:
          out.calls.push_back(node);
          break;
        case NodeKind::AliasDeclaration:
          out.aliases.push_back(node);
          break;
        case NodeKind::SliceName:
        case NodeKind::Slicing:
          out.slices.push_back(node);
          break;
        case NodeKind::IndexedName:
          out.indexed.push_back(node);
          break;
        default:
          if (assigns_values(kind)) out.assignments.push_back(node);
          break;
      }
    }
    return out;
  }
  // ---- Reporting

  // Whether the node stands in the generic map aspect of a package or subprogram instantiation or in an
  // interface package: its failures show when the instance is checked.
  bool in_generic_map(NodeId node) const {
    const vhdl_ast::DesignUnit& unit = context_.current();
    NodeId child = node;
    for (NodeId parent = parents_.parent(node); parent.is_some();
         child = parent, parent = parents_.parent(parent)) {
      const Node& record = unit.node(parent);
      const vhdl_ast::NodeList* map = nullptr;
      if (const auto* package = record.get_if<vhdl_ast::PackageInstantiationDeclaration>())
        map = &package->generic_map;
      if (const auto* subprogram = record.get_if<vhdl_ast::SubprogramInstantiationDeclaration>())
        map = &subprogram->generic_map;
      if (record.kind() == NodeKind::InterfacePackageDeclaration) return true;
      if (map != nullptr && std::find(map->begin(), map->end(), child) != map->end()) return true;
    }
    return false;
  }

  bool flagged(NodeId node) const { return flagged_.contains(node.value); }

  // Reports at the node unless it never runs or stands in a generic map aspect; flags it and its ancestors.
  // Code that runs only when a statement executes fails there, if ever: a warning. `detail` says why.
  void report(NodeId node, std::string detail = {}) {
    if (flagged(node) || in_generic_map(node) || unevaluated::in_unevaluated_code(evaluator_, parents_, node))
      return;
    NodeId current = node;
    while (current.is_some() && flagged_.insert(current.value).second) current = parents_.parent(current);
    // A node copied from an uninstantiated unit points back at the expression it was copied from.
    std::vector<RelatedDeclaration> related;
    if (std::optional<EntityRef> origin = context_.current().origin(node))
      related.push_back({*origin, vhdl_diagnostic::NoteLabel::UninstantiatedExpression});
    vhdl_diagnostic::Payload payload;
    if (!detail.empty()) payload = vhdl_diagnostic::Text{std::move(detail)};
    vhdl_diagnostic::Diagnostic diagnostic = context_.make_diagnostic(
        context_.node_span(node), VhdlDiagnosticKind::StaticCheckFailed, related, std::move(payload));
    if (unevaluated::in_sequential_code(context_, parents_, node))
      diagnostic.severity = vhdl_diagnostic::Severity::Warning;
    context_.push_diagnostic(std::move(diagnostic));
  }

  // "300 is outside 0 to 255" for a scalar outside the bounds of a scalar subtype; empty when either
  // cannot be shown.
  std::string outside_bounds_text(EntityRef subtype, const StaticValue& value) {
    if (!value.is_scalar()) return {};
    std::optional<RangeBounds> bounds = subtype_bounds(evaluator_, subtype, 0);
    if (!bounds) return {};
    std::optional<std::string> shown = scalar_text(evaluator_, subtype, value.scalar());
    std::optional<std::string> left = scalar_text(evaluator_, subtype, bounds->left);
    std::optional<std::string> right = scalar_text(evaluator_, subtype, bounds->right);
    if (!shown || !left || !right) return {};
    return *shown + " is outside " + *left + (bounds->ascending() ? " to " : " downto ") + *right;
  }

  // "the range 0 to 5 is outside 1 to 10" for a range that leaves the bounds of the scalar subtype it
  // constrains; empty when either cannot be shown.
  std::string range_outside_text(EntityRef subtype, const RangeBounds& range) {
    std::optional<RangeBounds> bounds = subtype_bounds(evaluator_, subtype, 0);
    std::optional<std::string> shown = range_text(subtype, range);
    std::optional<std::string> allowed = bounds ? range_text(subtype, *bounds) : std::nullopt;
    if (!shown || !allowed) return {};
    return "the range " + *shown + " is outside " + *allowed;
  }

  std::optional<std::string> range_text(EntityRef type, const RangeBounds& range) {
    std::optional<std::string> left = index_text(type, range.left);
    std::optional<std::string> right = index_text(type, range.right);
    if (!left || !right) return std::nullopt;
    return *left + (range.ascending() ? " to " : " downto ") + *right;
  }

  // "the value has 5 elements and the index range 3 downto 0 has 4" for a one-dimensional array whose
  // length differs from the index range of its subtype; empty otherwise.
  std::string length_mismatch_text(EntityRef subtype, std::uint64_t size) {
    std::optional<RangeBounds> range = array_first_dimension_range(evaluator_, subtype, 0);
    if (!range) return {};
    return range_length_mismatch_text(subtype, *range, size, "the index range ");
  }

  // "the value has 3 elements and the slice 3 downto 0 has 4" for an index range of an array of the type
  // whose length is not the value's; empty when they match or either cannot be shown.
  std::string range_length_mismatch_text(EntityRef array_type, const RangeBounds& range, std::uint64_t size,
                                         std::string_view what) {
    if (range.left.kind != range.right.kind || range.left.is(ScalarKind::Real)) return {};
    OffsetResult length = range_length(range);
    if (!length.ok() || *length == size) return {};
    EntityRef index = first_index_type(base_type(context_, array_type));
    std::optional<std::string> left = index_text(index, range.left);
    std::optional<std::string> right = index_text(index, range.right);
    if (!left || !right) return {};
    return "the value has " + std::to_string(size) + " elements and " + std::string(what) + *left +
           (range.ascending() ? " to " : " downto ") + *right + " has " + std::to_string(*length);
  }

  // The subtype that the first index of an array type's definition names, or its index range.
  EntityRef first_index_type(EntityRef array_base) {
    EntityRef index = first_index_subtype(context_, array_base);
    if (!index.is_set()) return index;
    NodeKind kind = context_.kind(index);
    if (kind == NodeKind::SimpleName || kind == NodeKind::SelectedName)
      index = unalias(context_, type_mark_entity(context_, index));
    return index;
  }

  std::optional<std::string> index_text(EntityRef index, const ScalarValue& value) {
    std::optional<std::string> shown = index.is_set() ? scalar_text(evaluator_, index, value) : std::nullopt;
    if (!shown && value.is(ScalarKind::Integer)) shown = std::to_string(value.number());
    return shown;
  }

  // ---- Values

  // The static value of an expression; none for one that resolution bound to an error.
  std::optional<StaticValue> value_of(NodeId expression) {
    bool erroneous = false;
    context_.current().node(expression).visit([&](const auto& payload) {
      if constexpr (requires { payload.resolution.ref; })
        erroneous =
            payload.resolution.ref.is_set() && context_.kind(payload.resolution.ref) == NodeKind::Error;
    });
    if (erroneous) return std::nullopt;
    StaticResult result = evaluate_static(evaluator_, context_.here(expression), 0);
    if (!result.ok()) return std::nullopt;
    return std::move(result).value();
  }

  // The expression inside parentheses; a qualified expression gives its operand its own type and stays.
  NodeId unwrapped(NodeId expression) const {
    for (int step = 0; step < 64; ++step) {
      const auto* parenthesized =
          context_.current().node(expression).get_if<vhdl_ast::ParenthesizedExpression>();
      if (parenthesized == nullptr) break;
      expression = parenthesized->expression;
    }
    return expression;
  }

  bool has_others(NodeId expression) const {
    const auto* aggregate = context_.current().node(unwrapped(expression)).get_if<vhdl_ast::Aggregate>();
    if (aggregate == nullptr) return false;
    for (NodeId id : aggregate->associations)
      if (const auto* association = context_.current().node(id).get_if<vhdl_ast::ElementAssociation>())
        for (NodeId choice : association->choices)
          if (context_.current().node(choice).kind() == NodeKind::OthersChoice) return true;
    return false;
  }

  // Tests a value expression against a subtype; the elements of an aggregate are tested first, so that
  // the innermost failing element is the one reported.
  void test_value(NodeId expression, EntityRef subtype) {
    if (!expression.is_some() || !subtype.is_set() || flagged(expression)) return;
    NodeId inner = unwrapped(expression);
    if (context_.current().node(inner).kind() == NodeKind::Aggregate) {
      check_aggregate_elements(inner, subtype, 0);
      if (!recorded_type(context_, context_.here(inner)).is_set()) check_choices_with_others(inner, subtype);
      if (flagged(expression)) return;
    }
    std::optional<StaticValue> value = value_of(expression);
    if (!value) return test_named_length(expression, inner, subtype);
    if (fails_own_subtype(inner)) return;
    if (value_in_subtype(evaluator_, subtype, *value, has_others(expression), 0) == Membership::No)
      report(expression, value->is_array() ? length_mismatch_text(subtype, value->size())
                                           : outside_bounds_text(subtype, *value));
  }

  // A named aggregate without `others` spans its choices, whatever its elements are: with static choices
  // its length is known even when its value is not, or when a choice lies outside the subtype's range.
  void test_named_length(NodeId expression, NodeId inner, EntityRef subtype) {
    const auto* aggregate = context_.current().node(inner).get_if<vhdl_ast::Aggregate>();
    if (aggregate == nullptr) return;
    for (NodeId id : aggregate->associations) {
      const auto* association = context_.current().node(id).get_if<vhdl_ast::ElementAssociation>();
      if (association == nullptr || association->choices.size == 0) return;
    }
    TypeDefinitionView view = base_type_definition(context_, subtype);
    if (view.code != DefinitionCode::Array || view.dimensions != 1) return;
    std::optional<std::uint64_t> length = subaggregate_length(inner, true);
    if (!length) return;
    std::string detail = length_mismatch_text(subtype, *length);
    if (!detail.empty()) report(expression, std::move(detail));
  }

  // A constant whose value lies outside its own subtype was reported at its declaration; its uses are not
  // reported again.
  bool fails_own_subtype(NodeId expression) {
    NodeKind kind = context_.current().node(expression).kind();
    if (kind != NodeKind::SimpleName && kind != NodeKind::SelectedName) return false;
    EntityRef constant = unalias(context_, name_target(context_, context_.here(expression)));
    const auto* declaration = context_.node(constant).get_if<vhdl_ast::ConstantDeclaration>();
    if (declaration == nullptr || !declaration->value.is_some() || !declaration->subtype.is_some())
      return false;
    StaticResult own = evaluate_static(evaluator_, EntityRef{constant.unit, declaration->value}, 0);
    return own.ok() && value_in_subtype(evaluator_, EntityRef{constant.unit, declaration->subtype},
                                        own.value(), false, 0) == Membership::No;
  }

  // ---- Check A: elements of aggregates

  std::vector<NodeId> aggregates_deepest_first(std::span<const NodeId> aggregates) const {
    std::vector<std::pair<std::uint64_t, NodeId>> found;
    for (NodeId node : aggregates) {
      std::uint64_t depth = 0;
      for (NodeId p = parents_.parent(node); p.is_some(); p = parents_.parent(p)) ++depth;
      found.emplace_back(depth, node);
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<NodeId> out;
    out.reserve(found.size());
    for (const auto& entry : found) out.push_back(entry.second);
    return out;
  }

  void check_aggregate(NodeId aggregate) {
    EntityRef type = recorded_type(context_, context_.here(aggregate));
    if (!type.is_set() || context_.kind(type) == NodeKind::Error) return;
    check_aggregate_elements(aggregate, type, 0);
    check_choices_with_others(aggregate, type);
    check_subaggregate_lengths(aggregate, type);
  }

  // ---- Subaggregates of a multidimensional aggregate: those of one dimension have one length

  void check_subaggregate_lengths(NodeId aggregate, EntityRef type) {
    TypeDefinitionView view = base_type_definition(context_, type);
    if (view.code != DefinitionCode::Array || view.dimensions < 2 || is_subaggregate(aggregate, type)) return;
    std::vector<NodeId> level{aggregate};
    for (std::uint64_t dimension = 1; dimension < view.dimensions; ++dimension) {
      std::vector<NodeId> next;
      for (NodeId outer : level) {
        const auto* node = context_.current().node(outer).get_if<vhdl_ast::Aggregate>();
        if (node == nullptr) return;
        for (NodeId id : node->associations) {
          const auto* association = context_.current().node(id).get_if<vhdl_ast::ElementAssociation>();
          if (association == nullptr || !association->expression.is_some()) return;
          next.push_back(unwrapped(association->expression));
        }
      }
      std::optional<std::uint64_t> first;
      for (NodeId sub : next) {
        std::optional<std::uint64_t> length = subaggregate_length(sub, dimension + 1 == view.dimensions);
        if (!length) return;
        if (!first) {
          first = length;
        } else if (*length != *first) {
          report(sub, "the subaggregate has " + std::to_string(*length) + " elements and the first of its " +
                          "dimension has " + std::to_string(*first));
          return;
        }
      }
      level = std::move(next);
    }
  }

  // An aggregate that fills one dimension of an enclosing aggregate of the same type.
  bool is_subaggregate(NodeId aggregate, EntityRef type) const {
    NodeId parent = parents_.parent(aggregate);
    while (parent.is_some() && context_.current().node(parent).kind() == NodeKind::ParenthesizedExpression)
      parent = parents_.parent(parent);
    if (!parent.is_some() || context_.current().node(parent).kind() != NodeKind::ElementAssociation)
      return false;
    NodeId outer = parents_.parent(parent);
    if (!outer.is_some() || context_.current().node(outer).kind() != NodeKind::Aggregate) return false;
    EntityRef outer_type = recorded_type(context_, context_.here(outer));
    return outer_type.is_set() && base_type(context_, outer_type) == base_type(context_, type);
  }

  // The number of elements of a subaggregate, when its form shows it: positional elements, the span of
  // static choices without `others`, or a string literal of the last dimension; none otherwise.
  std::optional<std::uint64_t> subaggregate_length(NodeId sub, bool last) {
    if (is_string_like(sub)) {
      if (!last) return std::nullopt;
      std::optional<StaticValue> value = value_of(sub);
      if (!value || !value->is_array()) return std::nullopt;
      return value->size();
    }
    const auto* node = context_.current().node(sub).get_if<vhdl_ast::Aggregate>();
    if (node == nullptr) return std::nullopt;
    std::uint64_t positional = 0;
    std::optional<std::int64_t> low;
    std::optional<std::int64_t> high;
    for (NodeId id : node->associations) {
      const auto* association = context_.current().node(id).get_if<vhdl_ast::ElementAssociation>();
      if (association == nullptr) return std::nullopt;
      if (association->choices.size == 0) ++positional;
      for (NodeId choice : association->choices) {
        std::optional<std::pair<std::int64_t, std::int64_t>> bounds = choice_ordinals(choice);
        if (!bounds) return std::nullopt;
        low = low ? std::min(*low, bounds->first) : bounds->first;
        high = high ? std::max(*high, bounds->second) : bounds->second;
      }
    }
    if (!low) return positional;
    if (positional != 0) return std::nullopt;
    std::uint64_t span = static_cast<std::uint64_t>(*high) - static_cast<std::uint64_t>(*low);
    if (span == std::numeric_limits<std::uint64_t>::max()) return std::nullopt;
    return span + 1;
  }

  // The lowest and highest value of a static discrete choice that is not null; none for `others` and for
  // anything not known.
  std::optional<std::pair<std::int64_t, std::int64_t>> choice_ordinals(NodeId choice) {
    const Node& node = context_.current().node(choice);
    auto discrete = [](const ScalarValue& v) { return v.kind != ScalarKind::Real; };
    if (const auto* expression = node.get_if<vhdl_ast::ExpressionChoice>()) {
      std::optional<StaticValue> value = value_of(expression->expression);
      if (!value || !value->is_scalar() || !discrete(value->scalar())) return std::nullopt;
      return std::pair{ordinal(value->scalar()), ordinal(value->scalar())};
    }
    const auto* range_choice = node.get_if<vhdl_ast::RangeChoice>();
    if (range_choice == nullptr) return std::nullopt;
    std::optional<RangeBounds> bounds = range_node_bounds(evaluator_, context_.here(range_choice->range), 0);
    if (!bounds || bounds->left.kind != bounds->right.kind || !discrete(bounds->left)) return std::nullopt;
    std::int64_t low = ordinal(bounds->low()), high = ordinal(bounds->high());
    if (low > high) return std::nullopt;
    return std::pair{low, high};
  }

  // ---- Check B: choices and positional elements of aggregates with `others`

  // The index range that the context gives an aggregate with `others`: its named choices and its positional
  // elements must lie within it.
  void check_choices_with_others(NodeId aggregate, EntityRef type) {
    const auto* node = context_.current().node(aggregate).get_if<vhdl_ast::Aggregate>();
    TypeDefinitionView view = base_type_definition(context_, type);
    if (node == nullptr || view.code != DefinitionCode::Array || view.dimensions != 1) return;
    bool others = false;
    std::vector<NodeId> choices;
    std::vector<NodeId> positional;
    for (NodeId id : node->associations) {
      const auto* association = context_.current().node(id).get_if<vhdl_ast::ElementAssociation>();
      if (association == nullptr) return;
      if (association->choices.size == 0) positional.push_back(association->expression);
      for (NodeId choice : association->choices) {
        NodeKind kind = context_.current().node(choice).kind();
        if (kind == NodeKind::OthersChoice)
          others = true;
        else if (kind == NodeKind::ExpressionChoice || kind == NodeKind::RangeChoice)
          choices.push_back(choice);
        else
          return;
      }
    }
    if (!others && positional.empty()) check_choices_in_index_subtype(type, choices);
    if (!others || (!positional.empty() && !choices.empty())) return;
    std::optional<RangeBounds> range = array_first_dimension_range(evaluator_, type, 0);
    if (!range) return;
    EntityRef index = first_index_type(base_type(context_, type));
    std::optional<std::string> allowed = index.is_set() ? range_text(index, *range) : std::nullopt;
    for (NodeId choice : choices)
      if (choice_outside(choice, *range))
        report(choice, allowed ? "the choice is outside the index range " + *allowed : std::string{});
    if (positional.empty() || range->low().kind != range->high().kind || range->low().is(ScalarKind::Real))
      return;
    OffsetResult length = range_length(*range);
    if (!length.ok() || *length >= positional.size()) return;
    EntityRef array_base = base_type(context_, type);
    for (NodeId element : positional) {
      EntityRef own_type = recorded_type(context_, context_.here(element));
      if (!own_type.is_set() || base_type(context_, own_type) == array_base)
        return;  // a slice counts its length
    }
    report(positional[static_cast<std::size_t>(*length)],
           allowed ? "the element is past the index range " + *allowed : std::string{});
  }

  // The choices of a named aggregate without `others` give its index range, which must lie in the index
  // subtype of the array type.
  void check_choices_in_index_subtype(EntityRef type, std::span<const NodeId> choices) {
    EntityRef index = first_index_type(base_type(context_, type));
    if (!index.is_set()) return;
    // A constrained array definition, `array (0 to 7) of bit`, gives its index subtype as a range.
    std::optional<RangeBounds> bounds = context_.kind(index) == NodeKind::ExplicitRange
                                            ? range_node_bounds(evaluator_, index, 0)
                                            : subtype_bounds(evaluator_, index, 0);
    if (!bounds) return;
    // The bounds of a range show as values of the type of its left bound.
    if (const auto* range = context_.node(index).get_if<vhdl_ast::ExplicitRange>())
      index = recorded_type(context_, EntityRef{index.unit, range->left});
    std::optional<std::string> allowed = range_text(index, *bounds);
    for (NodeId choice : choices)
      if (choice_outside(choice, *bounds))
        report(choice, allowed ? "the choice is outside the index subtype " + *allowed : std::string{});
  }

  bool choice_outside(NodeId choice, const RangeBounds& range) {
    const Node& node = context_.current().node(choice);
    if (const auto* expression = node.get_if<vhdl_ast::ExpressionChoice>()) {
      std::optional<StaticValue> value = value_of(expression->expression);
      if (!value || !value->is_scalar()) return false;
      return below_low(range, value->scalar()) || above_high(range, value->scalar());
    }
    const auto& range_choice = node.get<vhdl_ast::RangeChoice>();
    std::optional<RangeBounds> bounds = range_node_bounds(evaluator_, context_.here(range_choice.range), 0);
    if (!bounds || bounds->left.kind != bounds->right.kind || below_low(*bounds, bounds->high()))
      return false;
    auto outside = [&](const ScalarValue& v) { return below_low(range, v) || above_high(range, v); };
    return outside(bounds->left) || outside(bounds->right);
  }

  // The expressions of an aggregate's element associations, with the record elements each one covers.
  void check_aggregate_elements(NodeId aggregate, EntityRef type, std::uint64_t depth) {
    if (depth > MAX_AGGREGATE_DEPTH) return;
    if (depth != 0 && depth % 16 == 0) {
      platform::stack::guarded([&] { aggregate_elements(aggregate, type, depth); });
      return;
    }
    aggregate_elements(aggregate, type, depth);
  }

  void aggregate_elements(NodeId aggregate, EntityRef type, std::uint64_t depth) {
    TypeDefinitionView view = base_type_definition(context_, type);
    if (view.code == DefinitionCode::Array) {
      // An array aggregate without a static value is not tested element by element; one of several
      // dimensions, which evaluation does not fold, needs to be locally static.
      bool is_static = view.dimensions > 1
                           ? choices::expression_level(evaluator_, context_.here(aggregate)) >= 2
                           : value_of(aggregate).has_value();
      if (!is_static) return;
      EntityRef element = element_subtype_of(context_, type);
      if (element.is_set())
        check_array_elements(aggregate, view.dimensions, element, base_type(context_, type), depth);
    } else if (view.code == DefinitionCode::Record) {
      check_record_elements(aggregate, type, depth);
    }
  }

  void check_array_elements(NodeId aggregate, std::uint64_t dimensions, EntityRef element,
                            EntityRef array_base, std::uint64_t depth) {
    const auto* node = context_.current().node(aggregate).get_if<vhdl_ast::Aggregate>();
    if (node == nullptr) return;
    for (NodeId id : node->associations) {
      const auto* association = context_.current().node(id).get_if<vhdl_ast::ElementAssociation>();
      if (association == nullptr || !association->expression.is_some()) continue;
      NodeId expression = association->expression;
      if (dimensions >= 2) {
        NodeId inner = unwrapped(expression);
        if (context_.current().node(inner).kind() == NodeKind::Aggregate)
          check_array_elements(inner, dimensions - 1, element, array_base, depth + 1);
        else if (dimensions == 2 && is_string_like(inner))
          test_each_element(expression, element);
        continue;
      }
      EntityRef own = recorded_type(context_, context_.here(expression));
      if (own.is_set() && array_base.is_set() && base_type(context_, own) == array_base &&
          !is_element_type(element, array_base))
        test_each_element(expression, element);
      else
        test_value(expression, element);
    }
  }

  bool is_string_like(NodeId expression) const {
    NodeKind kind = context_.current().node(expression).kind();
    return kind == NodeKind::StringLiteral || kind == NodeKind::BitStringLiteral;
  }

  bool is_element_type(EntityRef element, EntityRef array_base) const {
    return base_type(context_, element) == array_base;
  }

  // An element whose value is a slice of the aggregate: each of its elements against the element subtype.
  void test_each_element(NodeId expression, EntityRef element) {
    if (flagged(expression)) return;
    std::optional<StaticValue> value = value_of(expression);
    if (!value || !value->is_array()) return;
    for (const StaticValue& e : value->elements()) {
      if (value_in_subtype(evaluator_, element, e, false, 0) != Membership::No) continue;
      report(expression);
      return;
    }
  }

  void check_record_elements(NodeId aggregate, EntityRef type, std::uint64_t depth) {
    const auto* node = context_.current().node(aggregate).get_if<vhdl_ast::Aggregate>();
    if (node == nullptr) return;
    SmallList<EntityRef, 4> elements = elements_of_record(context_, type);
    std::vector<EntityRef> remaining(elements.begin(), elements.end());
    std::vector<const vhdl_ast::ElementAssociation*> associations;
    for (NodeId id : node->associations) {
      const auto* association = context_.current().node(id).get_if<vhdl_ast::ElementAssociation>();
      if (association == nullptr) return;
      associations.push_back(association);
    }
    auto forget = [&](EntityRef element) {
      remaining.erase(std::remove(remaining.begin(), remaining.end(), element), remaining.end());
    };
    for (std::size_t i = 0; i < associations.size(); ++i) {
      if (associations[i]->choices.size == 0) {
        if (i < elements.size()) forget(elements[i]);
        continue;
      }
      for (NodeId choice : associations[i]->choices) {
        if (EntityRef named = named_element(choice); named.is_set())
          forget(named);
        else if (context_.current().node(choice).kind() != NodeKind::OthersChoice)
          remaining.clear();  // an element choice not bound: what `others` stands for is not known
      }
    }
    for (std::size_t i = 0; i < associations.size(); ++i) {
      std::vector<EntityRef> covered;
      if (associations[i]->choices.size == 0) {
        if (i < elements.size()) covered.push_back(elements[i]);
      } else {
        for (NodeId choice : associations[i]->choices) {
          if (context_.current().node(choice).kind() == NodeKind::OthersChoice)
            covered.insert(covered.end(), remaining.begin(), remaining.end());
          else if (EntityRef named = named_element(choice); named.is_set())
            covered.push_back(named);
        }
      }
      for (EntityRef element : covered) {
        EntityRef subtype = record_element_subtype(context_, type, element);
        if (!subtype.is_set()) subtype = object_subtype(context_, element);
        if (subtype.is_set()) test_nested(associations[i]->expression, subtype, depth);
      }
    }
  }

  void test_nested(NodeId expression, EntityRef subtype, std::uint64_t depth) {
    if (!expression.is_some() || flagged(expression)) return;
    NodeId inner = unwrapped(expression);
    if (context_.current().node(inner).kind() == NodeKind::Aggregate &&
        !recorded_type(context_, context_.here(inner)).is_set())
      check_aggregate_elements(inner, subtype, depth + 1);
    test_value(expression, subtype);
  }

  EntityRef named_element(NodeId choice) const {
    const auto* expression_choice = context_.current().node(choice).get_if<vhdl_ast::ExpressionChoice>();
    if (expression_choice == nullptr) return EntityRef{};
    EntityRef target = name_target(context_, context_.here(expression_choice->expression));
    return target.is_set() && context_.kind(target) == NodeKind::ElementDeclaration ? target : EntityRef{};
  }

  // ---- Check C: initial values of objects

  void check_initial_value(const Node& node) {
    NodeId value;
    NodeId subtype;
    if (const auto* constant = node.get_if<vhdl_ast::ConstantDeclaration>()) {
      value = constant->value;
      subtype = constant->subtype;
    } else if (const auto* signal = node.get_if<vhdl_ast::SignalDeclaration>()) {
      value = signal->default_value;
      subtype = signal->subtype;
    } else if (const auto* variable = node.get_if<vhdl_ast::VariableDeclaration>()) {
      value = variable->default_value;
      subtype = variable->subtype;
    }
    if (!value.is_some() || !subtype.is_some() || !tested_values_.insert(value.value).second) return;
    test_value(value, context_.here(subtype));
  }

  // ---- Check D: values of assignments

  void check_assignment(const Node& node) {
    std::optional<AssignedValues> assigned = assigned_values(context_, node);
    if (!assigned || !assigned->target.is_some()) return;
    if (context_.current().node(assigned->target).kind() == NodeKind::Aggregate) return;
    const Node& target = context_.current().node(assigned->target);
    if (const auto* slicing = target.get_if<vhdl_ast::Slicing>())
      return test_slice_lengths(slicing->prefix, slicing->range, assigned->values);
    if (const auto* slice = target.get_if<vhdl_ast::SliceName>())
      return test_slice_lengths(slice->prefix, slice->range, assigned->values);
    EntityRef subtype = name_subtype(context_, context_.here(assigned->target));
    if (!subtype.is_set()) return;
    for (NodeId value : assigned->values) test_value(value, subtype);
  }

  // A slice target with static bounds takes array values of its length: a static value of another length
  // fails the assignment.
  void test_slice_lengths(NodeId prefix, NodeId slice_range, std::span<const NodeId> values) {
    EntityRef array = recorded_type(context_, context_.here(prefix));
    if (!array.is_set() || base_type_definition(context_, array).code != DefinitionCode::Array) return;
    std::optional<RangeBounds> range = range_node_bounds(evaluator_, context_.here(slice_range), 0);
    if (!range) return;
    for (NodeId value : values) {
      if (!value.is_some() || flagged(value) || has_others(value)) continue;
      std::optional<StaticValue> static_value = value_of(value);
      if (!static_value || !static_value->is_array() || fails_own_subtype(unwrapped(value))) continue;
      std::string detail = range_length_mismatch_text(array, *range, static_value->size(), "the slice ");
      if (!detail.empty()) report(value, std::move(detail));
    }
  }

  // ---- Operands of qualified expressions

  // A qualified expression's scalar operand must belong to the subtype that its type mark denotes. Tested
  // before the values that hold it, so that the failure is reported once, at the operand.
  void check_qualified(const Node& node) {
    const auto* qualified = node.get_if<vhdl_ast::QualifiedExpression>();
    if (qualified == nullptr || !qualified->operand.is_some() || !qualified->type_mark.is_some()) return;
    EntityRef subtype = unalias(context_, type_mark_entity(context_, context_.here(qualified->type_mark)));
    if (!subtype.is_set()) return;
    DefinitionCode code = base_type_definition(context_, subtype).code;
    if (code == DefinitionCode::Enumeration || code == DefinitionCode::Integer ||
        code == DefinitionCode::Floating || code == DefinitionCode::Physical)
      test_value(qualified->operand, subtype);
  }

  // ---- Check E: range and index constraints

  void check_constraints(NodeId node) {
    if (context_.current().node(node).kind() != NodeKind::SubtypeIndication) return;
    for (const ConstraintRecord& record : constraint_ranges(context_, node)) {
      if (flagged(record.range)) continue;
      std::optional<RangeBounds> bounds = range_node_bounds(evaluator_, context_.here(record.range), 0);
      if (!bounds || range_within_subtype(evaluator_, *bounds, record.subtype)) continue;
      report(record.range, range_outside_text(record.subtype, *bounds));
    }
  }

  // ---- Check F: actuals of calls and operators

  void check_actuals(NodeId node) {
    NodeKind kind = context_.current().node(node).kind();
    std::vector<AssociationRecord> records;
    if (kind == NodeKind::FunctionCall || kind == NodeKind::ApplyArguments ||
        kind == NodeKind::CallFunction || kind == NodeKind::ProcedureCallStatement ||
        kind == NodeKind::ConcurrentProcedureCallStatement)
      records = call_associations(context_, node);
    else if (kind == NodeKind::UnaryOperation || kind == NodeKind::BinaryOperation)
      records = operator_associations(context_, node);
    for (const AssociationRecord& record : records) {
      const auto* formal = context_.node(record.formal).get_if<vhdl_ast::InterfaceObjectDeclaration>();
      if (formal == nullptr || !takes_value(*formal)) continue;
      test_value(record.actual, record.subtype);
    }
  }

  // Constants and variables of mode in or inout receive the actual's value; a subprogram parameter written
  // without a class is a constant or a variable. Other formals are not tested.
  static bool takes_value(const vhdl_ast::InterfaceObjectDeclaration& formal) {
    using Class = vhdl_ast::ObjectClass;
    using Mode = vhdl_ast::Mode;
    bool mode = formal.mode == Mode::Unspecified || formal.mode == Mode::In || formal.mode == Mode::Inout;
    return mode && (formal.object_class == Class::Unspecified || formal.object_class == Class::Constant ||
                    formal.object_class == Class::Variable);
  }

  // ---- Check G: subtypes of object aliases

  void check_alias(const Node& node) {
    const auto* alias = node.get_if<vhdl_ast::AliasDeclaration>();
    if (alias == nullptr || !alias->subtype.is_some() || !alias->aliased_name.is_some()) return;
    if (flagged(alias->subtype)) return;
    EntityRef subtype = context_.here(alias->subtype);
    EntityRef object = name_subtype(context_, context_.here(alias->aliased_name));
    if (!object.is_set() || base_type(context_, subtype) != base_type(context_, object)) return;
    TypeDefinitionView view = base_type_definition(context_, subtype);
    bool fails = false;
    std::string detail;
    if (view.code == DefinitionCode::Array || view.code == DefinitionCode::Record) {
      fails = subtypes_compatible(evaluator_, subtype, object, 0) == Membership::No;
      if (fails && view.code == DefinitionCode::Array) detail = alias_length_text(subtype, object);
    } else {
      std::optional<RangeBounds> own = subtype_bounds(evaluator_, subtype, 0);
      std::optional<RangeBounds> aliased = subtype_bounds(evaluator_, object, 0);
      if (own && aliased && own->left.kind == aliased->left.kind && own->right.kind == aliased->right.kind)
        fails = own->direction != aliased->direction || !same_scalar(own->left, aliased->left) ||
                !same_scalar(own->right, aliased->right);
      std::optional<std::string> own_text = own ? range_text(subtype, *own) : std::nullopt;
      std::optional<std::string> aliased_text = aliased ? range_text(subtype, *aliased) : std::nullopt;
      if (fails && own_text && aliased_text)
        detail = "the subtype is " + *own_text + " and the aliased object's " + *aliased_text;
    }
    if (fails) report(alias->subtype, detail);
  }

  // "the subtype has 4 elements and the aliased object 8" when the first dimensions' lengths differ.
  std::string alias_length_text(EntityRef subtype, EntityRef object) {
    std::optional<RangeBounds> own = array_first_dimension_range(evaluator_, subtype, 0);
    std::optional<RangeBounds> aliased = array_first_dimension_range(evaluator_, object, 0);
    if (!own || !aliased || own->left.is(ScalarKind::Real) || aliased->left.is(ScalarKind::Real)) return {};
    OffsetResult own_length = range_length(*own);
    OffsetResult aliased_length = range_length(*aliased);
    if (!own_length.ok() || !aliased_length.ok() || *own_length == *aliased_length) return {};
    return "the subtype has " + std::to_string(*own_length) + " elements and the aliased object " +
           std::to_string(*aliased_length);
  }

  // ---- Check H: directions and bounds of slices

  // Whether an element association's expression is surely a value of the element type and not a slice of
  // the aggregate: a character literal, or an expression resolved to a type other than the array's.
  bool element_valued(NodeId expression, EntityRef array_base) {
    if (!expression.is_some()) return false;
    const Node& node = context_.current().node(expression);
    if (node.kind() == NodeKind::CharacterLiteral) return true;
    EntityRef type;
    node.visit([&](const auto& payload) {
      if constexpr (requires { payload.resolution.ref; })
        if (payload.resolution.state == 1) type = payload.resolution.ref;
    });
    if (!type.is_set() || !context_.type_entity(type) || context_.kind(type) == NodeKind::Error) return false;
    EntityRef base = base_type(context_, type);
    return base.is_set() && base != array_base;
  }

  // The index direction of a constant of an unconstrained array subtype whose value is a string or bit
  // string literal, or an aggregate of element values: that of the index subtype of the base type.
  std::optional<vhdl_ast::RangeDirection> literal_constant_direction(EntityRef object, EntityRef subtype) {
    const auto* constant = context_.node(object).get_if<vhdl_ast::ConstantDeclaration>();
    if (constant == nullptr || object.unit != context_.unit_id() || !constant->value.is_some()) return {};
    if (!array_dimension_ranges(evaluator_, subtype, 0).empty()) return {};
    EntityRef array_base = base_type(context_, subtype);
    const Node& value = context_.current().node(constant->value);
    if (const auto* aggregate = value.get_if<vhdl_ast::Aggregate>()) {
      if (aggregate->associations.size == 0) return {};
      for (NodeId association : aggregate->associations) {
        const Node& entry = context_.current().node(association);
        NodeId expression = association;
        if (const auto* element = entry.get_if<vhdl_ast::ElementAssociation>())
          expression = element->expression;
        if (!element_valued(expression, array_base)) return {};
      }
    } else if (value.kind() != NodeKind::StringLiteral && value.kind() != NodeKind::BitStringLiteral) {
      return {};
    }
    EntityRef index = first_index_type(array_base);
    if (!index.is_set()) return {};
    std::optional<RangeBounds> bounds = subtype_bounds(evaluator_, index, 0);
    if (!bounds) return {};
    return bounds->direction;
  }

  // A slice with an explicit range of a declared array object named simply.
  struct SlicedObject {
    EntityRef object;
    EntityRef subtype;
    NodeId range;
  };
  std::optional<SlicedObject> sliced_object(NodeId node) {
    const Node& record = context_.current().node(node);
    NodeId prefix;
    NodeId range;
    if (const auto* slice = record.get_if<vhdl_ast::SliceName>()) {
      prefix = slice->prefix;
      range = slice->range;
    } else if (const auto* slicing = record.get_if<vhdl_ast::Slicing>()) {
      prefix = slicing->prefix;
      range = slicing->range;
    } else {
      return std::nullopt;
    }
    if (!range.is_some() || context_.current().node(range).kind() != NodeKind::ExplicitRange)
      return std::nullopt;
    std::optional<ArrayObject> array = array_object(prefix);
    if (!array) return std::nullopt;
    return SlicedObject{array->object, array->subtype, range};
  }

  // The declared array object that a simple name denotes, with its subtype.
  struct ArrayObject {
    EntityRef object;
    EntityRef subtype;
  };
  std::optional<ArrayObject> array_object(NodeId name) {
    if (!name.is_some() || context_.current().node(name).kind() != NodeKind::SimpleName) return std::nullopt;
    EntityRef object = name_target(context_, context_.here(name));
    if (!object.is_set()) return std::nullopt;
    NodeKind kind = context_.kind(object);
    if (kind != NodeKind::SignalDeclaration && kind != NodeKind::VariableDeclaration &&
        kind != NodeKind::ConstantDeclaration && kind != NodeKind::InterfaceObjectDeclaration)
      return std::nullopt;
    EntityRef subtype = object_subtype(context_, object);
    if (!subtype.is_set() || base_type_definition(context_, subtype).code != DefinitionCode::Array)
      return std::nullopt;
    return ArrayObject{object, subtype};
  }

  // `direction-mismatch` at the explicit, static and non-null range of a slice of a declared object whose
  // static index range runs the other way.
  void check_slice_direction(NodeId node) {
    std::optional<SlicedObject> sliced = sliced_object(node);
    if (!sliced) return;
    std::optional<vhdl_ast::RangeDirection> direction;
    if (std::optional<RangeBounds> index = array_first_dimension_range(evaluator_, sliced->subtype, 0))
      direction = index->direction;
    else
      direction = literal_constant_direction(sliced->object, sliced->subtype);
    std::optional<RangeBounds> bounds = range_node_bounds(evaluator_, context_.here(sliced->range), 0);
    if (!direction || !bounds || *direction == bounds->direction) return;
    OffsetResult length = range_length(*bounds);
    if (!length.ok() || length.value() == 0) return;
    if (flagged(sliced->range) || unevaluated::in_unevaluated_code(evaluator_, parents_, node)) return;
    flagged_.insert(sliced->range.value);
    context_.push_diagnostic(
        context_.make_diagnostic(context_.node_span(sliced->range), VhdlDiagnosticKind::DirectionMismatch));
  }

  // A warning at the static, non-null range of a slice of a declared object that leaves the object's
  // static index range: the slice fails when it is evaluated, if ever, also in code that never runs.
  void check_slice_bounds(NodeId node) {
    std::optional<SlicedObject> sliced = sliced_object(node);
    if (!sliced || flagged(sliced->range)) return;
    std::optional<RangeBounds> index = array_first_dimension_range(evaluator_, sliced->subtype, 0);
    std::optional<RangeBounds> bounds = range_node_bounds(evaluator_, context_.here(sliced->range), 0);
    if (!index || !bounds || index->direction != bounds->direction) return;
    OffsetResult length = range_length(*bounds);
    if (!length.ok() || length.value() == 0) return;
    if (!below_low(*index, bounds->low()) && !above_high(*index, bounds->high())) return;
    flagged_.insert(sliced->range.value);
    EntityRef index_type = first_index_type(base_type(context_, sliced->subtype));
    std::optional<std::string> shown = range_text(index_type, *bounds);
    std::optional<std::string> allowed = range_text(index_type, *index);
    vhdl_diagnostic::Payload payload;
    if (shown && allowed) payload = vhdl_diagnostic::Text{"the range " + *shown + " is outside " + *allowed};
    vhdl_diagnostic::Diagnostic diagnostic = context_.make_diagnostic(
        context_.node_span(sliced->range), VhdlDiagnosticKind::StaticCheckFailed, {}, std::move(payload));
    diagnostic.severity = vhdl_diagnostic::Severity::Warning;
    context_.push_diagnostic(std::move(diagnostic));
  }

  // A warning at the static index of an element of a declared one-dimensional array object that lies
  // outside the object's static index range: the name fails when it is evaluated, if ever. Code that a
  // static condition leaves out (a `W > 8` branch with W = 8) is not checked.
  void check_index_bounds(NodeId node) {
    const Node& record = context_.current().node(node);
    NodeId prefix;
    NodeId index;
    if (const auto* indexed = record.get_if<vhdl_ast::IndexedName>()) {
      if (indexed->indexes.size != 1) return;
      prefix = indexed->prefix;
      index = indexed->indexes[0];
    } else if (const auto* apply = record.get_if<vhdl_ast::ApplyArguments>()) {
      if (apply->resolution.state != 1 || apply->arguments.size != 1 ||
          context_.subprogram_entity(unalias(context_, apply->resolution.ref)))
        return;
      prefix = apply->prefix;
      index = apply->arguments[0];
    } else {
      return;
    }
    if (flagged(node) || flagged(index)) return;
    // A name with a static value (of a constant) is checked, and reported, where it is evaluated.
    if (StaticResult whole = evaluate_static(evaluator_, context_.here(node), 0);
        whole.ok() || whole.error() != StaticError::NotStatic)
      return;
    std::optional<ArrayObject> array = array_object(prefix);
    if (!array) return;
    std::optional<RangeBounds> range = array_first_dimension_range(evaluator_, array->subtype, 0);
    if (!range || base_type_definition(context_, array->subtype).dimensions != 1) return;
    StaticResult value = evaluate_static(evaluator_, context_.here(index), 0);
    if (!value.ok() || !value.value().is_scalar()) return;
    const ScalarValue& position = value.value().scalar();
    if (!below_low(*range, position) && !above_high(*range, position)) return;
    if (unevaluated::in_unevaluated_code(evaluator_, parents_, node)) return;
    flagged_.insert(index.value);
    EntityRef index_type = first_index_type(base_type(context_, array->subtype));
    std::optional<std::string> shown = index_text(index_type, position);
    std::optional<std::string> allowed = range_text(index_type, *range);
    vhdl_diagnostic::Payload payload;
    if (shown && allowed) payload = vhdl_diagnostic::Text{"index " + *shown + " is outside " + *allowed};
    vhdl_diagnostic::Diagnostic diagnostic = context_.make_diagnostic(
        context_.node_span(index), VhdlDiagnosticKind::StaticCheckFailed, {}, std::move(payload));
    diagnostic.severity = vhdl_diagnostic::Severity::Warning;
    context_.push_diagnostic(std::move(diagnostic));
  }

  Evaluator& evaluator_;
  Context& context_;
  const unevaluated::ParentMap& parents_;
  std::unordered_set<std::uint32_t> flagged_;
  std::unordered_set<std::uint32_t> tested_values_;
};

}  // namespace

void check_static_values(Evaluator& evaluator, const unevaluated::ParentMap& parents) {
  StaticValueChecks(evaluator, parents).run();
}

}  // namespace vhdl_analyzer::checks
