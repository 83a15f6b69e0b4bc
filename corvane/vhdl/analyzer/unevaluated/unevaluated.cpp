#include "vhdl/analyzer/unevaluated/unevaluated.h"

#include <algorithm>

#include "vhdl/analyzer/choices/choice_entries.h"
#include "vhdl/analyzer/eval/operation_codes.h"
#include "vhdl/analyzer/eval/scalar_ranges.h"
#include "vhdl/analyzer/static_types.h"
#include "vhdl/analyzer/type_queries.h"
#include "vhdl/ast/statement_kinds.h"
#include "vhdl/ast/traversal.h"

namespace vhdl_analyzer::unevaluated {

namespace {

EntityRef at(EntityRef ref, NodeId node) { return node.is_some() ? EntityRef{ref.unit, node} : EntityRef{}; }

bool holds(const vhdl_ast::NodeList& list, NodeId node) {
  for (NodeId item : list)
    if (item == node) return true;
  return false;
}

// Whether some earlier condition of a list of branches is true, and the truth of the child's own branch.
struct Branch {
  NodeId condition;
  bool holds_child = false;
};

bool branch_unevaluated(Evaluator& evaluator, EntityRef parent, std::span<const Branch> branches,
                        NodeId child) {
  for (std::size_t j = 0; j < branches.size(); ++j) {
    bool in_body = branches[j].holds_child;
    bool is_condition = branches[j].condition.is_some() && branches[j].condition == child;
    if (!in_body && !is_condition) continue;
    for (std::size_t i = 0; i < j; ++i)
      if (branches[i].condition.is_some() &&
          condition_truth(evaluator, at(parent, branches[i].condition)) == Truth::True)
        return true;
    return in_body && branches[j].condition.is_some() &&
           condition_truth(evaluator, at(parent, branches[j].condition)) == Truth::False;
  }
  return false;
}

// Whether an earlier element of a list of conditional waveforms or expressions has a true condition.
bool after_true_condition(Evaluator& evaluator, EntityRef parent, const vhdl_ast::NodeList& elements,
                          NodeId child) {
  Context& context = evaluator.context();
  for (NodeId element : elements) {
    if (element == child) return false;
    EntityRef ref = at(parent, element);
    NodeId condition;
    if (const auto* waveform = context.node(ref).get_if<vhdl_ast::ConditionalWaveform>())
      condition = waveform->condition;
    if (const auto* expression = context.node(ref).get_if<vhdl_ast::ConditionalExpression>())
      condition = expression->condition;
    if (condition.is_some() && condition_truth(evaluator, at(parent, condition)) == Truth::True) return true;
  }
  return false;
}

std::optional<std::pair<NodeId, bool>> selector_of(const Node& statement) {
  std::optional<std::pair<NodeId, bool>> out;
  statement.visit([&](const auto& payload) {
    using P = std::decay_t<decltype(payload)>;
    if constexpr (std::is_same_v<P, vhdl_ast::CaseGenerateStatement>) {
      out = std::pair{payload.selector, false};
    } else if constexpr (requires {
                           payload.selector;
                           payload.matching;
                         }) {
      out = std::pair{payload.selector, payload.matching};
    }
  });
  return out;
}

std::vector<NodeId> alternatives_of(const Node& statement) {
  std::vector<NodeId> out;
  statement.visit([&](const auto& payload) {
    if constexpr (requires {
                    payload.selector;
                    payload.alternatives;
                  })
      out.assign(payload.alternatives.begin(), payload.alternatives.end());
  });
  return out;
}

bool has_others(const Context& context, EntityRef alternative) {
  for (NodeId choice : choices::alternative_choices(context.node(alternative)))
    if (context.kind(at(alternative, choice)) == NodeKind::OthersChoice) return true;
  return false;
}

bool alternative_unevaluated(Evaluator& evaluator, const ParentMap& parents, EntityRef alternative,
                             NodeId child) {
  Context& context = evaluator.context();
  std::span<const NodeId> own_choices = choices::alternative_choices(context.node(alternative));
  for (NodeId choice : own_choices)
    if (choice == child) return false;
  if (alternative.unit != context.unit_id() || !parents.parent(alternative.node).is_some()) return false;
  std::optional<EntityRef> statement = context.here(parents.parent(alternative.node));
  std::optional<std::pair<NodeId, bool>> selector = selector_of(context.node(*statement));
  if (!selector || selector->second) return false;
  EntityRef selector_node = at(*statement, selector->first);
  std::optional<StaticValue> value = locally_static_value(evaluator, selector_node);
  if (!value) return false;
  EntityRef type = choices::selector_type(context, selector_node);
  if (has_others(context, alternative)) {
    for (NodeId other : alternatives_of(context.node(*statement))) {
      EntityRef ref = at(*statement, other);
      if (ref == alternative || has_others(context, ref)) continue;
      if (choices::choices_cover_value(evaluator, ref, choices::alternative_choices(context.node(ref)), type,
                                       *value) == choices::Cover::Yes)
        return true;
    }
    return false;
  }
  return choices::choices_cover_value(evaluator, alternative, own_choices, type, *value) ==
         choices::Cover::No;
}

}  // namespace

ParentMap::ParentMap(const vhdl_ast::DesignUnit& unit) : parents_(unit.size()) {
  const std::size_t size = unit.size();
  if (size == 0) return;
  // The children of every node, gathered in node order: the node table is read front to back once, and the
  // walk from the root reads only these short lists.
  std::vector<std::uint32_t> first(size + 1);
  std::vector<NodeId> children;
  children.reserve(size);
  for (std::size_t i = 0; i < size; ++i) {
    first[i] = static_cast<std::uint32_t>(children.size());
    vhdl_ast::visit_children(unit.node(NodeId::from_index(i)), [&](NodeId child) {
      if (child.is_some() && child.index() < size) children.push_back(child);
    });
  }
  first[size] = static_cast<std::uint32_t>(children.size());
  std::vector<NodeId> stack{NodeId{0xFFFFFFFFu}};
  std::vector<bool> seen(size, false);
  seen[NodeId{0xFFFFFFFFu}.index()] = true;
  std::size_t reached = 0;
  while (!stack.empty()) {
    NodeId node = stack.back();
    stack.pop_back();
    ++reached;
    for (std::uint32_t at = first[node.index()]; at < first[node.index() + 1]; ++at) {
      const NodeId child = children[at];
      if (seen[child.index()]) continue;
      seen[child.index()] = true;
      parents_[child.index()] = node;
      stack.push_back(child);
    }
  }
  nodes_.reserve(reached);
  for (std::size_t i = 0; i < seen.size(); ++i)
    if (seen[i]) nodes_.push_back(NodeId::from_index(i));
}

NodeId ParentMap::parent(NodeId node) const {
  return node.is_some() && node.index() < parents_.size() ? parents_[node.index()] : NodeId{};
}

std::optional<StaticValue> locally_static_value(Evaluator& evaluator, EntityRef expression) {
  StaticResult result = evaluate_static(evaluator, expression, 0);
  if (!result.ok()) return std::nullopt;
  return result.value();
}

Truth condition_truth(Evaluator& evaluator, EntityRef condition) {
  Context& context = evaluator.context();
  for (int step = 0; step < 64; ++step) {
    const Node& node = context.node(condition);
    if (const auto* paren = node.get_if<vhdl_ast::ParenthesizedExpression>()) {
      condition = at(condition, paren->expression);
      continue;
    }
    if (node.kind() == NodeKind::ImplicitCondition) return Truth::Unknown;
    if (const auto* unary = node.get_if<vhdl_ast::UnaryOperation>())
      if (unary->op == names::Operator::Condition) return Truth::Unknown;
    std::optional<StaticValue> value = locally_static_value(evaluator, condition);
    if (!value || !value->is_scalar(ScalarKind::Enumeration)) return Truth::Unknown;
    return value->scalar().position == 0 ? Truth::False : Truth::True;
  }
  return Truth::Unknown;
}

bool scheme_never_runs(Evaluator& evaluator, EntityRef scheme) {
  Context& context = evaluator.context();
  const Node& node = context.node(scheme);
  if (const auto* loop_while = node.get_if<vhdl_ast::WhileScheme>())
    return condition_truth(evaluator, at(scheme, loop_while->condition)) == Truth::False;
  if (const auto* parameter = node.get_if<vhdl_ast::ParameterSpecification>()) {
    std::optional<RangeBounds> range = range_node_bounds(evaluator, at(scheme, parameter->range), 0);
    if (!range || range->left.kind != range->right.kind || range->left.kind == ScalarKind::Real) return false;
    return ordinal(range->high()) < ordinal(range->low());
  }
  return false;
}

bool is_unevaluated_in(Evaluator& evaluator, const ParentMap& parents, EntityRef parent, EntityRef child) {
  Context& context = evaluator.context();
  const Node& node = context.node(parent);
  NodeId id = child.node;
  switch (node.kind()) {
    case NodeKind::BinaryOperation: {
      const auto& binary = node.get<vhdl_ast::BinaryOperation>();
      if (binary.right != id) return false;
      const auto* implicit =
          context.node(unalias(context, binary.reference)).get_if<vhdl_ast::ImplicitSubprogram>();
      if (implicit == nullptr || implicit->operation < op::AND_THEN || implicit->operation > op::NOR_ELSE)
        return false;
      std::optional<StaticValue> left = locally_static_value(evaluator, at(parent, binary.left));
      if (!left || !left->is_scalar(ScalarKind::Enumeration)) return false;
      bool value = left->scalar().position != 0;
      bool and_like = implicit->operation == op::AND_THEN || implicit->operation == op::NAND_THEN;
      return and_like ? !value : value;
    }
    case NodeKind::ConditionalWaveform: {
      const auto& waveform = node.get<vhdl_ast::ConditionalWaveform>();
      return waveform.condition.is_some() && waveform.condition != id &&
             condition_truth(evaluator, at(parent, waveform.condition)) == Truth::False;
    }
    case NodeKind::ConditionalExpression: {
      const auto& expression = node.get<vhdl_ast::ConditionalExpression>();
      return expression.expression == id && expression.condition.is_some() &&
             condition_truth(evaluator, at(parent, expression.condition)) == Truth::False;
    }
    case NodeKind::ConditionalWaveformAssignment:
      return after_true_condition(evaluator, parent,
                                  node.get<vhdl_ast::ConditionalWaveformAssignment>().waveforms, id);
    case NodeKind::ConcurrentConditionalSignalAssignment:
      return after_true_condition(evaluator, parent,
                                  node.get<vhdl_ast::ConcurrentConditionalSignalAssignment>().waveforms, id);
    case NodeKind::ConditionalForceAssignment:
      return after_true_condition(evaluator, parent,
                                  node.get<vhdl_ast::ConditionalForceAssignment>().expressions, id);
    case NodeKind::ConditionalVariableAssignment:
      return after_true_condition(evaluator, parent,
                                  node.get<vhdl_ast::ConditionalVariableAssignment>().expressions, id);
    case NodeKind::IfStatement: {
      std::vector<Branch> branches;
      for (const vhdl_ast::IfBranch& branch : node.get<vhdl_ast::IfStatement>().branches)
        branches.push_back(Branch{branch.condition, holds(branch.statements, id)});
      return branch_unevaluated(evaluator, parent, branches, id);
    }
    case NodeKind::IfGenerateStatement: {
      std::vector<Branch> branches;
      for (const vhdl_ast::GenerateBranch& branch : node.get<vhdl_ast::IfGenerateStatement>().branches)
        branches.push_back(Branch{branch.condition, branch.body == id});
      return branch_unevaluated(evaluator, parent, branches, id);
    }
    case NodeKind::LoopStatement: {
      const auto& loop = node.get<vhdl_ast::LoopStatement>();
      return loop.scheme.is_some() && holds(loop.statements, id) &&
             scheme_never_runs(evaluator, at(parent, loop.scheme));
    }
    case NodeKind::ForGenerateStatement: {
      const auto& generate = node.get<vhdl_ast::ForGenerateStatement>();
      return generate.body == id &&
             context.kind(at(parent, generate.parameter)) == NodeKind::ParameterSpecification &&
             scheme_never_runs(evaluator, at(parent, generate.parameter));
    }
    case NodeKind::CaseStatementAlternative:
    case NodeKind::SelectedWaveformAlternative:
    case NodeKind::SelectedExpressionAlternative:
    case NodeKind::CaseGenerateAlternative:
      return alternative_unevaluated(evaluator, parents, parent, id);
    default:
      return false;
  }
}

bool in_unevaluated_code(Evaluator& evaluator, const ParentMap& parents, NodeId node) {
  Context& context = evaluator.context();
  for (std::size_t step = 0; step < (std::size_t{1} << 24) && node.is_some(); ++step) {
    NodeId parent = parents.parent(node);
    if (!parent.is_some()) return false;
    if (is_unevaluated_in(evaluator, parents, context.here(parent), context.here(node))) return true;
    node = parent;
  }
  return false;
}

bool in_sequential_code(const Context& context, const ParentMap& parents, NodeId node) {
  for (std::size_t step = 0; step < (std::size_t{1} << 24) && node.is_some(); ++step) {
    NodeKind kind = context.current().node(node).kind();
    if (kind == NodeKind::SubprogramBody || vhdl_ast::is_sequential_statement(kind)) return true;
    switch (kind) {
      case NodeKind::ExpressionChoice:
      case NodeKind::RangeChoice: {
        // The choices of a case statement are checked when it is analysed.
        NodeId parent = parents.parent(node);
        if (parent.is_some() && context.current().node(parent).kind() == NodeKind::CaseStatementAlternative)
          return false;
        break;
      }
      default:
        break;
    }
    node = parents.parent(node);
  }
  return false;
}

}  // namespace vhdl_analyzer::unevaluated
