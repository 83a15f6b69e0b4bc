#include "vhdl/analyzer/operator_lookup_store.h"

#include <algorithm>

namespace vhdl_analyzer {
namespace {

bool units_alive(const OperatorLookupStore::Answer& answer) {
  return std::all_of(answer.units.begin(), answer.units.end(),
                     [](const auto& unit) { return !unit.second.expired(); });
}

}  // namespace

std::size_t OperatorLookupStore::KeyHash::operator()(const Key& key) const {
  std::uint64_t hash = key.size();
  for (std::uint64_t value : key) hash = (hash ^ value) * 0x9E3779B97F4A7C15ull + (hash >> 29);
  return static_cast<std::size_t>(hash);
}

std::shared_ptr<const OperatorLookupStore::Answer> OperatorLookupStore::find(
    const Key& key, const CurrentUnit& current) const {
  std::shared_ptr<const Answer> answer;
  {
    std::lock_guard lock(mutex_);
    auto found = entries_.find(key);
    if (found == entries_.end()) return nullptr;
    answer = found->second;
  }
  for (const auto& [id, unit] : answer->units) {
    std::shared_ptr<const vhdl_ast::DesignUnit> now = current(id);
    if (now == nullptr || now != unit.lock()) return nullptr;
  }
  return answer;
}

void OperatorLookupStore::store(Key key, Answer answer) {
  auto kept = std::make_shared<const Answer>(std::move(answer));
  std::lock_guard lock(mutex_);
  entries_[std::move(key)] = std::move(kept);
  if (entries_.size() >= sweep_at_) drop_dead_entries();
}

void OperatorLookupStore::drop_dead_entries() {
  std::erase_if(entries_, [](const auto& entry) { return !units_alive(*entry.second); });
  sweep_at_ = std::max<std::size_t>(256, 2 * entries_.size());
}

std::size_t OperatorLookupStore::size() const {
  std::lock_guard lock(mutex_);
  return entries_.size();
}

}  // namespace vhdl_analyzer
