// The resume words of process code after calls that suspend below it.
#include "jit/resume_words.h"

#include "runtime/module/function_table.h"

namespace jit {

bool process_calls_waiting(const runtime::module::FunctionEntry& process,
                           const runtime::module::FunctionEntry& callee) {
  return callee.native_waiting && !callee.native_eligible && !process.forbids_wait_in_callees;
}

std::optional<std::uint32_t> interpreted_call_resume(const runtime::module::FunctionEntry& process,
                                                     const runtime::module::FunctionEntry& callee,
                                                     std::uint32_t after) {
  if (callee.native_eligible || (after & (CALL_RESUME_TAG | INTERPRETED_RESUME_TAG)) != 0)
    return std::nullopt;
  if (process_calls_waiting(process, callee)) return after | CALL_RESUME_TAG | INTERPRETED_RESUME_TAG;
  return after | CALL_RESUME_TAG;
}

}  // namespace jit
