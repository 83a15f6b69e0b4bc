// Native code against the interpreter: nanoseconds per instruction of an integer loop and per call and
// return, per numeric_std "+" and "*" of 32-bit vectors and std_logic_1164 "and" of 64-element vectors, the
// compile latency per instruction, a kernel run with three processes and one with many small processes that
// keep their frames, as RTL processes with variables do, each of its own code or all of one. Run from a
// Release build. TAVIK_BENCH_ONLY picks sections by name (comma-separated): loop, call, ieee, compile,
// processes, kept, tiering. TAVIK_BENCH_PROFILE (off or eager) runs the process activations once in that mode
// alone, for an instruction profile; with -kept, -shared or -tiering after the mode (off, on or eager), the
// kept-frame counters of that section in that mode alone; TAVIK_BENCH_PROFILE_TIME sets the time units of the
// process activations' profile (10^6) or of the counters' (10^5). TAVIK_BENCH_THRESHOLD sets the counters'
// JIT threshold (1000).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "jit/jit_test_support.h"
#include "jit/process_design.h"
#include "jit/translate/translator.h"
#include "memory/segmented_address.h"
#include "mir/layouts/records.h"

using namespace jit;
using namespace jit::test;
using P = mir::Predefined2sTo1s;

namespace {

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
// `checked`: the callee counts as a member of a recursion, whose native code tests the machine stack first.
Program call_program(std::uint64_t calls, bool checked = false) {
  return {
      [checked](runtime::testing::TestDesign& design, std::vector<std::uint32_t>& native) {
        auto& module = design.module();
        std::uint32_t add =
            define(module, 1, 1, 2,
                   {ins::CallPredefined2sTo1s{P::IntegerPlus, loc(0), imm(1), LocalIndex{1}}, ins::Return{}});
        module.functions.entry(add).recursive = checked;
        std::uint32_t caller = define(
            module, 1, 1, 3,
            {ins::CopyScalar{imm(0), LocalIndex{1}}, call(add, {loc(1)}, {1}),
             ins::BranchOn2s{P::IntegerLess, false, loc(1), loc(0), LocalIndex{2}, label(1)}, ins::Return{}});
        native = {add, caller};
        return define(module, 1, 1, 2, {call(caller, {loc(0)}, {1}), ins::Return{}});
      },
      {calls}};
}

// A std_ulogic vector (n - 1 downto 0) of '0' and '1' elements with its layout on the read-write heap:
// (elements, layout) addresses.
std::pair<std::uint64_t, std::uint64_t> put_vector(runtime::module::Module& module, std::int32_t n,
                                                   std::uint64_t bits) {
  auto place = module.read_write_heap.allocate(static_cast<std::uint64_t>(n), 0).value();
  for (std::int32_t k = 0; k < n; ++k)
    place.pointer[k] = static_cast<std::byte>(2 + ((bits >> (k % 64)) & 1));
  auto layout = module.read_only_heap.allocate(mir::layouts::LAYOUT_RECORD_BYTES, 3).value();
  mir::layouts::write_layout(
      layout.pointer,
      mir::layouts::ArrayLayout{
          n - 1, 0, -1, 2 * static_cast<std::uint64_t>(n),
          memory::make_address(memory::Segment::ReadOnlyHeap,
                               module.builtin_layout(runtime::module::BuiltinLayout::StdUlogic))});
  return {memory::make_address(memory::Segment::ReadWriteHeap, place.offset),
          memory::make_address(memory::Segment::ReadOnlyHeap, layout.offset)};
}

// A loop of n rounds of one IEEE operation on two constant vectors of `width` elements, its result in a
// frame buffer.
Program ieee_loop(mir::IeeeBuiltin builtin, std::int32_t width, std::uint64_t rounds) {
  return {
      [builtin, width](runtime::testing::TestDesign& design, std::vector<std::uint32_t>& native) {
        auto& module = design.module();
        auto [a, a_layout] = put_vector(module, width, 0x9E3779B97F4A7C15ull);
        auto [b, b_layout] = put_vector(module, width, 0x00000000C2B2AE35ull);
        mir::IeeeResult result =
            mir::IeeeResult::of_array({{LocalIndex{3}, LocalIndex{4}}, mir::FrameBuffer{LocalIndex{5}, 64}});
        std::uint32_t loop = define(
            module, 1, 1, 20,
            {ins::CopyScalar{imm(0), LocalIndex{1}},
             ins::CallIeee{builtin, {imm(a), imm(a_layout), imm(b), imm(b_layout)}, site(), result},
             ins::CallPredefined2sTo1s{P::IntegerPlus, loc(1), imm(1), LocalIndex{1}},
             ins::BranchOn2s{P::IntegerLess, false, loc(1), loc(0), LocalIndex{2}, label(1)}, ins::Return{}});
        native.push_back(loop);
        return define(module, 1, 1, 2, {call(loop, {loc(0)}, {1}), ins::Return{}});
      },
      {rounds}};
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

// The counters of run_counters to the deadline (10^5 time units) once every process is compiled (eager) or
// interpreted (off), or from the start while the processes tier up and compile in the background (on).
CounterRun keeping_processes(Mode mode, std::uint32_t n, Bodies bodies = Bodies::PerProcess,
                             runtime::Time deadline = 100000) {
  std::optional<std::uint64_t> budget;
  if (const char* bytes = std::getenv("TAVIK_BENCH_BUDGET")) budget = std::strtoull(bytes, nullptr, 10);
  std::uint32_t threshold = 1000;
  if (const char* count = std::getenv("TAVIK_BENCH_THRESHOLD"))
    threshold = static_cast<std::uint32_t>(std::strtoul(count, nullptr, 10));
  CounterRun run = run_counters({mode, threshold, 1}, n, 20, deadline, budget, bodies);
  for (EntryState state : run.states) {
    if (mode == Mode::On) break;
    if (state != (mode == Mode::Eager ? EntryState::Compiled : EntryState::Counting)) {
      std::fprintf(stderr, "a process is not in the expected state\n");
      std::exit(1);
    }
  }
  return run;
}

// Whether the section runs: every one, or those named in TAVIK_BENCH_ONLY (comma-separated).
bool selected(const char* section) {
  const char* only = std::getenv("TAVIK_BENCH_ONLY");
  if (only == nullptr) return true;
  std::string list = std::string(",") + only + ",";
  return list.find(std::string(",") + section + ",") != std::string::npos;
}

}  // namespace

int main() {
  if (const char* profile = std::getenv("TAVIK_BENCH_PROFILE")) {
    std::string name = profile;
    // The kept-frame counters in one mode (off-, on- or eager-) alone: 1 000 of their own code ("kept") or of
    // one body ("shared"), or the 10 000 of the tiering section ("tiering").
    for (const char* counters : {"-kept", "-shared", "-tiering"}) {
      if (!name.ends_with(counters)) continue;
      Mode mode = name.starts_with("eager") ? Mode::Eager : name.starts_with("on") ? Mode::On : Mode::Off;
      std::uint32_t n = name.ends_with("-tiering") ? 10000 : 1000;
      const runtime::Time deadline = std::getenv("TAVIK_BENCH_PROFILE_TIME")
                                         ? std::strtoll(std::getenv("TAVIK_BENCH_PROFILE_TIME"), nullptr, 10)
                                         : 100000;
      double seconds = keeping_processes(
                           mode, n, name.ends_with("-shared") ? Bodies::Shared : Bodies::PerProcess, deadline)
                           .seconds;
      // The clock changes every five time units and wakes each counter.
      std::printf("kept-frame counters in one mode: %.2f ns/activation\n",
                  seconds * 1e9 / (static_cast<double>(deadline) / 5 * n));
      return 0;
    }
    Mode mode = name == "eager" ? Mode::Eager : Mode::Off;
    // Two profiles of different lengths give the cost of the activations alone, past start-up and compiles.
    const runtime::Time deadline = std::getenv("TAVIK_BENCH_PROFILE_TIME")
                                       ? std::strtoll(std::getenv("TAVIK_BENCH_PROFILE_TIME"), nullptr, 10)
                                       : 1000000;
    Values values =
        run_design({mode, 1000, 1}, deadline, Beside::CounterAndSum, PROCESS_CODE_BUDGET, Flags::Decided);
    std::printf("process activations in one mode: count %llu, sum %llu\n",
                static_cast<unsigned long long>(values.count), static_cast<unsigned long long>(values.sum));
    return 0;
  }
  const std::uint64_t rounds = std::getenv("TAVIK_BENCH_ROUNDS")
                                   ? std::strtoull(std::getenv("TAVIK_BENCH_ROUNDS"), nullptr, 10)
                                   : 50000000;
  double interpreted = 0;
  double native = 0;
  if (selected("loop")) {
    interpreted = timed(loop_program(rounds), Mode::Off);
    native = timed(loop_program(rounds), Mode::Eager);
    double n = 3.0 * static_cast<double>(rounds);
    std::printf("integer loop        %6.2f ns/instruction interpreted, %.2f native (%.1fx)\n",
                interpreted * 1e9 / n, native * 1e9 / n, interpreted / native);
  }
  const std::uint64_t calls = rounds / 4;
  if (selected("call")) {
    interpreted = timed(call_program(calls), Mode::Off);
    native = timed(call_program(calls), Mode::Eager);
    std::printf("call and return     %6.2f ns/round interpreted, %.2f native (%.1fx)\n",
                interpreted * 1e9 / static_cast<double>(calls), native * 1e9 / static_cast<double>(calls),
                interpreted / native);
    double checked = timed(call_program(calls, true), Mode::Eager);
    std::printf("  stack-checked     %6.2f ns/round native, %+.2f per call\n",
                checked * 1e9 / static_cast<double>(calls),
                (checked - native) * 1e9 / static_cast<double>(calls));
  }
  const std::uint64_t operations = rounds / 20;
  const std::pair<const char*, mir::IeeeBuiltin> builtins[] = {
      {"numeric_std + 32  ", mir::IeeeBuiltin::of(mir::NumericBuiltin{{mir::NumericOpTag::Add},
                                                                      mir::NumericSign::Unsigned,
                                                                      mir::NumericOperandKind::Vector,
                                                                      mir::NumericOperandKind::Vector})},
      {"numeric_std * 32  ", mir::IeeeBuiltin::of(mir::NumericBuiltin{{mir::NumericOpTag::Mul},
                                                                      mir::NumericSign::Unsigned,
                                                                      mir::NumericOperandKind::Vector,
                                                                      mir::NumericOperandKind::Vector})},
      {"std_logic and 64  ", mir::IeeeBuiltin::of(mir::LogicBuiltin::binary(mir::LogicOp::And))}};
  for (const auto& [name, builtin] : builtins) {
    if (!selected("ieee")) break;
    std::int32_t width = builtin.is_logic ? 64 : 32;
    interpreted = timed(ieee_loop(builtin, width, operations), Mode::Off);
    native = timed(ieee_loop(builtin, width, operations), Mode::Eager);
    std::printf("%s  %6.2f ns/operation interpreted, %.2f native (%.1fx)\n", name,
                interpreted * 1e9 / static_cast<double>(operations),
                native * 1e9 / static_cast<double>(operations), interpreted / native);
  }
  if (selected("compile")) compile_latency();

  // Process activations over 10^6 time units: a clock, a counter of its rising edges and a sum of the
  // counts, native as the eligibility decision of a run finds them; the first two are entered about 3 x 10^5
  // times. The best of five runs of each, against the load of a shared machine. Runs twice as long give the
  // time of the activations alone, past start-up and the native run's compiles.
  if (selected("processes")) {
    auto best_of_five = [](Mode mode, runtime::Time deadline, Values& values) {
      double best = 1e9;
      for (int k = 0; k < 5; ++k) {
        double start = thread_seconds();
        values =
            run_design({mode, 1000, 1}, deadline, Beside::CounterAndSum, PROCESS_CODE_BUDGET, Flags::Decided);
        best = std::min(best, thread_seconds() - start);
      }
      return best;
    };
    Values off, eager, longer_off, longer_eager;
    interpreted = best_of_five(Mode::Off, 1000000, off);
    native = best_of_five(Mode::Eager, 1000000, eager);
    double longer_interpreted = best_of_five(Mode::Off, 2000000, longer_off);
    double longer_native = best_of_five(Mode::Eager, 2000000, longer_eager);
    if (off.count != eager.count || off.sum != eager.sum || longer_off.count != longer_eager.count ||
        longer_off.sum != longer_eager.sum) {
      std::fprintf(stderr, "native processes disagree\n");
      std::exit(1);
    }
    std::printf(
        "process activations %6.2f ms interpreted, %.2f ms native (%.1fx) for the run, "
        "%.1fx past start-up\n",
        interpreted * 1e3, native * 1e3, interpreted / native,
        (longer_interpreted - interpreted) / (longer_native - native));
  }
  // 10^4 rising edges, each waking every counter.
  const std::uint32_t counters =
      std::getenv("TAVIK_BENCH_PROCESSES")
          ? static_cast<std::uint32_t>(std::strtoul(std::getenv("TAVIK_BENCH_PROCESSES"), nullptr, 10))
          : 1000;
  if (selected("kept")) {
    interpreted = keeping_processes(Mode::Off, counters).seconds;
    native = keeping_processes(Mode::Eager, counters).seconds;
    double activations = 2e4 * counters;
    std::printf("%u kept-frame processes %6.2f ns/activation interpreted, %.2f native (%.1fx)\n", counters,
                interpreted * 1e9 / activations, native * 1e9 / activations, interpreted / native);
    // The same counters as the instances of one entity: one function, its signals and drivers by scoped IDs.
    interpreted = keeping_processes(Mode::Off, counters, Bodies::Shared).seconds;
    native = keeping_processes(Mode::Eager, counters, Bodies::Shared).seconds;
    std::printf("%u of one body        %6.2f ns/activation interpreted, %.2f native (%.1fx)\n", counters,
                interpreted * 1e9 / activations, native * 1e9 / activations, interpreted / native);
  }
  // Ten times as many (or TAVIK_BENCH_TIERING, none for 0), in mode on: the simulation thread's time while
  // the compile pool works beside it.
  const std::uint32_t tiering_processes =
      std::getenv("TAVIK_BENCH_TIERING")
          ? static_cast<std::uint32_t>(std::strtoul(std::getenv("TAVIK_BENCH_TIERING"), nullptr, 10))
          : 10 * counters;
  if (tiering_processes == 0 || !selected("tiering")) return 0;
  interpreted = keeping_processes(Mode::Off, tiering_processes).seconds;
  CounterRun tiering = keeping_processes(Mode::On, tiering_processes);
  const auto compiled = std::count(tiering.states.begin() + 1, tiering.states.end(), EntryState::Compiled);
  std::printf(
      "%u processes, mode on  %.2f s of the simulation thread, %.2f s interpreted (%+.0f%%); "
      "%td compiled, %.0f KiB installed\n",
      tiering_processes, tiering.seconds, interpreted, 100 * (tiering.seconds / interpreted - 1), compiled,
      static_cast<double>(tiering.installed_bytes) / 1024);
}
