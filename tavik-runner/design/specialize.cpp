// Process specialisation: groups of process instances of one function that see the same known constants
// and constant signals get a copy of the function with those values bound. Constants that decide no branch
// split no group: they are bound where every instance sees the same. A group needs eight instances, unless
// the function's instances see at most four sets of values (a test bench's one DUT, a few channels): then
// each set gets its copy, which costs an optimisation and a native compile apiece. Sets whose copies come
// out alike (the values that differ fold away) share one, compiled once.
#include "design/specialize.h"

#include <algorithm>
#include <span>

#include <boost/unordered/unordered_flat_map.hpp>

#include "design/scoped_values.h"
#include "mir/layouts/memory.h"
#include "mir/optimize/apply_binding.h"
#include "mir/optimize/optimize.h"
#include "mir/specialize.h"

namespace design::specialize {

namespace {

constexpr std::size_t MINIMUM_INSTANCES = 8;
constexpr std::size_t FEW_VALUE_SETS = 4;

using KeyEntry = std::optional<std::uint64_t>;
using Key = std::vector<KeyEntry>;

struct KeyHash {
  std::size_t operator()(const Key& key) const {
    std::size_t hash = key.size();
    for (const KeyEntry& entry : key) hash = hash * 0x9E3779B97F4A7C15ull + (entry ? *entry * 31 + 1 : 0);
    return hash;
  }
};

struct Specializer {
  Design& design;
  const std::vector<std::optional<std::uint64_t>>& constant_slots;

  runtime::module::ScopeTables& tables(std::uint32_t instance, std::uint32_t scoped_id) {
    return design.module->scope(instance, scoped_id);
  }
  static std::uint32_t table_index(std::uint32_t scoped_id) {
    return runtime::module::scoped_index(scoped_id);
  }

  // Binding keys are the complements of the scoped ids that the code names.
  KeyEntry constant(std::uint32_t instance, std::uint32_t key) {
    std::uint32_t scoped_id = ~key;
    const auto& constants = tables(instance, scoped_id).constants;
    std::uint32_t index = table_index(scoped_id);
    TAVIK_ASSERT(index < constants.size(), "a constant read by a process is in its scope's table");
    return stored_constant_value(*design.module, constants[index]);
  }

  KeyEntry signal(std::uint32_t instance, std::uint32_t key) {
    std::uint32_t scoped_id = ~key;
    SignalId slot = resolve_scoped_signal(*design.module, instance, scoped_id);
    if (slot == 0 || index_of(slot) >= constant_slots.size()) return std::nullopt;
    return constant_slots[index_of(slot)];
  }
};

// Whether two codes hold the same pool and words.
bool same_code(const mir::Code& a, const mir::Code& b) {
  if (a.pool_count() != b.pool_count()) return false;
  for (std::uint32_t k = 0; k < a.pool_count(); ++k)
    if (a.pool_entry(k) != b.pool_entry(k)) return false;
  const std::span<const std::uint32_t> words = a.words();
  const std::span<const std::uint32_t> other = b.words();
  return std::equal(words.begin(), words.end(), other.begin(), other.end());
}

// Whether a copy just made is the code of an entry already defined, so that the entry can serve both.
bool same_definition(const runtime::module::FunctionEntry& entry, const mir::FunctionDefinition& copy) {
  return same_code(entry.code, copy.code) && entry.memory_ranges == copy.memory_ranges &&
         entry.parameters == copy.parameters && entry.results == copy.results &&
         entry.locals == copy.locals && entry.regions == copy.regions &&
         entry.forbids_wait_in_callees == copy.forbids_wait_in_callees &&
         entry.simulation_only == copy.simulation_only;
}

// A constant pays for a copy of its own when it decides a branch, which the copy folds with the code it
// skips; one that only feeds data saves a lookup per read, less than the optimisation and native compile of
// one more copy. Such a constant stays bound where every instance sees it (the one copy replaces the
// function) and is left unbound where it would split the instances. (A constant signal stays a key: binding
// it quiets its events.)
void unbind_splitting_values(std::vector<Key>& keys, const std::vector<std::uint32_t>& constants,
                             const std::vector<std::uint32_t>& deciding) {
  for (std::size_t k = 0; k < constants.size(); ++k) {
    if (std::find(deciding.begin(), deciding.end(), constants[k]) != deciding.end()) continue;
    bool shared = std::all_of(keys.begin(), keys.end(), [&](const Key& key) { return key[k] == keys[0][k]; });
    if (shared) continue;
    for (Key& key : keys) key[k].reset();
  }
}

}  // namespace

std::vector<ProcessVariant> specialize(Design& design,
                                       const std::vector<std::optional<std::uint64_t>>& constant_slots,
                                       Counters* counters) {
  auto& module = *design.module;
  Specializer specializer{design, constant_slots};
  // Process instances grouped by function, groups in order of first appearance.
  std::vector<std::pair<FunctionId, std::vector<ProcessId>>> groups;
  boost::unordered_flat_map<FunctionId, std::size_t> group_of;
  for (std::size_t p = 0; p < module.processes.size(); ++p) {
    FunctionId function = module.processes[p].function;
    auto [entry, inserted] = group_of.try_emplace(function, groups.size());
    if (inserted) groups.emplace_back(function, std::vector<ProcessId>{});
    groups[entry->second].second.push_back(id_of(p));
  }

  std::vector<ProcessVariant> variants;
  for (const auto& [function, instances] : groups) {
    if (function == 0) continue;
    // The entry may move as variants are declared; the retained body stays where it is.
    const mir::RetainedFunction* body = module.functions.entry(function).source.get();
    if (body == nullptr) continue;
    const auto* blocks = std::get_if<optimize::Blocks>(&body->body);
    if (blocks == nullptr) continue;
    optimize::apply_binding::BindingUses uses =
        optimize::apply_binding::binding_uses(blocks->cfg, body->frame);
    if (uses.constants.empty() && uses.signals.empty()) continue;
    count(counters, "functions", 1);

    std::vector<Key> keys;
    keys.reserve(instances.size());
    for (ProcessId process : instances) {
      std::uint32_t instance = module.processes[index_of(process)].scope;
      Key& key = keys.emplace_back();
      key.reserve(uses.constants.size() + uses.signals.size());
      for (std::uint32_t id : uses.constants) key.push_back(specializer.constant(instance, id));
      for (std::uint32_t id : uses.signals) key.push_back(specializer.signal(instance, id));
    }
    if (keys.size() > 1)
      unbind_splitting_values(keys, uses.constants,
                              optimize::apply_binding::deciding_constants(blocks->cfg, body->frame));
    std::vector<std::pair<Key, std::vector<ProcessId>>> candidates;
    boost::unordered_flat_map<Key, std::size_t, KeyHash> candidate_of;
    for (std::size_t i = 0; i < instances.size(); ++i) {
      auto [entry, inserted] = candidate_of.try_emplace(keys[i], candidates.size());
      if (inserted) candidates.emplace_back(std::move(keys[i]), std::vector<ProcessId>{});
      candidates[entry->second].second.push_back(instances[i]);
    }

    bool few = candidates.size() <= FEW_VALUE_SETS;

    const std::size_t first_variant = variants.size();
    for (auto& [key, members] : candidates) {
      if (members.size() < MINIMUM_INSTANCES && !few) continue;
      if (std::none_of(key.begin(), key.end(), [](const KeyEntry& entry) { return entry.has_value(); }))
        continue;
      ProcessVariant variant;
      optimize::Binding binding;
      for (std::size_t k = 0; k < uses.constants.size(); ++k)
        if (key[k]) variant.constants[uses.constants[k]] = binding.constants[uses.constants[k]] = *key[k];
      for (std::size_t k = 0; k < uses.signals.size(); ++k)
        if (const KeyEntry& entry = key[uses.constants.size() + k])
          variant.signals[uses.signals[k]] = binding.signals[uses.signals[k]] = *entry;
      mir::FunctionDefinition specialised = mir::specialize_function(
          *body, mir::FunctionId{id_of(module.functions.size())}, binding, design.switches);
      std::uint32_t id = 0;
      for (std::size_t v = first_variant; v < variants.size() && id == 0; ++v)
        if (same_definition(module.functions.entry(variants[v].specialised), specialised))
          id = variants[v].specialised;
      if (id == 0) {
        id = module.functions.declare();
        TAVIK_ASSERT(id == specialised.function.value,
                     "a variant is declared under the id it was encoded for");
        module.functions.define(id, std::move(specialised));
        count(counters, "defined", 1);
      }
      for (ProcessId process : members) module.processes[index_of(process)].function = id;
      count(counters, "variants", 1);
      count(counters, "instances", members.size());
      count(counters, "constants", variant.constants.size());
      count(counters, "signals", variant.signals.size());
      variant.instances = members;
      variant.function = function;
      variant.specialised = id;
      variants.push_back(std::move(variant));
    }
  }
  return variants;
}

}  // namespace design::specialize
