// The optimiser driver: function 0 and ordinary functions, optimise and finish.
#include "mir/optimize/optimize.h"

#include "mir/optimize/cfg.h"

namespace optimize {

static constexpr const char* TOO_MANY = "assertion failed: elements.len() <= K::MAX as usize + 1";

OptimizedFunction optimize_function(std::vector<Instruction>& instructions, FunctionId function,
                                    const PassSwitches& switches, FrameDescription frame) {
  frame.binding = nullptr;
  OptimizedFunction result{Untouched{}, std::move(frame), function, switches};
  if (instructions.empty() || !cfg::targets_in_range(instructions)) {
    std::get<Untouched>(result.body).instructions = std::move(instructions);
    instructions.clear();
    return result;
  }
  if (function == mir::FUNCTION_0) {
    OptFunction f;
    f.instructions = std::move(instructions);
    instructions.clear();
    f.frame = std::move(result.frame);
    f.function = function;
    f.switches = switches;
    f.flat = true;
    pipeline::run(pipeline::FUNCTION_0, f);
    result.frame = std::move(f.frame);
    if (f.flat)
      result.body = Flat{std::move(f.instructions)};
    else
      result.body = Blocks{std::move(f.cfg)};
    return result;
  }
  Cfg graph = cfg::build_cfg(instructions);
  if (graph.blocks.size() > 0xFFFFFFFFull) util::fatal(TOO_MANY);
  result.body = Blocks{std::move(graph)};
  run_steps_on_body(pipeline::STANDARD, result, nullptr);
  return result;
}

void run_steps_on_body(std::span<const pipeline::Step> steps, OptimizedFunction& optimized,
                       const Binding* binding) {
  auto* blocks = std::get_if<Blocks>(&optimized.body);
  if (blocks == nullptr) return;
  OptFunction f;
  f.cfg = std::move(blocks->cfg);
  f.flat = false;
  f.frame = optimized.frame;
  f.frame.binding = binding;
  f.function = optimized.function;
  f.switches = optimized.switches;
  pipeline::run(steps, f);
  blocks->cfg = std::move(f.cfg);
  optimized.frame.locals = f.frame.locals;
}

FinishedFunction finish_function(OptimizedFunction optimized, std::vector<Instruction>& instructions) {
  FinishedFunction finished{std::move(optimized.frame), optimized.function, optimized.switches};
  if (auto* untouched = std::get_if<Untouched>(&optimized.body)) {
    instructions = std::move(untouched->instructions);
    return finished;
  }
  OptFunction f;
  f.frame = std::move(finished.frame);
  f.function = optimized.function;
  f.switches = optimized.switches;
  if (auto* flat = std::get_if<Flat>(&optimized.body)) {
    f.instructions = std::move(flat->instructions);
    f.flat = true;
  } else {
    instructions.clear();
    f.instructions = std::move(instructions);
    f.cfg = std::move(std::get<Blocks>(optimized.body).cfg);
    f.flat = false;
  }
  pipeline::run(optimized.function == mir::FUNCTION_0 ? pipeline::FINISH_FUNCTION_0 : pipeline::FINISH, f);
  if (f.instructions.size() > 0xFFFFFFFFull) util::fatal(TOO_MANY);
  instructions = std::move(f.instructions);
  finished.frame = std::move(f.frame);
  return finished;
}

}  // namespace optimize
