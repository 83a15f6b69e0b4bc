// Benchmark of the optimiser: one large generated function at growing sizes and many small ones.
#include <chrono>
#include <cstdio>
#include <random>
#include <vector>

#include "mir/optimize/cfg.h"
#include "mir/optimize/optimize.h"
#include "mir/optimize/pipeline.h"

namespace {

namespace ins = mir::ins;
using mir::LocalIndex;
using mir::Predefined2sTo1s;
using mir::ScalarSource;
using optimize::Instruction;

ScalarSource loc(std::uint32_t l) { return ScalarSource::local(LocalIndex{l}); }
ScalarSource imm(std::uint64_t w) { return ScalarSource::immediate(w); }

// Straight-line stretches with fresh temporaries, if/else diamonds, small loops and recomputed expressions,
// as lowering produces them.
std::vector<Instruction> generate(std::size_t target, std::uint32_t seed, std::uint32_t& locals) {
  std::mt19937 rng(seed);
  auto pick = [&](std::uint32_t n) { return std::uniform_int_distribution<std::uint32_t>(0, n - 1)(rng); };
  std::vector<Instruction> code;
  code.reserve(target + 64);
  std::uint32_t next = 4;
  std::vector<std::uint32_t> recent = {0, 1};
  auto operand = [&]() {
    return pick(4) == 0 ? imm(pick(100))
                        : loc(recent[recent.size() - 1 - pick(std::min<std::uint32_t>(8, recent.size()))]);
  };
  auto label = [&](std::size_t i) { return optimize::cfg::id_of_label(i); };
  auto straight = [&](int n) {
    for (int k = 0; k < n; ++k) {
      std::uint32_t r = next++;
      static constexpr Predefined2sTo1s OPS[] = {
          Predefined2sTo1s::IntegerMinimum, Predefined2sTo1s::IntegerMaximum, Predefined2sTo1s::IntegerLess,
          Predefined2sTo1s::IntegerEquality};
      switch (pick(4)) {
        case 0:
          code.push_back(ins::CopyScalar{operand(), LocalIndex{r}});
          break;
        case 1:
          code.push_back(ins::OffsetPointer{loc(0), imm(8), LocalIndex{r}});
          break;
        default:
          code.push_back(ins::CallPredefined2sTo1s{OPS[pick(4)], operand(), operand(), LocalIndex{r}});
          break;
      }
      recent.push_back(r);
    }
  };
  while (code.size() < target) {
    straight(8 + static_cast<int>(pick(16)));
    switch (pick(3)) {
      case 0: {
        std::uint32_t condition = next++;
        code.push_back(ins::CallPredefined2sTo1s{Predefined2sTo1s::IntegerLess, operand(), operand(),
                                                 LocalIndex{condition}});
        std::size_t branch_at = code.size();
        code.push_back(ins::Branch{label(0), loc(condition), false});
        // Values of one arm are not read in the other arm nor after the join.
        std::size_t before = recent.size();
        straight(4);
        recent.resize(before);
        std::size_t jump_at = code.size();
        code.push_back(ins::Jump{label(0)});
        code[branch_at].as<ins::Branch>().target = label(code.size());
        straight(4);
        recent.resize(before);
        code[jump_at].as<ins::Jump>().target = label(code.size());
        break;
      }
      case 1: {
        std::uint32_t counter = next++;
        std::uint32_t test = next++;
        code.push_back(ins::CopyScalar{imm(0), LocalIndex{counter}});
        std::size_t header = code.size();
        code.push_back(
            ins::CallPredefined2sTo1s{Predefined2sTo1s::IntegerLess, loc(counter), imm(4), LocalIndex{test}});
        std::size_t exit_at = code.size();
        code.push_back(ins::Branch{label(0), loc(test), true});
        std::size_t before = recent.size();
        straight(6);
        recent.resize(before);
        code.push_back(ins::CallPredefined2sTo1s{Predefined2sTo1s::IntegerPlus, loc(counter), imm(1),
                                                 LocalIndex{counter}});
        code.push_back(ins::Jump{label(header)});
        code[exit_at].as<ins::Branch>().target = label(code.size());
        break;
      }
      default:
        code.push_back(ins::Call{loc(recent.back()), {}, {LocalIndex{next++}}, std::nullopt});
        break;
    }
  }
  code.push_back(ins::CopyScalar{loc(recent.back()), LocalIndex{2}});
  code.push_back(ins::Return{});
  locals = next;
  return code;
}

struct Timing {
  double millis;
  std::size_t before;
  std::size_t after;
};

Timing optimize_one(std::vector<Instruction> code, std::uint32_t locals, std::uint32_t index) {
  optimize::FrameDescription frame;
  frame.memory_ranges = std::vector<optimize::MemoryRange>{};
  frame.parameters = 2;
  frame.results = 1;
  frame.locals = locals;
  frame.simulation_only = true;
  optimize::PassSwitches switches{1, 1, 1, 1, 1, 1, 1, 1, 1};
  std::size_t before = code.size();
  auto start = std::chrono::steady_clock::now();
  optimize::OptimizedFunction optimized =
      optimize::optimize_function(code, mir::FunctionId::from_index(index), switches, frame);
  std::vector<Instruction> out;
  optimize::finish_function(std::move(optimized), out);
  double millis = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  return {millis, before, out.size()};
}

void print_pass_times() {
  for (const optimize::pipeline::Pass& pass : optimize::pipeline::passes()) {
    std::uint64_t runs = pass.runs.exchange(0);
    std::uint64_t nanos = pass.nanos.exchange(0);
    pass.changed.store(0);
    if (runs != 0)
      std::printf("    %-24s %6llu runs %10.2f ms\n", std::string(pass.name).c_str(),
                  static_cast<unsigned long long>(runs), nanos / 1e6);
  }
}

}  // namespace

int main() {
  optimize::pipeline::DebugSettings settings;
  settings.statistics = true;
  optimize::pipeline::set_debugging(settings);
  std::printf("large functions:\n");
  for (std::size_t size : {25000u, 50000u, 100000u, 200000u}) {
    std::uint32_t locals = 0;
    std::vector<Instruction> code = generate(size, 7, locals);
    Timing t = optimize_one(std::move(code), locals, 1);
    std::printf(
        "  %7zu instructions, %7u locals: %9.1f ms, %7zu instructions after, %.0f ns per instruction\n",
        t.before, locals, t.millis, t.after, t.millis * 1e6 / static_cast<double>(t.before));
    print_pass_times();
  }
  std::printf("small functions:\n");
  double total = 0;
  std::size_t instructions = 0;
  constexpr std::uint32_t COUNT = 20000;
  for (std::uint32_t i = 0; i < COUNT; ++i) {
    std::uint32_t locals = 0;
    std::vector<Instruction> code = generate(30, i, locals);
    Timing t = optimize_one(std::move(code), locals, i + 1);
    total += t.millis;
    instructions += t.before;
  }
  std::printf("  %u functions, %zu instructions: %.1f ms, %.2f us per function\n", COUNT, instructions, total,
              total * 1000 / COUNT);
  print_pass_times();
  return 0;
}
