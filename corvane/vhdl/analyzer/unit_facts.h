// What analyses derive from a loaded unit, which no longer changes: built once for every analysis that
// reads the unit, from any thread, and kept with the unit so that it is freed when the unit is dropped or
// analysed again.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <unordered_map>
#include <utility>

#include "vhdl/ast/design_unit.h"

namespace vhdl_analyzer {

namespace unevaluated {
class ParentMap;
}
namespace visibility {
class VisibleSet;
}
namespace resolve {
struct CallFacts;
}

class UnitFacts final : public vhdl_ast::UnitAttachment {
 public:
  UnitFacts();
  ~UnitFacts() override;

  // The facts of a loaded unit, which must no longer change.
  static UnitFacts& of(const vhdl_ast::DesignUnit& unit);

  // The syntactic parents of the unit's nodes, built on the first request.
  const unevaluated::ParentMap& parents(const vhdl_ast::DesignUnit& unit);

  // The visible set that a selection from a member table of the unit found under the designator whose
  // first entry is `first`; null while none is kept.
  const visibility::VisibleSet* selected(const vhdl_ast::ScopeTable& table, std::uint32_t first) const;
  // Keeps the set selected there unless another analysis kept one first; the set kept.
  const visibility::VisibleSet& keep_selected(const vhdl_ast::ScopeTable& table, std::uint32_t first,
                                              visibility::VisibleSet set);

  // The call facts of the subprogram at that node of the unit, found where every type they name is known
  // (which no other analysis can see otherwise); null while none are kept.
  const resolve::CallFacts* call_facts(ast_core::NodeId node) const;
  // Keeps those facts unless another analysis kept some first; the facts kept.
  const resolve::CallFacts& keep_call_facts(ast_core::NodeId node, const resolve::CallFacts& facts);

 private:
  struct SelectionKeyHash {
    std::size_t operator()(const std::pair<const vhdl_ast::ScopeTable*, std::uint32_t>& key) const;
  };

  std::once_flag parents_built_;
  std::unique_ptr<const unevaluated::ParentMap> parents_;
  mutable std::shared_mutex selected_mutex_;
  std::unordered_map<std::pair<const vhdl_ast::ScopeTable*, std::uint32_t>,
                     std::unique_ptr<const visibility::VisibleSet>, SelectionKeyHash>
      selected_;
  mutable std::shared_mutex call_facts_mutex_;
  std::unordered_map<std::uint32_t, std::unique_ptr<const resolve::CallFacts>> call_facts_;
};

}  // namespace vhdl_analyzer
