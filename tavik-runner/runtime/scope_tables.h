// Run-time scope tables: the module's scope tables flattened when it is locked, so that a scoped signal or
// driver ID resolves with an addition and a read. The entries a scope shares with its parent are kept once,
// in the parent.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "util/fatal.h"

namespace runtime::module {
class Module;
}

namespace runtime::scope_tables {

// Where a scope's own entries start.
struct ScopeBases {
  std::uint32_t signal_base = 0;
  std::uint32_t driver_base = 0;
};
// How many leading entries a scope shares with its parent.
struct ScopePrefixes {
  std::uint32_t signals = 0;
  std::uint32_t drivers = 0;
};

// Read-only heap addresses of a composite object: ID array, layout, value layout; zeros for scalars.
using AddressTriple = std::array<std::uint64_t, 3>;

struct RunTimeScopeTables {
  std::vector<ScopeBases> scope_bases;
  std::vector<ScopePrefixes> scope_prefixes;  // by scope index, as the bases
  std::vector<std::uint32_t> scope_parents;   // the parent's scope index, for a scope with a prefix
  std::vector<std::uint32_t> signal_ids;      // complement of the signal ID, 0xFFFFFFFF pending or composite
  std::vector<std::uint32_t> driver_ids;
  std::vector<AddressTriple> signal_addresses;
  std::vector<AddressTriple> driver_addresses;
  ScopeBases global_bases;
};

// The figures of the "scope tables" statistics event.
struct BuildStatistics {
  std::uint64_t entries = 0;
  std::uint64_t bytes = 0;
  std::uint64_t read_only_heap_bytes = 0;
  std::uint64_t read_write_heap_bytes = 0;
  std::uint64_t micros = 0;
};

// An elaborated object record as the run driver hands it over: kind, then three read-only heap offsets.
struct ObjectRecord {
  std::uint32_t kind = 0;
  std::uint64_t third = 0;
  std::uint64_t first = 0;
  std::uint64_t second = 0;
};
// Address triples (first, second, and third for kind 1) with tag 2; zeros for kind 2 or a second offset equal
// to the marker.
std::vector<AddressTriple> entry_addresses(const std::vector<ObjectRecord>& records, std::uint64_t marker);

RunTimeScopeTables build(const module::Module& module, BuildStatistics* statistics = nullptr);

// Fatal "scope {} looks up {}, which is pending or not a scalar".
[[noreturn, gnu::cold]] void fail_lookup(std::uint32_t scope_id, std::uint32_t scoped_id, const char* prefix);

namespace detail {

// The table position of an instance's entry: a position below the scope's prefix is its parent's.
inline std::uint64_t instance_position(const RunTimeScopeTables& tables, bool driver, std::uint32_t scope,
                                       std::uint32_t low) {
  for (;;) {
    const ScopePrefixes& prefixes = tables.scope_prefixes[scope];
    std::uint32_t prefix = driver ? prefixes.drivers : prefixes.signals;
    if (low >= prefix) {
      const ScopeBases& bases = tables.scope_bases[scope];
      return std::uint64_t{driver ? bases.driver_base : bases.signal_base} + (low - prefix);
    }
    scope = tables.scope_parents[scope];
  }
}

// The table position of a scoped ID: from the scope's bases, or the global ones for a global scoped ID.
inline std::uint64_t position(const RunTimeScopeTables& tables, bool driver, std::uint32_t scope_id,
                              std::uint32_t scoped_id) {
  std::uint32_t low = ~scoped_id & 0x7FFFFFFFu;
  if ((scoped_id & 0x80000000u) == 0)
    return std::uint64_t{driver ? tables.global_bases.driver_base : tables.global_bases.signal_base} + low;
  return instance_position(tables, driver, ~scope_id, low);
}

// The ID of a scalar entry. In line, as processes resolve their signals and drivers at each entry.
inline std::uint32_t lookup(const RunTimeScopeTables& tables, bool driver, std::uint32_t scope_id,
                            std::uint32_t scoped_id, const char* prefix) {
  TAVIK_ASSERT((scoped_id & 0x80000000u) == 0 || ~scope_id < tables.scope_bases.size(),
               "a scope ID names an instance of the run-time scope tables");
  const std::vector<std::uint32_t>& table = driver ? tables.driver_ids : tables.signal_ids;
  std::uint64_t index = position(tables, driver, scope_id, scoped_id);
  TAVIK_ASSERT(index < table.size(), "a scoped ID lies inside the run-time scope tables");
  std::uint32_t entry = table[index];
  if (entry == 0xFFFFFFFFu) [[unlikely]]
    fail_lookup(scope_id, scoped_id, prefix);
  return ~entry;
}

}  // namespace detail

// The address triple of a composite signal or driver entry; null when the tables hold none for it (a pending
// or scalar entry, a scope or position outside them), which the module's own entry then reports.
inline const AddressTriple* composite_addresses(const RunTimeScopeTables& tables, bool driver,
                                                std::uint32_t scope_id, std::uint32_t scoped_id) {
  if ((scoped_id & 0x80000000u) != 0 && ~scope_id >= tables.scope_bases.size()) return nullptr;
  std::uint64_t index = detail::position(tables, driver, scope_id, scoped_id);
  const std::vector<AddressTriple>& triples = driver ? tables.driver_addresses : tables.signal_addresses;
  if (index >= triples.size() || triples[index][0] == 0) return nullptr;
  return &triples[index];
}

// Fatal for an entry that is pending or not a scalar.
inline std::uint32_t signal_id(const RunTimeScopeTables& tables, std::uint32_t scope_id,
                               std::uint32_t scoped_id) {
  return detail::lookup(tables, false, scope_id, scoped_id, "ss");
}
inline std::uint32_t driver_id(const RunTimeScopeTables& tables, std::uint32_t scope_id,
                               std::uint32_t scoped_id) {
  return detail::lookup(tables, true, scope_id, scoped_id, "sp");
}

}  // namespace runtime::scope_tables
