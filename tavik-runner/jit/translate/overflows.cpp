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
    overflow_offset_ = new_uint32(cc_, "overflow_offset");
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
  cc_.bind(overflow_exit_);
  interpret_at(overflow_offset_);
  cc_.ud2();
}

}  // namespace jit::translate
