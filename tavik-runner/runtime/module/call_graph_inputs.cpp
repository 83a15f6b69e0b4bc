// The inputs of the call graph read from the function table (a property byte and the callee list of each
// function), and small helpers of the design passes over the module's tables.
#include "runtime/module/call_graph_inputs.h"

#include <algorithm>
#include <cstring>
#include <functional>

#include "mir/call_graph/callees.h"
#include "mir/opcode.h"
#include "runtime/module/scope_entries.h"

namespace runtime::module {

std::vector<std::uint8_t> function_properties(const Module& module) {
  std::vector<std::uint8_t> properties;
  const FunctionTable& table = module.functions;
  for (const FunctionEntry& entry : table.entries()) {
    if (entry.id == 0xFFFFFFFFu) {
      properties.push_back(PROPERTY_NO_CODE);
      continue;
    }
    const FunctionEntry& named = table.entry(entry.id);
    if (!named.is_defined()) {
      properties.push_back(PROPERTY_NO_CODE);
      continue;
    }
    std::uint8_t byte = 0;
    std::span<const std::uint32_t> words = named.code.words();
    for (std::size_t at = 0; at < words.size();) {
      std::uint16_t opcode = words[at] & 0xFFFF;
      std::uint32_t length = words[at] >> 16;
      if (opcode == 0xFFFF || length == 0) break;
      if (opcode >= static_cast<std::uint16_t>(mir::Opcode::FileOpen) &&
          opcode <= static_cast<std::uint16_t>(mir::Opcode::FileWriteScalar))
        byte |= PROPERTY_FILE_OPERATION;
      else if (opcode == static_cast<std::uint16_t>(mir::Opcode::EnvControl))
        byte |= PROPERTY_ENV_CONTROL;
      else if (opcode == static_cast<std::uint16_t>(mir::Opcode::YieldPoint))
        byte |= PROPERTY_YIELD_POINT;
      else if (opcode == static_cast<std::uint16_t>(mir::Opcode::Wait))
        byte |= PROPERTY_WAIT;
      at += length;
    }
    properties.push_back(byte);
  }
  return properties;
}

std::vector<CalleeList> callee_lists(const Module& module) {
  std::vector<CalleeList> lists;
  const FunctionTable& table = module.functions;
  auto count = static_cast<std::uint32_t>(table.size());
  std::vector<mir::FunctionId> found;
  for (const FunctionEntry& entry : table.entries()) {
    const FunctionEntry& named = table.entry(entry.id);
    CalleeList list;
    found.clear();
    mir::call_graph::constant_callees(named.code, 0, count, list.unknown_callee, found);
    for (mir::FunctionId callee : found) list.callees.push_back(callee.value);
    std::sort(list.callees.begin(), list.callees.end(), std::greater<>());
    list.callees.erase(std::unique(list.callees.begin(), list.callees.end()), list.callees.end());
    lists.push_back(std::move(list));
  }
  return lists;
}

void drop_full_guard_tables(std::vector<GuardTableCandidate>& candidates) {
  std::erase_if(candidates, [](const GuardTableCandidate& candidate) {
    std::uint32_t n = candidate.positions;
    std::uint32_t used = n * (n + 1);
    TAVIK_ASSERT(used <= 256, "a guard table has at most 15 positions");
    std::array<std::uint64_t, 4> full{};
    for (std::uint32_t k = 0; k < used; ++k) full[k / 64] |= std::uint64_t{1} << (k % 64);
    return candidate.bits == full;
  });
}

std::vector<std::uint32_t> scoped_signal_ids(Module& module, std::uint32_t instance_id,
                                             std::span<const std::uint32_t> scoped_ids) {
  std::vector<std::uint32_t> ids;
  std::uint64_t id_layout = module.builtin_layout(BuiltinLayout::Id);
  for (std::uint32_t scoped : scoped_ids) {
    ScopeSelection s = scope_of(module, instance_id, scoped);
    std::uint32_t id = 0;
    if (s.index < s.tables->signals.size()) {
      const IdArrayEntry& entry = s.tables->signals[s.index];
      if (entry.tag != 2 && memory::segment_offset(entry.layout) == id_layout)
        std::memcpy(&id, module.read_only_heap.base() + memory::segment_offset(entry.value), 4);
    }
    ids.push_back(id);
  }
  return ids;
}

}  // namespace runtime::module
