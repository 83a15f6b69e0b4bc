// Callee scans and the call check.
#include "mir/call_graph/callees.h"

#include "mir/instruction.h"
#include "mir/text.h"

namespace mir::call_graph {

namespace detail {
std::uint64_t callee_constant(const Code& code, std::uint32_t operand_word) {
  return code.pool_entry(operand_word & ~POOL_BIT);
}
}  // namespace detail

std::vector<FunctionId> constant_callees(const Code& code, std::uint32_t start) {
  std::vector<FunctionId> callees;
  constant_callees(code, start, callees);
  return callees;
}

void constant_callees(const Code& code, std::uint32_t start, std::vector<FunctionId>& out) {
  for_each_constant_callee(code, start, [&](FunctionId callee) { out.push_back(callee); });
}

void constant_callees(const Code& code, std::uint32_t start, std::uint32_t function_count, bool& unknown,
                      std::vector<FunctionId>& out) {
  detail::for_each_call(code, start, [&](std::uint32_t offset) {
    std::uint32_t word = code.word(offset + 1);
    if ((word & POOL_BIT) == 0) {
      unknown = true;
      return;
    }
    auto callee = static_cast<std::uint32_t>(detail::callee_constant(code, word));
    if (callee == 0xFFFFFFFFu || callee >= function_count) {
      unknown = true;
      return;
    }
    out.push_back(FunctionId{~callee});
  });
}

void check_calls(std::size_t count, const EntryLookup& lookup, std::size_t caller,
                 std::vector<std::string>& messages, UndefinedCallees undefined) {
  const FunctionEntryView entry = lookup(caller);
  if (entry.code == nullptr) return;
  const Code& code = *entry.code;
  std::span<const std::uint32_t> words = code.words();
  std::uint64_t offset = 0;
  std::uint64_t position = 0;
  while (offset < words.size()) {
    std::uint32_t header = words[offset];
    std::uint32_t opcode = header & 0xFFFF;
    if (opcode == 0xFFFF) return;
    std::uint32_t size = header >> 16;
    TAVIK_ASSERT(size != 0, "an instruction should not be empty");
    std::uint64_t here = offset;
    std::uint64_t index = position;
    offset += size;
    ++position;
    if (opcode != 64) continue;
    TAVIK_ASSERT(here + 3 < words.size(), "a Call head should lie in the code");
    std::uint32_t word = words[here + 1];
    if ((word & POOL_BIT) == 0) continue;
    std::string prefix = entry.id.to_string() + "/" + std::to_string(index) + ": ";
    std::uint64_t constant = detail::callee_constant(code, word);
    auto callee = static_cast<std::uint32_t>(constant);
    if (callee == 0xFFFFFFFFu || callee >= count) {
      messages.push_back(prefix + "callee " + immediate_text(constant) + " does not exist");
      continue;
    }
    const FunctionEntryView target = lookup(callee);
    std::string callee_text = FunctionId::from_index(callee).to_string();
    if (!target.has_code()) {
      if (undefined == UndefinedCallees::Fault)
        messages.push_back(prefix + "callee " + callee_text + " is not defined");
      continue;
    }
    std::uint32_t counts = words[here + 2];
    std::uint32_t arguments = counts & 0xFFFF;
    std::uint32_t results = counts >> 16;
    if (arguments != target.parameters)
      messages.push_back(prefix + std::to_string(arguments) + " arguments, but " + callee_text + " has " +
                         std::to_string(target.parameters) + " parameters");
    if (results != target.results)
      messages.push_back(prefix + std::to_string(results) + " result locals, but " + callee_text + " has " +
                         std::to_string(target.results) + " results");
    std::uint64_t first_result = here + ins::Call::FIRST_ARGUMENT_WORD + arguments;
    for (std::uint32_t r = 0;
         r < results && first_result + r < here + size && first_result + r < words.size(); ++r) {
      std::uint32_t local = words[first_result + r];
      if (local >= entry.locals) {
        messages.push_back(prefix + "result local LocalIndex(" + std::to_string(local) +
                           ") is outside the caller's " + std::to_string(entry.locals) + " locals");
        break;
      }
    }
  }
}

void check_calls(FunctionTable functions, std::size_t caller, std::vector<std::string>& messages) {
  check_calls(
      functions.size(), [functions](std::size_t index) { return functions[index]; }, caller, messages);
}

std::string CallArityMismatch::render() const {
  std::string text = "call arity mismatch:";
  for (const std::string& message : messages) {
    text += '\n';
    text += message;
  }
  return text;
}

util::Status<CallArityMismatch> check_calls_of(FunctionTable functions, std::size_t caller) {
  std::vector<std::string> messages;
  check_calls(functions, caller, messages);
  if (!messages.empty()) return util::Err(CallArityMismatch{std::move(messages)});
  return util::Unit{};
}

util::Status<CallArityMismatch> check_all_calls(FunctionTable functions) {
  std::vector<std::string> messages;
  for (std::size_t i = 0; i < functions.size(); ++i) check_calls(functions, i, messages);
  if (!messages.empty()) return util::Err(CallArityMismatch{std::move(messages)});
  return util::Unit{};
}

}  // namespace mir::call_graph
