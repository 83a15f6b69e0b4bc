// Code that never runs: branches, loop bodies and operands that locally static conditions and values rule
// out, so that static errors in them are not reported.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "vhdl/analyzer/context.h"
#include "vhdl/analyzer/evaluate_static.h"

namespace vhdl_analyzer::unevaluated {

enum class Truth : std::uint8_t { False, True, Unknown };

// The syntactic parents of the current unit's nodes, gathered once from the root.
class ParentMap {
 public:
  explicit ParentMap(const vhdl_ast::DesignUnit& unit);
  // The parent of a node of the tree; none for the root and for nodes outside the tree.
  NodeId parent(NodeId node) const;
  // The nodes of the tree in source order.
  std::span<const NodeId> nodes() const { return nodes_; }

 private:
  std::vector<NodeId> parents_;  // by node index
  std::vector<NodeId> nodes_;
};

// The static value of an expression when it has one.
std::optional<StaticValue> locally_static_value(Evaluator& evaluator, EntityRef expression);
// False or true for a condition with a static enumeration value; unknown for `??` and everything else.
Truth condition_truth(Evaluator& evaluator, EntityRef condition);
// Whether the child of this parent is never evaluated.
bool is_unevaluated_in(Evaluator& evaluator, const ParentMap& parents, EntityRef parent, EntityRef child);
// Whether any enclosing construct of a node of the current unit never evaluates it.
bool in_unevaluated_code(Evaluator& evaluator, const ParentMap& parents, NodeId node);
// Whether a node of the current unit is evaluated only when a sequential statement runs or a subprogram is
// called: its static failures show at run time, if that code ever runs.
bool in_sequential_code(const Context& context, const ParentMap& parents, NodeId node);
// Whether an iteration scheme provably never runs its body.
bool scheme_never_runs(Evaluator& evaluator, EntityRef scheme);

}  // namespace vhdl_analyzer::unevaluated
