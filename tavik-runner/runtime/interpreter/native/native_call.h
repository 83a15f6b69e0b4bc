// The interpreter's entries into native code: a call of an installed native function, a region at its
// EnterNative instruction, and the native code of processes.
#pragma once

#include <cstdint>
#include <span>

#include "jit/state.h"
#include "runtime/interpreter/context.h"
#include "runtime/interpreter/process_entry.h"
#include "runtime/module/module.h"

namespace runtime::interpreter::native {

inline bool jit_enabled(const module::Module& module) {
  return module.jit && (module.jit->mode == 1 || module.jit->mode == 2);
}

// The native entry (wrapper) to call for the function, asking the tier-up when it has none and still counts;
// 0 to interpret. A function that will never have one (rejected, failed, queued) costs no call.
inline std::uint64_t function_entry(module::Module& module, std::uint32_t function_id) {
  if (!jit_enabled(module)) return 0;
  std::uint32_t index = ~function_id;
  if (index >= module.jit->function_entries.size()) return 0;
  jit::JitEntry& entry = module.jit->function_entries[index];
  if (std::uint64_t code = entry.entry()) return code;
  if (entry.current() != jit::EntryState::Counting) return 0;
  return jit::tier_up_function(module, function_id);
}

// The region entries of a function and the call-site word that the native code of its regions starts with.
struct RegionEntries {
  std::span<jit::JitEntry> entries;
  std::uint32_t call_site = 0;
};

// The region entries of the function while native code may run; none otherwise (no JIT, mode off, or a
// function outside the tables). The interpreter looks them up at each region it reaches.
inline RegionEntries region_entries(module::Module& module, std::uint32_t function_id) {
  if (!jit_enabled(module)) return {};
  jit::JitState& state = *module.jit;
  std::uint32_t index = ~function_id;
  if (index >= state.function_regions.size()) return {};
  const jit::FunctionRegions& regions = state.function_regions[index];
  return {{state.region_entries.data() + regions.first, regions.count}, regions.call_site};
}

// The native code of region `region` of the function, whose entry is `entry`: the installed code, counted,
// or what the tier-up gives while the region still counts; 0 to interpret. In line, so that a region that
// will never be compiled (rejected, failed, or refused) costs two loads and no call.
[[gnu::always_inline]] inline std::uint64_t region_code(module::Module& module, std::uint32_t function_id,
                                                        std::uint32_t region, jit::JitEntry& entry) {
  if (std::uint64_t code = entry.entry()) {
    entry.count();
    return code;
  }
  if (entry.current() != jit::EntryState::Counting) [[likely]]
    return 0;
  return jit::tier_up_region(module, function_id, region);
}

// Calls the wrapper of a native function: answers its status (non-zero: failed, the error raised) and
// writes its result words. `call_site` is the call-site word that the native code starts with.
std::uint32_t call_function(InterpreterContext& context, std::uint64_t wrapper, std::uint32_t callee_scope,
                            std::span<const std::uint64_t> arguments, std::uint64_t* results,
                            std::uint32_t call_site);

// call_function for the signal update of `kernel`, on `entry`'s record, which keeps the words of the
// kernel's phase between calls (as a process entry's record does) so that a call writes only its own.
std::uint32_t call_function_for_kernel(ProcessEntryRecord& entry, InterpreterContext& context, Kernel& kernel,
                                       std::uint64_t wrapper, std::uint32_t callee_scope,
                                       std::span<const std::uint64_t> arguments, std::uint64_t* results,
                                       std::uint32_t call_site);

// Runs a region on the context's current frame, its native code starting with call-site word `call_site`:
// the code offset to resume at, or -1 when it failed.
std::int32_t run_region(InterpreterContext& context, std::uint64_t code, std::uint32_t call_site);

// What process entry needs of the module's JIT: its mode, entries and process tier-up.
ProcessNativeCode process_native_code(module::Module& module);

}  // namespace runtime::interpreter::native
