// Native code against the interpreter: nanoseconds per instruction of an integer loop and per call and
// return, the compile latency per instruction and a kernel run with processes. Run from a Release build.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "jit/jit_test_support.h"
#include "jit/process_design.h"
#include "jit/translate/translator.h"

using namespace jit;
using namespace jit::test;
using P = mir::Predefined2sTo1s;

namespace {

double thread_seconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

// Integer loop of three instructions per round: s += i; i += 1; branch on i < n.
Program loop_program(std::uint64_t rounds) {
  return {[](runtime::testing::TestDesign& design, std::vector<std::uint32_t>& native) {
            auto& module = design.module();
            std::uint32_t loop =
                define(module, 1, 1, 4,
                       {ins::CopyScalar{imm(0), LocalIndex{1}}, ins::CopyScalar{imm(0), LocalIndex{2}},
                        ins::CallPredefined2sTo1s{P::IntegerPlus, loc(2), loc(1), LocalIndex{2}},
                        ins::CallPredefined2sTo1s{P::IntegerPlus, loc(1), imm(1), LocalIndex{1}},
                        ins::BranchOn2s{P::IntegerLess, false, loc(1), loc(0), LocalIndex{3}, label(2)},
                        ins::CopyScalar{loc(2), LocalIndex{1}}, ins::Return{}});
            native.push_back(loop);
            return define(module, 1, 1, 2, {call(loop, {loc(0)}, {1}), ins::Return{}});
          },
          {rounds}};
}

// A loop that calls a callee adding one: one call, two callee instructions and two loop instructions.
Program call_program(std::uint64_t calls) {
  return {
      [](runtime::testing::TestDesign& design, std::vector<std::uint32_t>& native) {
        auto& module = design.module();
        std::uint32_t add =
            define(module, 1, 1, 2,
                   {ins::CallPredefined2sTo1s{P::IntegerPlus, loc(0), imm(1), LocalIndex{1}}, ins::Return{}});
        std::uint32_t caller = define(
            module, 1, 1, 3,
            {ins::CopyScalar{imm(0), LocalIndex{1}}, call(add, {loc(1)}, {1}),
             ins::BranchOn2s{P::IntegerLess, false, loc(1), loc(0), LocalIndex{2}, label(1)}, ins::Return{}});
        native = {add, caller};
        return define(module, 1, 1, 2, {call(caller, {loc(0)}, {1}), ins::Return{}});
      },
      {calls}};
}

double timed(const Program& program, Mode mode) {
  ProgramRun run(program, {mode, 1000, 1});
  if (mode == Mode::Eager) run.run();  // compiles; the timed run is native
  double start = thread_seconds();
  Outcome outcome = run.run();
  double seconds = thread_seconds() - start;
  if (!outcome.values) {
    std::fprintf(stderr, "run failed\n");
    std::exit(1);
  }
  return seconds;
}

// Translation and code generation of loops of growing size: microseconds of thread time per intermediate
// instruction.
void compile_latency() {
  std::vector<double> per_instruction;
  for (std::uint32_t size = 4; size <= 400; size += 4) {
    runtime::testing::TestDesign design;
    std::vector<Instruction> body;
    for (std::uint32_t k = 0; k < size; ++k)
      body.push_back(ins::CallPredefined2sTo1sChecked{k % 2 ? P::IntegerPlus : P::IntegerMul, loc(k % 7),
                                                      loc((k + 3) % 7), site(), LocalIndex{(k + 1) % 7}});
    body.push_back(ins::BranchOn2s{P::IntegerLess, false, loc(1), loc(0), LocalIndex{3}, label(0)});
    body.push_back(ins::Return{});
    std::uint32_t f = define(design.module(), 1, 1, 7, std::move(body));
    design.module().functions.entry(f).native_eligible = true;
    double start = thread_seconds();
    auto code = translate::translate_function(design.module(), f);
    double seconds = thread_seconds() - start;
    if (!code) std::exit(1);
    per_instruction.push_back(seconds * 1e6 / (size + 2));
  }
  std::sort(per_instruction.begin(), per_instruction.end());
  std::printf("compile latency     %6.2f us/instruction median, %.2f worst\n",
              per_instruction[per_instruction.size() / 2], per_instruction.back());
}

}  // namespace

int main() {
  const std::uint64_t rounds = std::getenv("TAVIK_BENCH_ROUNDS")
                                   ? std::strtoull(std::getenv("TAVIK_BENCH_ROUNDS"), nullptr, 10)
                                   : 50000000;
  double interpreted = timed(loop_program(rounds), Mode::Off);
  double native = timed(loop_program(rounds), Mode::Eager);
  double n = 3.0 * static_cast<double>(rounds);
  std::printf("integer loop        %6.2f ns/instruction interpreted, %.2f native (%.1fx)\n",
              interpreted * 1e9 / n, native * 1e9 / n, interpreted / native);
  const std::uint64_t calls = rounds / 4;
  interpreted = timed(call_program(calls), Mode::Off);
  native = timed(call_program(calls), Mode::Eager);
  std::printf("call and return     %6.2f ns/round interpreted, %.2f native (%.1fx)\n",
              interpreted * 1e9 / static_cast<double>(calls), native * 1e9 / static_cast<double>(calls),
              interpreted / native);
  compile_latency();

  // Process activations: two native processes and an interpreted one over 10^6 time units; the first two
  // are entered about 3 x 10^5 times.
  double start = thread_seconds();
  Values off = run_design({Mode::Off, 1000, 1}, 1000000);
  interpreted = thread_seconds() - start;
  start = thread_seconds();
  Values eager = run_design({Mode::Eager, 1000, 1}, 1000000);
  native = thread_seconds() - start;
  if (off.count != eager.count || off.sum != eager.sum) {
    std::fprintf(stderr, "native processes disagree\n");
    std::exit(1);
  }
  std::printf("process activations %6.2f ms interpreted, %.2f ms native (%.1fx) for the run\n",
              interpreted * 1e3, native * 1e3, interpreted / native);
}
