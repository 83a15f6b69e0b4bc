// What an operator symbol denotes where only use clauses of units that no longer change make it visible,
// kept beyond one analysis: the units of a project that use the same packages look up `+`, `=` and `and`
// once between them rather than once each.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "ast-core/ids.h"
#include "vhdl/ast/design_unit.h"

namespace vhdl_analyzer {

class OperatorLookupStore {
 public:
  // What the lookup read: the operator, then for each use item met, innermost region first, a tag and the
  // references it selects from or names.
  using Key = std::vector<std::uint64_t>;
  struct Answer {
    std::uint8_t outcome = 0;  // a visibility::LookupResult::Outcome
    std::vector<ast_core::EntityRef> declarations;
    std::vector<ast_core::EntityRef> visible;  // the visible set of the declarations
    // The units the answer was read from, each as it was then.
    std::vector<std::pair<ast_core::UnitId, std::weak_ptr<const vhdl_ast::DesignUnit>>> units;
  };
  using CurrentUnit = std::function<std::shared_ptr<const vhdl_ast::DesignUnit>(ast_core::UnitId)>;

  // The answer kept under the key while every unit it was read from is still the one `current` gives.
  std::shared_ptr<const Answer> find(const Key& key, const CurrentUnit& current) const;
  // Keeps an answer; answers of units that are gone are dropped as the store grows.
  void store(Key key, Answer answer);
  std::size_t size() const;

 private:
  struct KeyHash {
    std::size_t operator()(const Key& key) const;
  };
  void drop_dead_entries();

  mutable std::mutex mutex_;
  std::unordered_map<Key, std::shared_ptr<const Answer>, KeyHash> entries_;
  std::size_t sweep_at_ = 256;
};

}  // namespace vhdl_analyzer
