// Run-time scope tables: the module's scope tables flattened when it is locked, so that a scoped signal or
// driver ID resolves with an addition and a read. The entries a scope shares with its parent are kept once,
// in the parent.
#include "runtime/scope_tables.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <string>

#include "memory/segmented_address.h"
#include "runtime/module/module.h"

namespace runtime::scope_tables {
namespace {

std::uint32_t length_of(std::size_t size) {
  TAVIK_ASSERT(size <= 0xFFFFFFFFu, "a scope table has at most `u32::MAX` entries");
  return static_cast<std::uint32_t>(size);
}

// How many leading entries of a scope's table equal its parent's.
std::uint32_t shared_prefix(const module::ScopeTable<module::IdArrayEntry>& own,
                            const module::ScopeTable<module::IdArrayEntry>& parent) {
  std::size_t count = std::min(own.size(), parent.size());
  // The entries a nested table shares with its parent's are the parent's own.
  std::size_t k = own.enclosing() == &parent ? std::min<std::size_t>(own.shared(), count) : 0;
  while (k < count && own[k].tag == parent[k].tag && own[k].word == parent[k].word &&
         own[k].value == parent[k].value && own[k].layout == parent[k].layout)
    ++k;
  return length_of(k);
}

// Appends the entries from `first` on.
void append(const module::Module& module, const module::ScopeTable<module::IdArrayEntry>& entries,
            std::size_t first, std::vector<std::uint32_t>& ids, std::vector<AddressTriple>& addresses) {
  std::uint64_t id_layout = module.builtin_layout(module::BuiltinLayout::Id);
  for (std::size_t k = first; k < entries.size(); ++k) {
    const module::IdArrayEntry& entry = entries[k];
    bool pending = entry.tag == 2;
    bool scalar = !pending && memory::segment_offset(entry.layout) == id_layout;
    if (scalar) {
      std::uint32_t id;
      std::memcpy(&id, module.read_only_heap.base() + memory::segment_offset(entry.value), 4);
      ids.push_back(~id);
    } else {
      ids.push_back(0xFFFFFFFFu);
    }
    if (pending || scalar) {
      addresses.push_back({0, 0, 0});
      continue;
    }
    auto read_only = [](std::uint64_t offset) {
      return memory::make_address(memory::Segment::ReadOnlyHeap, memory::segment_offset(offset));
    };
    // The second word of an entry carries the value layout, when it has one.
    addresses.push_back(
        {read_only(entry.value), read_only(entry.layout), entry.word == 0 ? 0 : read_only(entry.word)});
  }
}

}  // namespace

std::vector<AddressTriple> entry_addresses(const std::vector<ObjectRecord>& records, std::uint64_t marker) {
  std::vector<AddressTriple> triples;
  triples.reserve(records.size());
  auto read_only = [](std::uint64_t offset) {
    return memory::make_address(memory::Segment::ReadOnlyHeap, offset);
  };
  for (const ObjectRecord& record : records) {
    if (record.kind == 2 || record.second == marker) {
      triples.push_back({0, 0, 0});
      continue;
    }
    triples.push_back(
        {read_only(record.first), read_only(record.second), record.kind == 1 ? read_only(record.third) : 0});
  }
  return triples;
}

RunTimeScopeTables build(const module::Module& module, BuildStatistics* statistics) {
  auto start = std::chrono::steady_clock::now();
  RunTimeScopeTables tables;
  // A scope shares its leading entries with the scope it was nested in, made before it, as far as they agree.
  std::size_t scopes = module.instance_scopes.size();
  tables.scope_prefixes.resize(scopes);
  tables.scope_parents.resize(scopes, 0);
  for (std::size_t k = 0; k < scopes; ++k) {
    const module::InstanceNames* names = module.instance_names(~length_of(k));
    std::uint32_t parent = names == nullptr ? 0xFFFFFFFFu : ~names->parent;
    if (names == nullptr || names->parent == 0 || parent >= k) continue;
    const module::ScopeTables& own = module.instance_scopes[k];
    const module::ScopeTables& enclosing = module.instance_scopes[parent];
    tables.scope_prefixes[k] = {shared_prefix(own.signals, enclosing.signals),
                                shared_prefix(own.drivers, enclosing.drivers)};
    tables.scope_parents[k] = parent;
  }
  // Sized once: a design of a million instances would otherwise copy its tables as they double.
  std::size_t signals = module.global_scope.signals.size();
  std::size_t drivers = 0;
  for (std::size_t k = 0; k < scopes; ++k) {
    signals += module.instance_scopes[k].signals.size() - tables.scope_prefixes[k].signals;
    drivers += module.instance_scopes[k].drivers.size() - tables.scope_prefixes[k].drivers;
  }
  tables.scope_bases.reserve(scopes);
  tables.signal_ids.reserve(signals);
  tables.signal_addresses.reserve(signals);
  tables.driver_ids.reserve(drivers);
  tables.driver_addresses.reserve(drivers);
  for (std::size_t k = 0; k < scopes; ++k) {
    const module::ScopeTables& scope = module.instance_scopes[k];
    tables.scope_bases.push_back({length_of(tables.signal_ids.size()), length_of(tables.driver_ids.size())});
    append(module, scope.signals, tables.scope_prefixes[k].signals, tables.signal_ids,
           tables.signal_addresses);
    append(module, scope.drivers, tables.scope_prefixes[k].drivers, tables.driver_ids,
           tables.driver_addresses);
  }
  tables.global_bases = {length_of(tables.signal_ids.size()), length_of(tables.driver_ids.size())};
  append(module, module.global_scope.signals, 0, tables.signal_ids, tables.signal_addresses);
  if (statistics != nullptr) {
    statistics->entries = tables.signal_ids.size() + tables.driver_ids.size();
    statistics->bytes = 4 * statistics->entries + 8 * (tables.scope_bases.size() + 1) + 12 * scopes +
                        24 * (tables.signal_addresses.size() + tables.driver_addresses.size());
    statistics->read_only_heap_bytes = module.read_only_heap.length();
    statistics->read_write_heap_bytes = module.read_write_heap.length();
    statistics->micros = static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start)
            .count());
  }
  return tables;
}

void fail_lookup(std::uint32_t scope_id, std::uint32_t scoped_id, const char* prefix) {
  util::fatal("scope sc" + std::to_string(~scope_id) + " looks up " + prefix + std::to_string(~scoped_id) +
              ", which is pending or not a scalar");
}

}  // namespace runtime::scope_tables
