// The five tables of objects declared in one scope (a design-entity instance, or the global packages).
#pragma once

#include <cstdint>
#include <vector>

#include "util/fatal.h"

namespace runtime::module {

// Signal and driver entries: tag 2 while pending; value address of the ID array and layout address are
// read-only heap offsets.
struct IdArrayEntry {
  std::uint64_t tag = 2;
  std::uint64_t word = 0;
  std::uint64_t value = 0;
  std::uint64_t layout = 0;
};
struct ConstantEntry {
  std::uint64_t set = 0;  // 0 before elaboration
  std::uint64_t value = 0;
  std::uint64_t layout = 0;
};
struct FileEntry {
  std::uint64_t file_id = 0;
};
// Variable entries: tag 2 pending, 1 a read-only heap offset, 0 an address.
struct VariableEntry {
  std::uint64_t tag = 2;
  std::uint64_t address = 0;
  std::uint64_t layout = 0;
};

// The object counts of a design unit's plan.
struct ScopeCounts {
  std::uint32_t signals = 0;
  std::uint32_t constants = 0;
  std::uint32_t files = 0;
  std::uint32_t variables = 0;
  std::uint32_t drivers = 0;
};

struct ScopeTables {
  std::vector<IdArrayEntry> signals;
  std::vector<ConstantEntry> constants;
  std::vector<FileEntry> files;
  std::vector<VariableEntry> variables;
  std::vector<IdArrayEntry> drivers;

  // Tables filled with that many entries in their before-elaboration state.
  static ScopeTables with_counts(const ScopeCounts& counts);
};

// Extends a table with before-elaboration entries up to `index` and answers that entry.
template <class Entry>
Entry& grow_to(std::vector<Entry>& table, std::uint32_t index) {
  while (table.size() <= index) {
    TAVIK_ASSERT(table.size() < 0xFFFFFFFFu, "assertion failed: self.elements.len() <= K::MAX as usize");
    table.emplace_back();
  }
  return table[index];
}

}  // namespace runtime::module
