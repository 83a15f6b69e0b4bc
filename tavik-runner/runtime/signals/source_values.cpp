// Arrays of source values on the temp stack, the arguments of resolution functions: per source a driver's
// current value or a port leaf's driving value.
#include "runtime/signals/source_values.h"

#include <cstring>

namespace runtime::signals {
namespace {

std::uint64_t source_word(const Kernel& kernel, std::uint32_t kind, std::uint32_t id) {
  return kind == 1 ? kernel.driving[module::index_of(id)] : kernel.drivers[module::index_of(id)].value;
}

util::Result<temp_stack::TempAllocation, memory::Exhausted> words(temp_stack::TempStack& stack,
                                                                  std::uint64_t n) {
  TAVIK_ASSERT(n * 8 <= temp_stack::TempStack::TOTAL_SIZE,
               "assertion failed: size <= u64::from(Self::TOTAL_SIZE)");
  return stack.allocate(n * 8);
}

}  // namespace

util::Result<SourceArray, memory::Exhausted> source_values(temp_stack::TempStack& stack, const Kernel& kernel,
                                                           std::uint32_t n,
                                                           std::span<const SourceRef> sources) {
  auto placed = words(stack, n);
  if (!placed) return util::Err(std::move(placed).error());
  for (std::size_t i = 0; i < n && i < sources.size(); ++i) {
    std::uint64_t word = source_word(kernel, sources[i].kind, sources[i].id);
    std::memcpy(placed->pointer + 8 * i, &word, 8);
  }
  return SourceArray{placed->address, n, 1, stack.top()};
}

util::Result<SourceArray, memory::Exhausted> source_value_matrix(temp_stack::TempStack& stack,
                                                                 const Kernel& kernel, std::uint32_t rows,
                                                                 std::uint32_t columns,
                                                                 std::span<const SourceGroup> groups) {
  std::uint64_t total = std::uint64_t{rows} * columns;
  auto placed = words(stack, total);
  if (!placed) return util::Err(std::move(placed).error());
  std::uint64_t at = 0;
  for (const SourceGroup& group : groups) {
    for (std::uint32_t id : group.ids) {
      if (at == total) break;
      std::uint64_t word = source_word(kernel, group.kind, id);
      std::memcpy(placed->pointer + 8 * at++, &word, 8);
    }
  }
  return SourceArray{placed->address, rows, columns, stack.top()};
}

}  // namespace runtime::signals
