// What one top-level static evaluation carries through its nested evaluations.
#pragma once

#include <bit>
#include <cstdint>
#include <vector>

#include <boost/unordered/unordered_flat_map.hpp>

#include "ast-core/ids.h"
#include "vhdl/analyzer/eval/element_budget.h"
#include "vhdl/analyzer/eval/fold_operators.h"
#include "vhdl/analyzer/static_value.h"

namespace vhdl_analyzer {

// The element budget of the evaluation, what its concatenations checked, and the results of the expressions
// already evaluated in it (the values of constants and generics, by their value expression). Constants built
// from each other, as in c1 := c0 & c0; c2 := c1 & c1, are then evaluated once each instead of once per
// reference; a result holds its composite value by shared storage. Most evaluations remember a few results:
// the open-addressed table takes one allocation for them, not one per result. Its entries move when it
// grows, so callers copy a result before they evaluate further.
class EvaluationState {
 public:
  ElementBudget& budget() { return budget_; }
  ConcatChecks& concat_checks() { return concat_checks_; }

  const StaticResult* find(ast_core::EntityRef expression) const {
    if (std::uint32_t* slot = home_slot(expression)) return *slot == 0 ? nullptr : &home_results_[*slot - 1];
    auto found = results_.find(key(expression));
    return found == results_.end() ? nullptr : &found->second;
  }
  const StaticResult& remember(ast_core::EntityRef expression, StaticResult result) {
    if (std::uint32_t* slot = home_slot(expression)) {
      if (*slot != 0) return home_results_[*slot - 1] = std::move(result);
      home_results_.push_back(std::move(result));
      *slot = static_cast<std::uint32_t>(home_results_.size());
      return home_results_.back();
    }
    return results_.insert_or_assign(key(expression), std::move(result)).first->second;
  }
  // Keeps the results of the first `nodes` nodes of one unit, the one most evaluated, by node: a position
  // per node, the results themselves only for the nodes evaluated, which are few in most units.
  void set_home(ast_core::UnitId unit, std::size_t nodes) {
    home_ = unit;
    home_slots_.assign(nodes, 0);
    home_results_.clear();
  }

 private:
  // The home table's position of a node's result (one past it; 0 for none), or null outside the table.
  std::uint32_t* home_slot(ast_core::EntityRef ref) const {
    if (ref.unit != home_ || !ref.node.is_some() || ref.node.index() >= home_slots_.size()) return nullptr;
    return &home_slots_[ref.node.index()];
  }
  static std::uint64_t key(ast_core::EntityRef ref) {
    return (std::uint64_t{ref.unit.value} << 32) | ref.node.value;
  }
  struct Hash {
    std::size_t operator()(std::uint64_t key) const { return std::rotl(key * 0xF1357AEA2E62A9C5ull, 26); }
  };

  ElementBudget budget_;
  ConcatChecks concat_checks_;
  ast_core::UnitId home_;
  mutable std::vector<std::uint32_t> home_slots_;
  std::vector<StaticResult> home_results_;
  boost::unordered_flat_map<std::uint64_t, StaticResult, Hash> results_;
};

}  // namespace vhdl_analyzer
