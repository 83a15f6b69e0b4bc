// The resume words of process code at its calls that may suspend below it: the translator dispatches on
// them, and process entry names them when native code takes over a suspension that the interpreter saved.
#pragma once

#include <cstdint>
#include <optional>

namespace runtime::module {
struct FunctionEntry;
}

namespace jit {

// The bit of a resume offset that names the call before it, whose callee suspended below, rather than a wait
// or stop that resumes at the same place.
inline constexpr std::uint32_t CALL_RESUME_TAG = 0x80000000u;
// With CALL_RESUME_TAG: the call of a function that waits ran on the interpreter, as its frame did not fit
// on the temp stack.
inline constexpr std::uint32_t INTERPRETED_RESUME_TAG = 0x40000000u;

// Whether the native code of process `process` calls `callee` as a procedure that waits natively, its frame
// on the temp stack; a callee without native code of its own that it does not call so runs on the
// interpreter.
bool process_calls_waiting(const runtime::module::FunctionEntry& process,
                           const runtime::module::FunctionEntry& callee);

// The word at which the native code of process `process` resumes its call of `callee` that suspended below
// it on the interpreter, the call's next instruction starting at code offset `after`; none for a callee with
// native code of its own, which never suspends.
std::optional<std::uint32_t> interpreted_call_resume(const runtime::module::FunctionEntry& process,
                                                     const runtime::module::FunctionEntry& callee,
                                                     std::uint32_t after);

}  // namespace jit
