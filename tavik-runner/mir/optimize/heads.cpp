// Region heads and constant branches.
#include "mir/optimize/heads.h"

#include "mir/optimize/cfg.h"

namespace optimize {

namespace ins = mir::ins;
namespace term = mir::term;

void heads::insert_heads(std::vector<Instruction>& instructions) {
  std::size_t n = instructions.size();
  if (n == 0) return;
  std::vector<std::uint8_t> head(n, 0);
  head[0] = 1;
  for (std::size_t i = 0; i < n; ++i) {
    const Instruction& instruction = instructions[i];
    if (auto* wait = instruction.get_if<ins::Wait>()) {
      if (wait->resume && cfg::label_of(*wait->resume) < n) head[cfg::label_of(*wait->resume)] = 1;
      continue;
    }
    cfg::targets(instruction, [&](mir::InstructionId target) {
      std::size_t t = cfg::label_of(target);
      if (t <= i && t < n) head[t] = 1;
    });
  }
  std::vector<std::uint32_t> shift(n + 1, 0);
  for (std::size_t k = 0; k < n; ++k) shift[k + 1] = shift[k] + head[k];
  std::vector<Instruction> rebuilt;
  rebuilt.reserve(n + shift[n]);
  std::uint32_t region = 0;
  for (std::size_t k = 0; k < n; ++k) {
    if (head[k] != 0) rebuilt.emplace_back(ins::EnterNative{region++});
    Instruction instruction = std::move(instructions[k]);
    cfg::targets_mut(instruction, [&](mir::InstructionId& target) {
      std::size_t t = cfg::label_of(target);
      target = cfg::id_of_label(t + shift.at(t));
    });
    rebuilt.push_back(std::move(instruction));
  }
  instructions = std::move(rebuilt);
}

bool fold_constant_branches(Cfg& cfg) {
  bool changed = false;
  for (Block& block : cfg.blocks) {
    auto* branch = block.terminator.get_if<term::Branch>();
    if (branch == nullptr) continue;
    if (branch->taken == branch->not_taken) {
      block.terminator = term::Jump{branch->taken};
    } else if (branch->condition.is_immediate()) {
      bool taken = (branch->condition.immediate_word() != 0) != branch->negated;
      block.terminator = term::Jump{taken ? branch->taken : branch->not_taken};
    } else {
      continue;
    }
    changed = true;
  }
  return changed;
}

}  // namespace optimize
