// The module side of instance elaboration: whether an object is elaborated, the tables of extended
// instances, the cache of unit plans and the storing of constants. Planning and the elaboration of an
// instance's contents belong to elaboration, which calls these.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>

#include "runtime/module/module.h"
#include "util/result.h"

namespace runtime::module {

// Object kinds of the scope tables: 0 signals, 1 constants, 2 files, 3 variables.
bool is_elaborated(Module& module, std::uint32_t instance_id, std::uint32_t kind, std::uint32_t scoped_id);

// The tables of an instance whose entity part lives in the enclosing instance's tables: entries below the
// smaller of the entity plan's count and the enclosing length are copied, the rest up to the new count
// pending.
ScopeTables extended_scope_tables(const ScopeTables& enclosing, const ScopeCounts& entity,
                                  const ScopeCounts& counts);

// Stores a constant's value and layout (read-only heap) at its scoped ID, growing the table.
void declare_constant(Module& module, std::uint32_t instance_id, std::uint32_t scoped_id, std::uint64_t value,
                      std::uint64_t layout);

// The identity of a planned unit: kind 0 an entity, 1 an architecture under its entity (two words: unit and
// node), 2 an entity and an architecture together (four words).
struct UnitKey {
  std::uint32_t kind = 0;
  std::array<std::uint32_t, 4> words{};
  friend bool operator==(const UnitKey& a, const UnitKey& b) {
    std::size_t used = a.kind == 2 ? 4 : 2;
    return a.kind == b.kind && std::equal(a.words.begin(), a.words.begin() + used, b.words.begin());
  }
};
struct UnitKeyHash {
  std::size_t operator()(const UnitKey& key) const {
    std::size_t used = key.kind == 2 ? 4 : 2;
    std::size_t hash = key.kind;
    for (std::size_t k = 0; k < used; ++k) hash = hash * 0x9E3779B97F4A7C15ull + key.words[k];
    return hash;
  }
};

// Each unit is planned once per key; later instances share the cached plan.
template <class Plan, class Error>
class PlanCache {
 public:
  using Planner = std::function<util::Result<std::shared_ptr<const Plan>, Error>()>;
  util::Result<std::shared_ptr<const Plan>, Error> unit_plan(const UnitKey& key, const Planner& plan) {
    if (auto found = plans_.find(key); found != plans_.end()) return found->second;
    auto planned = plan();
    if (!planned) return planned;
    plans_.emplace(key, *planned);
    return planned;
  }
  std::size_t size() const { return plans_.size(); }

 private:
  std::unordered_map<UnitKey, std::shared_ptr<const Plan>, UnitKeyHash> plans_;
};

}  // namespace runtime::module
