#include "vhdl/analyzer/member_index_store.h"

namespace vhdl_analyzer {

std::shared_ptr<const MemberHashIndex> MemberIndexStore::index(
    const vhdl_ast::ScopeTable& table, const std::shared_ptr<const vhdl_ast::DesignUnit>& owner,
    const std::function<MemberHashIndex()>& build) {
  {
    std::lock_guard lock(mutex_);
    auto found = entries_.find(&table);
    if (found != entries_.end() && found->second.owner == owner) return found->second.index;
  }
  auto built = std::make_shared<const MemberHashIndex>(build());
  std::lock_guard lock(mutex_);
  entries_[&table] = Entry{owner, built};
  return built;
}

std::size_t MemberIndexStore::size() const {
  std::lock_guard lock(mutex_);
  return entries_.size();
}

}  // namespace vhdl_analyzer
