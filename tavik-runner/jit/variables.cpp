// The flattened variable lookups of a locked module.
#include "jit/variables.h"

#include "memory/segmented_address.h"
#include "runtime/module/module.h"
#include "util/fatal.h"

namespace jit {

std::optional<std::pair<std::uint64_t, std::uint64_t>> lookup_words(
    const runtime::module::VariableEntry& entry) {
  if (entry.tag == 0) return std::pair<std::uint64_t, std::uint64_t>{entry.address, 0};
  if (entry.tag == 1 && entry.address <= memory::OFFSET_MASK && entry.layout <= memory::OFFSET_MASK)
    return std::pair<std::uint64_t, std::uint64_t>{
        memory::make_address(memory::Segment::ReadOnlyHeap, entry.address),
        memory::make_address(memory::Segment::ReadOnlyHeap, entry.layout)};
  return std::nullopt;
}

VariableTables build_variable_tables(const runtime::module::Module& module) {
  VariableTables tables;
  tables.instances.reserve(module.instance_scopes.size());
  for (const runtime::module::ScopeTables& scope : module.instance_scopes) {
    std::uint64_t first = tables.words.size() / 2;
    std::uint64_t count = scope.variables.size();
    TAVIK_ASSERT(first + count <= 0xFFFFFFFFull, "a module has fewer than 2³² instance variables");
    tables.instances.push_back(first | count << 32);
    for (const runtime::module::VariableEntry& entry : scope.variables) {
      auto words = lookup_words(entry);
      tables.words.push_back(words ? words->first : 0);
      tables.words.push_back(words ? words->second : PENDING_VARIABLE);
    }
  }
  return tables;
}

}  // namespace jit
