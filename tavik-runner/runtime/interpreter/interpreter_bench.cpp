// Nanoseconds per instruction of an interpreted integer loop, and per call and return, in the
// function-context loop. Run from a Release build.
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "runtime/api/context.h"
#include "runtime/interpreter/entry.h"
#include "runtime/interpreter/interpreter_test_support.h"

using namespace runtime;
using namespace runtime::interpreter;
using mir::Opcode;

namespace {

std::uint32_t op2(mir::Predefined2sTo1s op) { return static_cast<std::uint32_t>(op); }

double seconds_of(module::Module& module) {
  api::Function0Record record;
  // Processor time of this thread, so that other work on a shared machine does not count.
  timespec start{};
  timespec end{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &start);
  auto result = run_function_0(module, record, 0xFFFFFFFFu);
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &end);
  double elapsed = static_cast<double>(end.tv_sec - start.tv_sec) +
                   1e-9 * static_cast<double>(end.tv_nsec - start.tv_nsec);
  if (!result) {
    std::fprintf(stderr, "run failed: %s\n", record.end.message.c_str());
    std::exit(1);
  }
  release_stacks(std::move(*result));
  module.functions.reset_function_0();
  return elapsed;
}

}  // namespace

int main() {
  const std::uint64_t rounds = std::getenv("TAVIK_BENCH_ROUNDS")
                                   ? std::strtoull(std::getenv("TAVIK_BENCH_ROUNDS"), nullptr, 10)
                                   : 50000000;
  auto module = module::Module::create({}).value();

  // Integer loop: i = 0; s = 0; loop: s += i; i += 1; branch on i < n: three instructions per round.
  test::Assembler loop;
  loop.emit(Opcode::CopyScalar, {loop.constant(0), 0});
  loop.emit(Opcode::CopyScalar, {loop.constant(0), 1});
  std::uint32_t top = loop.at();
  loop.emit(Opcode::CallPredefined2sTo1s, {op2(mir::Predefined2sTo1s::IntegerPlus), 1, 0, 1});
  loop.emit(Opcode::CallPredefined2sTo1s, {op2(mir::Predefined2sTo1s::IntegerPlus), 0, loop.constant(1), 0});
  loop.emit(Opcode::BranchOn2s, {op2(mir::Predefined2sTo1s::IntegerLess), 0, loop.constant(rounds), 2, top});
  loop.emit(Opcode::Return, {});
  loop.define(*module, 0xFFFFFFFFu, 0, 1, 3);
  double loop_seconds = seconds_of(*module);
  std::printf("integer loop        %6.2f ns/instruction\n",
              loop_seconds * 1e9 / (3.0 * static_cast<double>(rounds)));

  // Calls: a callee that adds one, called in a loop; each round is a call, two callee instructions and the
  // loop's own two instructions.
  std::uint32_t callee = module->functions.declare();
  test::Assembler add;
  add.emit(Opcode::CallPredefined2sTo1s, {op2(mir::Predefined2sTo1s::IntegerPlus), 0, add.constant(1), 1});
  add.emit(Opcode::Return, {});
  add.define(*module, callee, 1, 1, 2);
  const std::uint64_t calls = rounds / 4;
  test::Assembler caller;
  caller.emit(Opcode::CopyScalar, {caller.constant(0), 0});
  std::uint32_t again = caller.at();
  caller.emit(Opcode::Call, {caller.constant(~callee), 1u | 1u << 16, mir::ABSENT_WORD, 0, 0, 0});
  caller.emit(Opcode::BranchOn2s,
              {op2(mir::Predefined2sTo1s::IntegerLess), 0, caller.constant(calls), 1, again});
  caller.emit(Opcode::Return, {});
  caller.define(*module, 0xFFFFFFFFu, 0, 1, 2);
  double call_seconds = seconds_of(*module);
  double per_round = call_seconds * 1e9 / static_cast<double>(calls);
  double per_instruction = loop_seconds * 1e9 / (3.0 * static_cast<double>(rounds));
  std::printf("call and return     %6.2f ns (round %.2f ns less two plain instructions)\n",
              per_round - 2 * per_instruction, per_round);
  return 0;
}
