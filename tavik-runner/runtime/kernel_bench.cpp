// Kernel benchmark on hand-built designs: (a) one clock process and N processes sensitive to it, each
// reading and driving one scalar signal; (b) a 32-bit vector signal updated every cycle; (c) a chain of
// delta cycles; each with C++ processes and with intermediate-code processes on the interpreter. Also counts
// how many temp stacks with live data the address space holds, and holds processes suspended inside a
// procedure.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "mir/builder.h"
#include "runtime/api/api.h"
#include "runtime/interpreter/interpreter_executor.h"
#include "runtime/kernel.h"
#include "runtime/temp_stack.h"

namespace {

using namespace runtime;
constexpr Time NS = 1'000'000;

double seconds_since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

struct Bench {
  std::shared_ptr<module::Module> module = module::Module::create({}).value();
  std::vector<std::uint32_t> signals;
  std::vector<std::uint32_t> drivers;

  std::uint32_t signal_with_driver() {
    module->nets.emplace_back();
    module->leaves.push_back({0, module::id_of(module->nets.size() - 1)});
    std::uint32_t signal = module::id_of(module->leaves.size() - 1);
    module::DriverDescriptor d;
    d.signal_id = signal;
    d.direct = module::DirectTarget{signal, true, false};
    module->drivers.push_back(d);
    signals.push_back(signal);
    drivers.push_back(module::id_of(module->drivers.size() - 1));
    return signal;
  }
  std::uint32_t process() {
    module->processes.push_back({0, 0xFFFFFFFFu, 0, 0, false});
    return module::id_of(module->processes.size() - 1);
  }
};

// (a) Process 0 toggles clk every 5 ns; processes 1..N wake on clk and invert their own signal.
struct ClockDesign {
  Bench bench;
  std::uint32_t clk = 0;
  bool dynamic = false;

  ClockDesign(std::uint32_t n, bool dynamic_sensitivity) : dynamic(dynamic_sensitivity) {
    clk = bench.signal_with_driver();
    bench.process();
    std::vector<module::WatcherEntry> watchers;
    for (std::uint32_t k = 0; k < n; ++k) {
      bench.signal_with_driver();
      std::uint32_t process = bench.process();
      watchers.push_back({process, 1, 0});
    }
    for (std::size_t s = 0; s < bench.module->leaves.size(); ++s)
      bench.module->static_watchers.push_list(s == 0 && !dynamic
                                                  ? std::span<const module::WatcherEntry>(watchers)
                                                  : std::span<const module::WatcherEntry>());
  }

  static ProcessOutcome enter(void* self, Kernel&, std::uint32_t process_id) {
    auto& design = *static_cast<ClockDesign*>(self);
    std::uint32_t index = module::index_of(process_id);
    if (index == 0) {
      api::schedule_transaction(design.bench.drivers[0], api::signal_property(0, design.clk) ^ 1, api::now(0),
                                0);
      api::wait(1, {}, true, api::now(0) + 5 * NS);
      return ProcessOutcome::Suspended;
    }
    std::uint64_t clock = api::signal_property(0, design.clk);
    std::uint64_t own = api::signal_property(0, design.bench.signals[index]);
    api::schedule_transaction(design.bench.drivers[index], (own ^ 1) & (clock | 1), api::now(0), 0);
    if (design.dynamic)
      api::wait(1, std::span<const std::uint32_t>(&design.clk, 1), false, 0);
    else
      api::wait(1, {}, false, 0);
    return ProcessOutcome::Suspended;
  }
  static bool call(void*, Kernel&, const FunctionCall&) { return false; }
};

void clock_bench(std::uint32_t n, bool dynamic) {
  ClockDesign design(n, dynamic);
  Kernel kernel(design.bench.module, Executor{ClockDesign::enter, ClockDesign::call, &design});
  initial_update(kernel);
  // Warm up: initialisation and a few periods.
  (void)run_cycle(kernel, 50 * NS);
  std::uint64_t target_activations = 2'000'000;
  std::uint64_t periods = std::max<std::uint64_t>(20, target_activations / n);
  std::uint64_t cycles_before = kernel.cycle;
  auto start = std::chrono::steady_clock::now();
  (void)run_cycle(kernel, 50 * NS + static_cast<Time>(periods) * 5 * NS);
  double elapsed = seconds_since(start);
  // Each period: one clock activation and N worker activations, N + 1 signal updates, 3 cycles.
  double activations = static_cast<double>(periods) * (n + 1);
  std::printf(
      "(a) %-8s N=%-7u periods=%-9llu cycles=%-9llu %7.1f ns per activation (wake, run, suspend, one "
      "signal update)\n",
      dynamic ? "dynamic" : "static", n, static_cast<unsigned long long>(periods),
      static_cast<unsigned long long>(kernel.cycle - cycles_before), elapsed * 1e9 / activations);
}

// (b) One process writes a 32-bit counter into the 32 leaves of a vector signal every nanosecond.
struct VectorDesign {
  Bench bench;
  std::uint64_t counter = 0;
  VectorDesign() {
    for (int bit = 0; bit < 32; ++bit) bench.signal_with_driver();
    bench.process();
    for (std::size_t s = 0; s < bench.module->leaves.size(); ++s) bench.module->static_watchers.push_list({});
  }
  static ProcessOutcome enter(void* self, Kernel&, std::uint32_t) {
    auto& design = *static_cast<VectorDesign*>(self);
    ++design.counter;
    Time now = api::now(0);
    for (std::uint32_t bit = 0; bit < 32; ++bit)
      api::schedule_transaction(design.bench.drivers[bit], (design.counter >> bit) & 1, now + 1 * NS, 0);
    api::wait(1, {}, true, now + 1 * NS);
    return ProcessOutcome::Suspended;
  }
  static bool call(void*, Kernel&, const FunctionCall&) { return false; }
};

void vector_bench() {
  VectorDesign design;
  Kernel kernel(design.bench.module, Executor{VectorDesign::enter, VectorDesign::call, &design});
  initial_update(kernel);
  (void)run_cycle(kernel, 10 * NS);
  std::uint64_t cycles = 2'000'000;
  auto start = std::chrono::steady_clock::now();
  (void)run_cycle(kernel, 10 * NS + static_cast<Time>(cycles) * NS);
  double elapsed = seconds_since(start);
  std::printf("(b) 32-bit vector: %7.1f ns per cycle, %5.1f ns per leaf update\n", elapsed * 1e9 / cycles,
              elapsed * 1e9 / cycles / 32);
}

// (c) Process k waits on s(k-1) and drives s(k); process 0 starts the chain every nanosecond.
struct ChainDesign {
  Bench bench;
  std::uint32_t length;
  explicit ChainDesign(std::uint32_t n) : length(n) {
    for (std::uint32_t k = 0; k < n; ++k) bench.signal_with_driver();
    std::vector<std::vector<module::WatcherEntry>> watchers(n);
    for (std::uint32_t k = 0; k < n; ++k) {
      std::uint32_t process = bench.process();
      if (k > 0) watchers[k - 1].push_back({process, 1, 0});
    }
    for (auto& list : watchers) bench.module->static_watchers.push_list(list);
  }
  static ProcessOutcome enter(void* self, Kernel&, std::uint32_t process_id) {
    auto& design = *static_cast<ChainDesign*>(self);
    std::uint32_t k = module::index_of(process_id);
    std::uint64_t value = api::signal_property(0, design.bench.signals[k]) ^ 1;
    api::schedule_transaction(design.bench.drivers[k], value, api::now(0), 0);
    api::wait(1, {}, k == 0, api::now(0) + NS);
    return ProcessOutcome::Suspended;
  }
  static bool call(void*, Kernel&, const FunctionCall&) { return false; }
};

void chain_bench() {
  ChainDesign design(1000);
  Kernel kernel(design.bench.module, Executor{ChainDesign::enter, ChainDesign::call, &design});
  initial_update(kernel);
  (void)run_cycle(kernel, 2 * NS);
  std::uint64_t before = kernel.cycle;
  auto start = std::chrono::steady_clock::now();
  (void)run_cycle(kernel, 2 * NS + 5000 * NS);
  double elapsed = seconds_since(start);
  std::uint64_t cycles = kernel.cycle - before;
  std::printf("(c) delta chain of 1000: %llu cycles, %6.1f ns per delta cycle (one activation, one update)\n",
              static_cast<unsigned long long>(cycles), elapsed * 1e9 / static_cast<double>(cycles));
}

// How many temp stacks holding data can exist at once, as processes suspended inside subprograms keep theirs.
void temp_stack_limit() {
  std::vector<temp_stack::TempStack> stacks;
  stacks.reserve(200000);
  for (std::size_t k = 0; k < 200000; ++k) {
    temp_stack::TempStack stack;
    auto placed = stack.allocate(std::uint32_t{8});
    if (!placed) {
      std::printf("temp stacks with live data: %zu, then \"%s\"\n", stacks.size(),
                  placed.error().message.c_str());
      return;
    }
    stacks.push_back(std::move(stack));
  }
  std::printf("temp stacks with live data: all %zu reserved\n", stacks.size());
}

// The same designs with process functions in intermediate code, run by the interpreter executor.
namespace ins = mir::ins;
using mir::Instruction;
using mir::LocalIndex;
using mir::ScalarSource;

ScalarSource loc(std::uint32_t l) { return ScalarSource::local(LocalIndex{l}); }
ScalarSource imm(std::uint64_t word) { return ScalarSource::immediate(word); }
mir::InstructionId label(std::uint32_t index) { return mir::InstructionId{~index}; }
// The wait site of every interpreted wait; static watchers name its ID.
constexpr std::uint32_t WAIT_ID = 0xFFFFFFFFu;

std::uint32_t define(module::Module& module, std::uint32_t parameters, std::uint32_t results,
                     std::uint32_t locals, std::vector<Instruction> body) {
  std::uint32_t id = module.functions.declare();
  mir::FunctionBuilder builder = mir::FunctionBuilder::take_storage(mir::FunctionId{id}, parameters, results);
  builder.locals = locals;
  for (Instruction& instruction : body) builder.push(std::move(instruction));
  module.functions.define(id, builder.finish());
  return id;
}
Instruction wait(std::optional<Time> timeout, std::optional<std::uint32_t> signal, std::uint32_t resume) {
  mir::WaitTriggers triggers;
  if (timeout) triggers.timeout = mir::WaitTimeout{mir::WaitTimeout::Kind::Relative, imm(*timeout)};
  if (signal) triggers.dynamic = mir::Signals{{imm(module::index_of(*signal))}, {}};
  return ins::Wait{triggers, mir::WaitSiteId::from_index(0), mir::SiteId::from_index(0), label(resume)};
}
Instruction drive(std::uint32_t driver_id, ScalarSource value, Time delay) {
  return ins::ScheduleTransactionsScalar{
      imm(module::index_of(driver_id)), {{value, imm(delay)}}, mir::DelayMechanism::inertial(), {}};
}
Instruction read(std::uint32_t signal_id, std::uint32_t result) {
  return ins::SignalPropertyScalar{imm(module::index_of(signal_id)), mir::SignalPropertyKind::Value,
                                   LocalIndex{result}};
}
Instruction binary(mir::Predefined2sTo1s op, ScalarSource l, ScalarSource r, std::uint32_t result) {
  return ins::CallPredefined2sTo1s{op, l, r, LocalIndex{result}};
}
// own := 1 - own, then wait.
std::vector<Instruction> invert(std::uint32_t signal, std::uint32_t driver, Instruction then) {
  return {read(signal, 0), binary(mir::Predefined2sTo1s::IntegerMinus, imm(1), loc(0), 1),
          drive(driver, loc(1), 0), std::move(then)};
}
void set_process(Bench& bench, std::uint32_t process_id, std::uint32_t function_id) {
  bench.module->processes[module::index_of(process_id)].function = function_id;
}

struct Interpreted {
  interpreter::InterpreterExecutor executor;
  Kernel kernel;
  explicit Interpreted(const std::shared_ptr<module::Module>& module)
      : executor(module), kernel(module, executor.executor()) {
    initial_update(kernel);
  }
};

// Workers with a function each (signal and driver as constants), or one function for all, as for the
// instances of one entity, whose signal and driver are the two words of each process's data.
void interpreted_clock_bench(std::uint32_t n, bool dynamic, bool shared) {
  ClockDesign design(n, dynamic);
  Bench& bench = design.bench;
  if (!dynamic) {
    // The static watchers of clk name the interpreted wait.
    for (std::uint32_t k = bench.module->static_watchers.begin(0); k < bench.module->static_watchers.end(0);
         ++k)
      bench.module->static_watchers.items[k].wait_id = WAIT_ID;
  }
  set_process(bench, module::id_of(0),
              define(*bench.module, 0, 0, 2, invert(design.clk, bench.drivers[0], wait(5 * NS, {}, 0))));
  std::optional<std::uint32_t> sensed;
  if (dynamic) sensed = design.clk;
  std::uint32_t worker = 0;
  if (shared) {
    worker = define(
        *bench.module, 0, 0, 4,
        {ins::LoadProcessData{LocalIndex{0}, 2},
         ins::SignalPropertyScalar{loc(0), mir::SignalPropertyKind::Value, LocalIndex{2}},
         binary(mir::Predefined2sTo1s::IntegerMinus, imm(1), loc(2), 3),
         ins::ScheduleTransactionsScalar{loc(1), {{loc(3), imm(0)}}, mir::DelayMechanism::inertial(), {}},
         wait({}, sensed, 0)});
  }
  for (std::uint32_t k = 1; k <= n; ++k) {
    module::ProcessRecord& record = bench.module->processes[k];
    if (!shared) {
      record.function =
          define(*bench.module, 0, 0, 2, invert(bench.signals[k], bench.drivers[k], wait({}, sensed, 0)));
      continue;
    }
    auto place = bench.module->read_write_heap.allocate(16, 3);
    if (!place) util::fatal(place.error().message);
    std::uint64_t words[2] = {module::index_of(bench.signals[k]), module::index_of(bench.drivers[k])};
    std::memcpy(bench.module->read_write_heap.base() + place->offset, words, sizeof words);
    record.function = worker;
    record.data_address = memory::make_address(memory::Segment::ReadWriteHeap, place->offset);
    record.data_words = 2;
  }
  Interpreted run(bench.module);
  (void)run_cycle(run.kernel, 50 * NS);
  std::uint64_t periods = std::max<std::uint64_t>(20, 2'000'000 / n);
  std::uint64_t cycles_before = run.kernel.cycle;
  auto start = std::chrono::steady_clock::now();
  (void)run_cycle(run.kernel, 50 * NS + static_cast<Time>(periods) * 5 * NS);
  double elapsed = seconds_since(start);
  double activations = static_cast<double>(periods) * (n + 1);
  // Every worker inverted its signal at the last clock event.
  Time last_event = run.kernel.signals[module::index_of(design.clk)].event_time;
  for (std::uint32_t k = 1; k <= n; ++k)
    if (run.kernel.signals[module::index_of(bench.signals[k])].event_time != last_event)
      util::fatal("a worker missed the last clock event");
  std::printf(
      "(a) interpreted %-8s %-8s N=%-7u periods=%-9llu cycles=%-9llu %7.1f ns per activation (wake, run, "
      "suspend, one signal update)\n",
      dynamic ? "dynamic" : "static", shared ? "shared" : "own", n, static_cast<unsigned long long>(periods),
      static_cast<unsigned long long>(run.kernel.cycle - cycles_before), elapsed * 1e9 / activations);
}

void interpreted_vector_bench() {
  VectorDesign design;
  Bench& bench = design.bench;
  // counter := 0; loop: counter := counter + 1; bit b <= (counter / 2**b) mod 2 after 1 ns; wait for 1 ns.
  std::vector<Instruction> body = {ins::CopyScalar{imm(0), LocalIndex{0}},
                                   binary(mir::Predefined2sTo1s::IntegerPlus, loc(0), imm(1), 0)};
  for (std::uint32_t bit = 0; bit < 32; ++bit) {
    body.push_back(binary(mir::Predefined2sTo1s::IntegerDiv, loc(0), imm(std::uint64_t{1} << bit), 1));
    body.push_back(binary(mir::Predefined2sTo1s::IntegerMod, loc(1), imm(2), 2));
    body.push_back(drive(bench.drivers[bit], loc(2), NS));
  }
  body.push_back(wait(NS, {}, 1));
  set_process(bench, module::id_of(0), define(*bench.module, 0, 0, 3, std::move(body)));
  Interpreted run(bench.module);
  (void)run_cycle(run.kernel, 10 * NS);
  std::uint64_t cycles = 2'000'000;
  auto start = std::chrono::steady_clock::now();
  (void)run_cycle(run.kernel, 10 * NS + static_cast<Time>(cycles) * NS);
  double elapsed = seconds_since(start);
  std::printf("(b) interpreted 32-bit vector: %7.1f ns per cycle, %5.1f ns per leaf update\n",
              elapsed * 1e9 / cycles, elapsed * 1e9 / cycles / 32);
}

void interpreted_chain_bench() {
  ChainDesign design(1000);
  Bench& bench = design.bench;
  for (std::uint32_t k = 0; k + 1 < design.length; ++k)
    bench.module->static_watchers.items[k].wait_id = WAIT_ID;
  for (std::uint32_t k = 0; k < design.length; ++k) {
    std::optional<Time> timeout;
    if (k == 0) timeout = NS;
    set_process(
        bench, module::id_of(k),
        define(*bench.module, 0, 0, 2, invert(bench.signals[k], bench.drivers[k], wait(timeout, {}, 0))));
  }
  Interpreted run(bench.module);
  (void)run_cycle(run.kernel, 2 * NS);
  std::uint64_t before = run.kernel.cycle;
  auto start = std::chrono::steady_clock::now();
  (void)run_cycle(run.kernel, 2 * NS + 5000 * NS);
  double elapsed = seconds_since(start);
  std::uint64_t cycles = run.kernel.cycle - before;
  std::printf(
      "(c) interpreted delta chain of 1000: %llu cycles, %6.1f ns per delta cycle (one activation, one "
      "update)\n",
      static_cast<unsigned long long>(cycles), elapsed * 1e9 / static_cast<double>(cycles));
}

// N processes each suspended inside a procedure, with a live temporary of 8 bytes when `temporaries`;
// every one is woken by one clock and suspends again inside the procedure.
void suspended_inside_procedures(std::uint32_t n, bool temporaries) {
  Bench bench;
  std::uint32_t clk = bench.signal_with_driver();
  bench.module->static_watchers.push_list({});
  std::uint32_t clock = bench.process();
  set_process(bench, clock,
              define(*bench.module, 0, 0, 2, invert(clk, bench.drivers[0], wait(5 * NS, {}, 0))));
  // procedure step: wait on clk; return.
  std::uint32_t step = define(*bench.module, 0, 0, 1, {wait({}, clk, 1), ins::Return{}});
  std::vector<Instruction> body;
  if (temporaries) body.push_back(ins::ReserveTsp{imm(8), true, {}, LocalIndex{0}});
  body.push_back(ins::Call{imm(module::index_of(step)), {}, {}, std::nullopt});
  body.push_back(ins::Jump{label(temporaries ? 1 : 0)});
  std::uint32_t process_function = define(*bench.module, 0, 0, 1, std::move(body));
  for (std::uint32_t k = 0; k < n; ++k) set_process(bench, bench.process(), process_function);
  Interpreted run(bench.module);
  auto start = std::chrono::steady_clock::now();
  StepResult result = run_cycle(run.kernel, 20 * NS);
  double elapsed = seconds_since(start);
  std::uint32_t held = 0;
  for (std::uint32_t k = 1; k <= n; ++k) {
    const interpreter::ProcessState& state = run.executor.process(module::id_of(k));
    if (state.saved && (!temporaries || state.saved->temporaries)) ++held;
  }
  std::printf(
      "suspended inside a procedure%s: %u of %u held after 4 wakes each, %.1f ns per activation, run %s with "
      "exit status %u\n",
      temporaries ? " with live temporaries" : "", held, n, elapsed * 1e9 / (5.0 * n),
      run_status_text(result.status), result.exit_status);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "--temp-stacks") == 0) {
    temp_stack_limit();
    return 0;
  }
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  if (argc > 2 && std::strcmp(argv[1], "--suspended") == 0) {
    suspended_inside_procedures(static_cast<std::uint32_t>(std::strtoul(argv[2], nullptr, 10)), argc > 3);
    return 0;
  }
  if (argc > 2 && std::strcmp(argv[1], "--interpreted-clock") == 0) {
    interpreted_clock_bench(static_cast<std::uint32_t>(std::strtoul(argv[2], nullptr, 10)), false, argc > 3);
    return 0;
  }
  if (argc > 1 && std::strcmp(argv[1], "--vector") == 0) {
    vector_bench();
    interpreted_vector_bench();
    return 0;
  }
  if (argc > 2 && std::strcmp(argv[1], "--clock") == 0) {
    clock_bench(static_cast<std::uint32_t>(std::strtoul(argv[2], nullptr, 10)), false);
    return 0;
  }
  for (std::uint32_t n : {1u, 10u, 100u, 1000u, 10000u, 100000u}) clock_bench(n, false);
  for (std::uint32_t n : {1u, 1000u, 100000u}) clock_bench(n, true);
  vector_bench();
  chain_bench();
  for (std::uint32_t n : {1u, 10u, 100u, 1000u, 10000u, 100000u}) interpreted_clock_bench(n, false, false);
  for (std::uint32_t n : {1u, 1000u, 100000u}) interpreted_clock_bench(n, true, false);
  for (std::uint32_t n : {1u, 1000u, 100000u}) interpreted_clock_bench(n, false, true);
  interpreted_vector_bench();
  interpreted_chain_bench();
  return 0;
}
