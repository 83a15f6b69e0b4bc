#include "vhdl/analyzer/member_index_store.h"

#include <algorithm>

namespace vhdl_analyzer {

std::shared_ptr<const MemberHashIndex> MemberIndexStore::index(
    const vhdl_ast::ScopeTable& table, const std::shared_ptr<const vhdl_ast::DesignUnit>& owner,
    const std::function<MemberHashIndex()>& build) {
  {
    std::lock_guard lock(mutex_);
    auto found = entries_.find(&table);
    if (found != entries_.end() && found->second.owner.lock() == owner) return found->second.index;
  }
  auto built = std::make_shared<const MemberHashIndex>(build());
  std::lock_guard lock(mutex_);
  entries_[&table] = Entry{owner, built};
  if (entries_.size() >= sweep_at_) drop_dead_entries();
  return built;
}

void MemberIndexStore::drop_dead_entries() {
  std::erase_if(entries_, [](const auto& entry) { return entry.second.owner.expired(); });
  sweep_at_ = std::max<std::size_t>(64, 2 * entries_.size());
}

std::size_t MemberIndexStore::size() const {
  std::lock_guard lock(mutex_);
  return entries_.size();
}

}  // namespace vhdl_analyzer
