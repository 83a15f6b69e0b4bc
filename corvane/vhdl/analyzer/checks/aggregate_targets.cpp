#include "vhdl/analyzer/checks/aggregate_targets.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "vhdl/analyzer/calls/callees.h"
#include "vhdl/analyzer/checks/check_targets.h"
#include "vhdl/analyzer/evaluate_static.h"
#include "vhdl/analyzer/objects/objects.h"
#include "vhdl/analyzer/static_types.h"
#include "vhdl/analyzer/staticness/levels.h"
#include "vhdl/analyzer/type_queries.h"

namespace vhdl_analyzer::checks {

namespace {

constexpr int MAX_PREFIX_STEPS = 64;

EntityRef at(EntityRef ref, NodeId node) { return node.is_some() ? EntityRef{ref.unit, node} : EntityRef{}; }

// One step of the path from an object to the part an element name denotes.
struct PathStep {
  enum class Kind : std::uint8_t { Element, Indexes, Range };
  Kind kind = Kind::Element;
  EntityRef element;                // Element
  std::vector<ScalarValue> values;  // Indexes
  ScalarValue low;                  // Range
  ScalarValue high;
};

struct TargetPart {
  EntityRef root;
  std::vector<PathStep> path;  // root first
};

bool ordered(const ScalarValue& a, const ScalarValue& b) {  // a <= b, same kinds
  if (a.kind == ScalarKind::Real) return a.real_value() <= b.real_value();
  if (a.kind == ScalarKind::Enumeration) return a.position <= b.position;
  return a.number() <= b.number();
}

bool range_is_usable(const PathStep& step) {
  return step.low.kind == step.high.kind && ordered(step.low, step.high);
}

bool in_range(const ScalarValue& value, const PathStep& range) {
  return value.kind == range.low.kind && range_is_usable(range) && ordered(range.low, value) &&
         ordered(value, range.high);
}

bool steps_overlap(const PathStep& a, const PathStep& b) {
  using Kind = PathStep::Kind;
  if (a.kind == Kind::Element && b.kind == Kind::Element) return a.element == b.element;
  if (a.kind == Kind::Indexes && b.kind == Kind::Indexes) {
    std::size_t n = std::min(a.values.size(), b.values.size());
    for (std::size_t i = 0; i < n; ++i)
      if (!same_scalar(a.values[i], b.values[i])) return false;
    return true;
  }
  if (a.kind == Kind::Range && b.kind == Kind::Range)
    return a.low.kind == b.low.kind && range_is_usable(a) && range_is_usable(b) && ordered(a.low, b.high) &&
           ordered(b.low, a.high);
  if (a.kind == Kind::Indexes && b.kind == Kind::Range) return !a.values.empty() && in_range(a.values[0], b);
  if (a.kind == Kind::Range && b.kind == Kind::Indexes) return !b.values.empty() && in_range(b.values[0], a);
  return false;
}

bool parts_overlap(const TargetPart& a, const TargetPart& b) {
  if (a.root != b.root) return false;
  std::size_t n = std::min(a.path.size(), b.path.size());
  for (std::size_t i = 0; i < n; ++i)
    if (!steps_overlap(a.path[i], b.path[i])) return false;
  return true;
}

// The prefix and the range of a slice name, rewritten or as written.
std::pair<NodeId, NodeId> slice_parts(const Node& node) {
  if (const auto* slice = node.get_if<vhdl_ast::SliceName>()) return {slice->prefix, slice->range};
  const auto& slicing = node.get<vhdl_ast::Slicing>();
  return {slicing.prefix, slicing.range};
}

class AggregateTargets {
 public:
  AggregateTargets(Evaluator& evaluator)
      : evaluator_(evaluator), context_(evaluator.context()), access_(context_) {}

  void check_statement(const Node& statement) {
    std::optional<AssignedValues> assigned = assigned_values(context_, statement);
    if (!assigned || !assigned->target.is_some()) return;
    NodeId target = assigned->target;
    if (context_.current().node(target).kind() != NodeKind::Aggregate) return;
    required_ = is_variable_assignment(statement.kind()) ? objects::ObjectClass::Variable
                                                         : objects::ObjectClass::Signal;
    EntityRef type = recorded_type(context_, context_.here(target));
    if (type.is_set() && context_.kind(type) == NodeKind::Error) return;
    // Values that take their type from the context give an aggregate target none: `(a, b) := "01";`. A
    // force of an aggregate is reported when it is resolved.
    if (!type.is_set() && !is_force_assignment(statement.kind()) && typed_by_context(assigned->values))
      report(target, VhdlDiagnosticKind::InvalidAggregateTarget);
    aggregate_base_ = type.is_set() ? base_type(context_, type) : EntityRef{};
    TypeDefinitionView view = base_type_definition(context_, type);
    std::uint64_t dimensions =
        view.code == DefinitionCode::Array && view.dimensions > 0 ? view.dimensions - 1 : 0;
    parts_.clear();
    check_aggregate(target, dimensions);
  }

 private:
  static bool is_variable_assignment(NodeKind kind) {
    return kind == NodeKind::SimpleVariableAssignment || kind == NodeKind::ConditionalVariableAssignment ||
           kind == NodeKind::SelectedVariableAssignment;
  }

  static bool is_force_assignment(NodeKind kind) {
    return kind == NodeKind::SimpleForceAssignment || kind == NodeKind::ConditionalForceAssignment ||
           kind == NodeKind::SelectedForceAssignment;
  }

  // Whether there are values and each is an aggregate or a string literal, which have a type only from
  // their context.
  bool typed_by_context(const std::vector<NodeId>& values) const {
    return !values.empty() && std::ranges::all_of(values, [&](NodeId value) {
      NodeKind kind = context_.current().node(value).kind();
      return kind == NodeKind::Aggregate || kind == NodeKind::StringLiteral ||
             kind == NodeKind::BitStringLiteral;
    });
  }

  void report(NodeId node, VhdlDiagnosticKind kind) {
    context_.push_diagnostic(context_.make_diagnostic(context_.node_span(node), kind));
  }

  void check_aggregate(NodeId aggregate, std::uint64_t dimensions) {
    const auto* node = context_.current().node(aggregate).get_if<vhdl_ast::Aggregate>();
    if (node == nullptr) return;
    for (NodeId id : node->associations) {
      const auto* association = context_.current().node(id).get_if<vhdl_ast::ElementAssociation>();
      if (association == nullptr || !association->expression.is_some()) continue;
      NodeId expression = association->expression;
      EntityRef element_type = recorded_type(context_, context_.here(expression));
      if (element_type.is_set() && context_.kind(element_type) == NodeKind::Error) element_type = {};
      EntityRef element_base = element_type.is_set() ? base_type(context_, element_type) : EntityRef{};
      for (NodeId choice : association->choices) {
        NodeKind kind = context_.current().node(choice).kind();
        bool wrong_range = kind == NodeKind::RangeChoice &&
                           (dimensions != 0 || (aggregate_base_.is_set() && element_base.is_set() &&
                                                aggregate_base_ != element_base));
        if (kind == NodeKind::OthersChoice || wrong_range)
          report(choice, VhdlDiagnosticKind::InvalidAggregateTarget);
      }
      bool nested = context_.current().node(expression).kind() == NodeKind::Aggregate;
      if (dimensions != 0) {
        if (nested)
          check_aggregate(expression, dimensions - 1);
        else
          report(expression, VhdlDiagnosticKind::InvalidAggregateTarget);
        continue;
      }
      if (nested) {
        // Without the target's type the number of dimensions is not known.
        if (aggregate_base_.is_set())
          report(expression, VhdlDiagnosticKind::InvalidAggregateTarget);
        else
          check_aggregate(expression, 0);
        continue;
      }
      check_element(expression);
    }
  }

  void check_element(NodeId name) {
    // Names of the wrong class or that may not be written are reported with the other targets.
    objects::ObjectClass found = access_.target_class(context_.here(name));
    if (found != objects::ObjectClass::None &&
        (found != required_ || !access_.is_writable(context_.here(name))))
      return;
    if (callee_of(context_, context_.here(name)).is_set()) return;
    if (!staticness::prefix_chain_level_at_least(context_, name, staticness::LOCALLY_STATIC)) {
      report(name, VhdlDiagnosticKind::NotStatic);
      return;
    }
    std::optional<TargetPart> part = target_part(context_.here(name));
    if (!part) return;
    for (const TargetPart& earlier : parts_) {
      if (!parts_overlap(earlier, *part)) continue;
      report(name, VhdlDiagnosticKind::InvalidAggregateTarget);
      break;
    }
    parts_.push_back(std::move(*part));
  }

  std::optional<TargetPart> target_part(EntityRef name) {
    std::vector<PathStep> path;  // outermost first
    for (int step = 0; step < MAX_PREFIX_STEPS && name.is_set(); ++step) {
      const Node& node = context_.node(name);
      switch (node.kind()) {
        case NodeKind::IndexedName: {
          const auto& indexed = node.get<vhdl_ast::IndexedName>();
          PathStep part{PathStep::Kind::Indexes, {}, {}, {}, {}};
          for (NodeId index : indexed.indexes) {
            StaticResult value = evaluate_static(evaluator_, at(name, index), 0);
            if (!value.ok()) return std::nullopt;
            if (value.value().is_scalar()) part.values.push_back(value.value().scalar());
          }
          path.push_back(std::move(part));
          name = at(name, indexed.prefix);
          break;
        }
        case NodeKind::SliceName:
        case NodeKind::Slicing: {
          auto [prefix, range] = slice_parts(node);
          std::optional<RangeBounds> bounds = range_node_bounds(evaluator_, at(name, range), 0);
          if (!bounds) return std::nullopt;
          path.push_back({PathStep::Kind::Range, {}, {}, bounds->low(), bounds->high()});
          name = at(name, prefix);
          break;
        }
        case NodeKind::ApplyArguments: {
          // An indexed or slice name not rewritten yet: a single range is a slice, values are indexes.
          const auto& apply = node.get<vhdl_ast::ApplyArguments>();
          if (apply.arguments.size == 1 &&
              context_.kind(at(name, apply.arguments[0])) == NodeKind::ExplicitRange) {
            std::optional<RangeBounds> bounds =
                range_node_bounds(evaluator_, at(name, apply.arguments[0]), 0);
            if (!bounds) return std::nullopt;
            path.push_back({PathStep::Kind::Range, {}, {}, bounds->low(), bounds->high()});
          } else {
            PathStep part{PathStep::Kind::Indexes, {}, {}, {}, {}};
            for (NodeId index : apply.arguments) {
              StaticResult value = evaluate_static(evaluator_, at(name, index), 0);
              if (!value.ok()) return std::nullopt;
              if (value.value().is_scalar()) part.values.push_back(value.value().scalar());
            }
            path.push_back(std::move(part));
          }
          name = at(name, apply.prefix);
          break;
        }
        case NodeKind::SimpleName:
        case NodeKind::SelectedName: {
          EntityRef target = name_target(context_, name);
          if (!target.is_set()) return std::nullopt;
          const Node& entity = context_.node(target);
          if (const auto* alias = entity.get_if<vhdl_ast::AliasDeclaration>()) {
            name = at(target, alias->aliased_name);
            break;
          }
          if (entity.kind() == NodeKind::ElementDeclaration) {
            if (node.kind() != NodeKind::SelectedName) return std::nullopt;
            path.push_back({PathStep::Kind::Element, target, {}, {}, {}});
            name = at(name, node.get<vhdl_ast::SelectedName>().prefix);
            break;
          }
          std::reverse(path.begin(), path.end());
          return TargetPart{target, std::move(path)};
        }
        default:
          return std::nullopt;
      }
    }
    return std::nullopt;
  }

  Evaluator& evaluator_;
  Context& context_;
  objects::AccessChecker access_;
  objects::ObjectClass required_ = objects::ObjectClass::Signal;
  EntityRef aggregate_base_;
  std::vector<TargetPart> parts_;
};

}  // namespace

void check_aggregate_targets(Evaluator& evaluator, const unevaluated::ParentMap& parents) {
  AggregateTargets targets(evaluator);
  for (NodeId node : parents.nodes()) targets.check_statement(evaluator.context().current().node(node));
}

}  // namespace vhdl_analyzer::checks
