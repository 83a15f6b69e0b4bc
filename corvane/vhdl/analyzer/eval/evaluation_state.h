// What one top-level static evaluation carries through its nested evaluations.
#pragma once

#include <bit>
#include <cstdint>
#include <unordered_map>

#include "ast-core/ids.h"
#include "vhdl/analyzer/eval/element_budget.h"
#include "vhdl/analyzer/static_value.h"

namespace vhdl_analyzer {

// The element budget of the evaluation and the results of the expressions already evaluated in it (the
// values of constants and generics, by their value expression). Constants built from each other, as in
// c1 := c0 & c0; c2 := c1 & c1, are then evaluated once each instead of once per reference; a result holds
// its composite value by shared storage.
class EvaluationState {
 public:
  ElementBudget& budget() { return budget_; }

  const StaticResult* find(ast_core::EntityRef expression) const {
    auto found = results_.find(key(expression));
    return found == results_.end() ? nullptr : &found->second;
  }
  const StaticResult& remember(ast_core::EntityRef expression, StaticResult result) {
    return results_.insert_or_assign(key(expression), std::move(result)).first->second;
  }

 private:
  static std::uint64_t key(ast_core::EntityRef ref) {
    return (std::uint64_t{ref.unit.value} << 32) | ref.node.value;
  }
  struct Hash {
    std::size_t operator()(std::uint64_t key) const { return std::rotl(key * 0xF1357AEA2E62A9C5ull, 26); }
  };

  ElementBudget budget_;
  std::unordered_map<std::uint64_t, StaticResult, Hash> results_;
};

}  // namespace vhdl_analyzer
