// Entry points of the optimiser: optimise a finished instruction list, then finish it before encoding.
#pragma once

#include <span>
#include <variant>
#include <vector>

#include "mir/optimize/function.h"
#include "mir/optimize/pipeline.h"

namespace optimize {

struct Untouched {
  std::vector<Instruction> instructions;
};
struct Flat {
  std::vector<Instruction> instructions;
};
struct Blocks {
  Cfg cfg;
};

struct OptimizedFunction {
  std::variant<Untouched, Flat, Blocks> body;
  FrameDescription frame;
  FunctionId function;
  PassSwitches switches{};
};

// Takes the builder's list (left empty, keeping its storage) and runs the pipeline chosen for the function.
OptimizedFunction optimize_function(std::vector<Instruction>& instructions, FunctionId function,
                                    const PassSwitches& switches, FrameDescription frame);

struct FinishedFunction {
  FrameDescription frame;
  FunctionId function;
  PassSwitches switches{};
};

// Leaves the final flat list in `instructions` and returns the final frame description.
FinishedFunction finish_function(OptimizedFunction optimized, std::vector<Instruction>& instructions);

// Runs the steps over a body in block form, in place; other bodies are left untouched.
void run_steps_on_body(std::span<const pipeline::Step> steps, OptimizedFunction& optimized,
                       const Binding* binding);

}  // namespace optimize
