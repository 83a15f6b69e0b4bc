// The flattened scalar constants of a locked module.
#include "jit/constants.h"

#include <optional>

#include "jit/translate/function_translator.h"
#include "memory/segmented_address.h"
#include "runtime/interpreter/layouts.h"
#include "runtime/module/module.h"
#include "util/fatal.h"

namespace jit {

namespace {

// The value a scalar lookup of the entry answers; none for an entry that is not set, not a scalar or outside
// the read-only heap, which the lookup's helper reports.
std::optional<std::uint64_t> scalar_value(const runtime::module::Module& module,
                                          const runtime::module::ConstantEntry& entry) {
  if (entry.set == 0 || entry.layout > memory::OFFSET_MASK) return std::nullopt;
  const std::byte* record =
      translate::constant_record(module, memory::make_address(memory::Segment::ReadOnlyHeap, entry.layout));
  if (record == nullptr) return std::nullopt;
  std::uint32_t kind = mir::layouts::layout_kind_word(record);
  if (kind != static_cast<std::uint32_t>(mir::layouts::LayoutKind::Fp) &&
      kind != static_cast<std::uint32_t>(mir::layouts::LayoutKind::Discrete))
    return std::nullopt;
  const std::uint64_t length = module.read_only_heap.length();
  if (entry.value > length || length - entry.value < 8) return std::nullopt;
  return runtime::interpreter::read_discrete(module.read_only_heap.base() + entry.value,
                                             runtime::interpreter::scalar_access_of(record));
}

}  // namespace

ConstantTables build_constant_tables(const runtime::module::Module& module) {
  ConstantTables tables;
  tables.instances.reserve(module.instance_scopes.size());
  for (const runtime::module::ScopeTables& scope : module.instance_scopes) {
    std::uint64_t first = tables.words.size() / 2;
    std::uint64_t count = scope.constants.size();
    TAVIK_ASSERT(first + count <= 0xFFFFFFFFull, "a module has fewer than 2³² instance constants");
    tables.instances.push_back(first | count << 32);
    for (std::uint32_t k = 0; k < count; ++k) {
      std::optional<std::uint64_t> value = scalar_value(module, scope.constants[k]);
      tables.words.push_back(value.value_or(0));
      tables.words.push_back(value ? 0 : 1);
    }
  }
  return tables;
}

}  // namespace jit
