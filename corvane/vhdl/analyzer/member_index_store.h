// Indexes of the member tables of units that no longer change, kept beyond one analysis so that each
// analysis of a project does not hash and sort the tables of the same packages again.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "vhdl/ast/design_unit.h"

namespace vhdl_analyzer {

// A member table's (designator hash, entry index) pairs, sorted.
using MemberHashIndex = std::vector<std::pair<std::uint64_t, std::uint32_t>>;

class MemberIndexStore {
 public:
  // The index of a member table of the unit, built by `build` on the first request. An entry is found
  // again only while its unit lives: a table at the same address in another unit is built anew. Entries
  // of units that are gone are dropped as the store grows, so replaced units are never kept alive.
  std::shared_ptr<const MemberHashIndex> index(const vhdl_ast::ScopeTable& table,
                                               const std::shared_ptr<const vhdl_ast::DesignUnit>& owner,
                                               const std::function<MemberHashIndex()>& build);
  std::size_t size() const;

 private:
  struct Entry {
    std::weak_ptr<const vhdl_ast::DesignUnit> owner;
    std::shared_ptr<const MemberHashIndex> index;
  };
  void drop_dead_entries();

  mutable std::mutex mutex_;
  std::unordered_map<const vhdl_ast::ScopeTable*, Entry> entries_;
  std::size_t sweep_at_ = 64;
};

}  // namespace vhdl_analyzer
