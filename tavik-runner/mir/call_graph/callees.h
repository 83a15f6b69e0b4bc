// Constant callees of encoded code, read from the headers and Call operands without decoding.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "mir/call_graph/function_table.h"
#include "util/result.h"

namespace mir::call_graph {

// Walks the headers from `start` and calls f(FunctionId) for every Call whose callee is a pool constant other
// than 0xFFFFFFFF, in code order, repeats included. Stops at the end of the code or at an opcode of 0xFFFF.
template <class F>
void for_each_constant_callee(const Code& code, std::uint32_t start, F&& f);

// The plain scan, collecting into a new list or appending to an existing one.
std::vector<FunctionId> constant_callees(const Code& code, std::uint32_t start);
void constant_callees(const Code& code, std::uint32_t start, std::vector<FunctionId>& out);

// The bounded scan: constants at or past `function_count` are not reported, and every Call whose callee is
// not reported (a local, 0xFFFFFFFF or too large) sets `unknown`.
void constant_callees(const Code& code, std::uint32_t start, std::uint32_t function_count, bool& unknown,
                      std::vector<FunctionId>& out);

// Appends one message per fault of the Calls of function `caller` to `messages`, in code order.
void check_calls(FunctionTable functions, std::size_t caller, std::vector<std::string>& messages);

// The view of one entry of a table that keeps no list of views.
using EntryLookup = std::function<FunctionEntryView(std::size_t index)>;

// Whether a Call of an entry that holds no code is a fault, or a call that fails when it runs (of a
// subprogram whose body elaboration has not reached), whose arity is not known yet.
enum class UndefinedCallees { Fault, Allowed };

// As above over a table of `count` entries read through `lookup`, which is asked for the caller and its
// constant callees only.
void check_calls(std::size_t count, const EntryLookup& lookup, std::size_t caller,
                 std::vector<std::string>& messages, UndefinedCallees undefined = UndefinedCallees::Fault);

// The error of a failed call check: "call arity mismatch:" and the messages, one per line.
struct CallArityMismatch {
  std::vector<std::string> messages;
  std::string render() const;
};

// Runs the call check for one function or for every function.
util::Status<CallArityMismatch> check_calls_of(FunctionTable functions, std::size_t caller);
util::Status<CallArityMismatch> check_all_calls(FunctionTable functions);

namespace detail {
// The header walk shared by the scans; calls f(offset of the Call) for every Call.
template <class F>
void for_each_call(const Code& code, std::uint32_t start, F&& f) {
  std::span<const std::uint32_t> words = code.words();
  std::uint64_t offset = start;
  while (offset < words.size()) {
    std::uint32_t header = words[offset];
    std::uint32_t opcode = header & 0xFFFF;
    if (opcode == 0xFFFF) return;
    std::uint32_t size = header >> 16;
    TAVIK_ASSERT(size != 0, "an instruction should not be empty");
    if (opcode == 64) {
      TAVIK_ASSERT(offset + 3 < words.size(), "a Call head should lie in the code");
      f(static_cast<std::uint32_t>(offset));
    }
    offset += size;
  }
}
// The pool index of a constant callee operand word; fatal when the entry is missing.
std::uint64_t callee_constant(const Code& code, std::uint32_t operand_word);
}  // namespace detail

template <class F>
void for_each_constant_callee(const Code& code, std::uint32_t start, F&& f) {
  detail::for_each_call(code, start, [&](std::uint32_t offset) {
    std::uint32_t word = code.word(offset + 1);
    if ((word & POOL_BIT) == 0) return;
    auto callee = static_cast<std::uint32_t>(detail::callee_constant(code, word));
    if (callee != 0xFFFFFFFFu) f(FunctionId{~callee});
  });
}

}  // namespace mir::call_graph
