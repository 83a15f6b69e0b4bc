// Overflows of checked addition, subtraction, multiplication, absolute value and negation. Each check's cold
// stub stores the operands of its instruction to the frame and jumps, with the instruction's offset in a
// register, to the function's one fallback, which runs that instruction on the interpreter. The interpreter
// reports every such overflow at the instruction's own site, so the fallback never returns to the check.
#include <algorithm>

#include "jit/translate/function_translator.h"
#include "mir/optimize/access.h"

namespace jit::translate {

void Translator::overflow_path(std::uint32_t i, const Label& slow, std::function<void()> undo) {
  if (!overflow_exit_.isValid()) {
    overflow_exit_ = cc_.newLabel();
    overflow_offset_ = cc_.newUInt32("overflow_offset");
  }
  cold_paths_.push_back([this, i, slow, undo = std::move(undo)] {
    cc_.bind(slow);
    if (undo) undo();
    std::vector<std::uint32_t> reads;
    optimize::reads(decoded_.instruction(i), [&](mir::LocalIndex l) { reads.push_back(l.value); });
    std::sort(reads.begin(), reads.end());
    reads.erase(std::unique(reads.begin(), reads.end()), reads.end());
    for (std::uint32_t r : reads)
      if (is_variable(r)) cc_.mov(frame_word(r), variable(r));
    cc_.mov(overflow_offset_, decoded_.offset(i));
    cc_.jmp(overflow_exit_);
  });
}

void Translator::overflow_fallback() {
  if (!overflow_exit_.isValid()) return;
  ++calls_emitted_;
  cc_.bind(overflow_exit_);
  x86::Gp locals = constant_word(entry_.locals);
  x86::Gp function = constant_word(~function_id_);
  x86::Gp helpers = temp_pointer();
  x86::Gp entry = temp_pointer();
  cc_.mov(helpers, x86::qword_ptr(context_, HELPERS));
  cc_.mov(entry, x86::qword_ptr(helpers, 0));
  x86::Gp status = temp32();
  InvokeNode* invoke = nullptr;
  cc_.invoke(&invoke, entry,
             FuncSignatureT<std::uint32_t, void*, void*, std::uint32_t, std::uint32_t, std::uint32_t>(
                 CallConvId::kHost));
  invoke->setArg(0, context_);
  invoke->setArg(1, frame_);
  invoke->setArg(2, locals.r32());
  invoke->setArg(3, function.r32());
  invoke->setArg(4, overflow_offset_);
  invoke->setRet(0, status);
  cc_.test(status, status);
  cc_.jnz(error_exit_);
  cc_.ud2();
}

}  // namespace jit::translate
