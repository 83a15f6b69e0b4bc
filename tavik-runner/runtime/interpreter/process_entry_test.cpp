#include "runtime/interpreter/process_entry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "memory/segmented_address.h"
#include "mir/builder.h"
#include "runtime/api/context.h"
#include "runtime/interpreter/interpreter_executor.h"
#include "runtime/interpreter/interpreter_test_support.h"
#include "runtime/interpreter/native/helpers.h"
#include "runtime/interpreter/native/native_context.h"
#include "runtime/test_design.h"

namespace runtime::interpreter {
namespace {

namespace ins = mir::ins;
using mir::Instruction;
using mir::LocalIndex;
using mir::ScalarSource;
using runtime::testing::TestDesign;

ScalarSource loc(std::uint32_t l) { return ScalarSource::local(LocalIndex{l}); }
ScalarSource imm(std::uint64_t word) { return ScalarSource::immediate(word); }
mir::InstructionId label(std::uint32_t index) { return mir::InstructionId{~index}; }
mir::SiteId site() { return mir::SiteId::from_index(0); }

// Defines a function from its instructions; answers its ID.
std::uint32_t define(module::Module& module, std::uint32_t parameters, std::uint32_t results,
                     std::uint32_t locals, std::vector<Instruction> body) {
  std::uint32_t id = module.functions.declare();
  mir::FunctionBuilder builder = mir::FunctionBuilder::take_storage(mir::FunctionId{id}, parameters, results);
  builder.locals = locals;
  for (Instruction& instruction : body) builder.push(std::move(instruction));
  module.functions.define(id, builder.finish());
  return id;
}

std::uint32_t add_process(module::Module& module, std::uint32_t function_id) {
  module.processes.push_back({0, 0xFFFFFFFFu, function_id, 0, false});
  return module::id_of(module.processes.size() - 1);
}

// Operands name kernel tables by index.
ScalarSource entity(std::uint32_t id) { return imm(module::index_of(id)); }

Instruction wait_on(std::uint32_t signal_id, std::optional<std::uint32_t> resume) {
  ins::Wait wait{
      {std::nullopt, mir::Signals{{entity(signal_id)}, {}}}, mir::WaitSiteId::from_index(0), site(), {}};
  if (resume) wait.resume = label(*resume);
  return wait;
}
Instruction drive(std::uint32_t driver_id, ScalarSource value, std::uint64_t delay = 0) {
  return ins::ScheduleTransactionsScalar{
      entity(driver_id), {{value, imm(delay)}}, mir::DelayMechanism::inertial(), site()};
}
Instruction read(std::uint32_t signal_id, std::uint32_t result) {
  return ins::SignalPropertyScalar{entity(signal_id), mir::SignalPropertyKind::Value, LocalIndex{result}};
}
Instruction binary(mir::Predefined2sTo1s op, ScalarSource l, ScalarSource r, std::uint32_t result) {
  return ins::CallPredefined2sTo1s{op, l, r, LocalIndex{result}};
}
Instruction copy(ScalarSource source, std::uint32_t target) {
  return ins::CopyScalar{source, LocalIndex{target}};
}

// A clock of half period `half` on a signal of its own: it toggles and waits on the clock.
struct Clock {
  std::uint32_t signal = 0;
  std::uint32_t driver = 0;
};
Clock add_clock(TestDesign& design, std::uint64_t half) {
  Clock clock;
  clock.signal = design.signal(0);
  clock.driver = design.direct_driver(clock.signal);
  std::uint32_t body =
      define(design.module(), 0, 0, 2,
             {read(clock.signal, 0), binary(mir::Predefined2sTo1s::IntegerMinus, imm(1), loc(0), 1),
              drive(clock.driver, loc(1), half), wait_on(clock.signal, 0)});
  add_process(design.module(), body);
  return clock;
}

// A signal counting the clock's events and the function of its process:
// count := 0; loop: wait on clk; count := count + 1; count_signal <= count.
struct Counter {
  std::uint32_t signal = 0;
  std::uint32_t function = 0;
};
Counter add_counter(TestDesign& design, const Clock& clock) {
  std::uint32_t count = design.signal(0);
  std::uint32_t count_driver = design.direct_driver(count);
  std::uint32_t counter = define(design.module(), 0, 0, 1,
                                 {copy(imm(0), 0), wait_on(clock.signal, 2),
                                  binary(mir::Predefined2sTo1s::IntegerPlus, loc(0), imm(1), 0),
                                  drive(count_driver, loc(0)), ins::Jump{label(1)}});
  return {count, counter};
}

std::uint64_t value_of(const Kernel& kernel, std::uint32_t signal_id) {
  return kernel.signals[module::index_of(signal_id)].value;
}

TEST(ProcessEntry, ProcessCountsClockEventsThroughTheKernel) {
  TestDesign design;
  Clock clock = add_clock(design, 5);
  auto [count, counter] = add_counter(design, clock);
  std::uint32_t process = add_process(design.module(), counter);
  InterpreterExecutor executor(design.shared_module());
  Kernel& kernel = design.start(executor.executor());

  // Clock events at 5, 10, ..., 100.
  EXPECT_EQ(run_cycle(kernel, 100).status, RunStatus::Deadline);
  EXPECT_EQ(value_of(kernel, count), 20u);
  EXPECT_EQ(value_of(kernel, clock.signal), 0u);
  // Suspended after its first instruction: it keeps its frame.
  EXPECT_NE(executor.process(process).saved, nullptr);
  EXPECT_TRUE(kernel.reports.errors.empty());
}

TEST(ProcessEntry, SuspendedInsideAProcedureResumesThereWithTheCallersFrames) {
  TestDesign design;
  Clock clock = add_clock(design, 5);
  std::uint32_t total = design.signal(0);
  std::uint32_t total_driver = design.direct_driver(total);
  module::Module& module = design.module();
  // function step return integer: local := 7; wait on clk; return local.
  std::uint32_t step = define(module, 0, 1, 1, {copy(imm(7), 0), wait_on(clock.signal, 2), ins::Return{}});
  // sum := 0; loop: sum := sum + step; total <= sum.
  ins::Call call{imm(module::index_of(step)), {}, {LocalIndex{1}}, std::nullopt};
  std::uint32_t body =
      define(module, 0, 0, 2,
             {copy(imm(0), 0), call, binary(mir::Predefined2sTo1s::IntegerPlus, loc(0), loc(1), 0),
              drive(total_driver, loc(0)), ins::Jump{label(1)}});
  std::uint32_t process = add_process(module, body);
  InterpreterExecutor executor(design.shared_module());
  Kernel& kernel = design.start(executor.executor());

  EXPECT_EQ(run_cycle(kernel, 50).status, RunStatus::Deadline);
  EXPECT_EQ(value_of(kernel, total), 7u * 10);
  const SavedActivation* saved = executor.process(process).saved.get();
  ASSERT_NE(saved, nullptr);
  // Both frames and the header: the process frame, the call's header and the procedure's frame.
  EXPECT_EQ(saved->stack.storage.height, 2u + 3 + 1 + 3);
  EXPECT_FALSE(saved->temporaries);
  EXPECT_TRUE(kernel.reports.errors.empty());
}

// A procedure that sets its local to 7, waits on `clock` and returns the local, or fails after the wait
// when `fails`.
std::uint32_t waiting_step(module::Module& module, std::uint32_t clock, bool fails) {
  Instruction after = fails ? Instruction{ins::ExecutionError{site(), mir::ExecutionErrorKind::OutOfRange}}
                            : Instruction{ins::Return{}};
  return define(module, 0, 1, 1, {copy(imm(7), 0), wait_on(clock, 2), after});
}

// A process that calls `step` in a loop, adding its result to a sum that it drives onto `driver`.
std::uint32_t summing_process(module::Module& module, std::uint32_t step, std::uint32_t driver) {
  ins::Call call{imm(module::index_of(step)), {}, {LocalIndex{1}}, std::nullopt};
  return define(module, 0, 0, 2,
                {copy(imm(0), 0), call, binary(mir::Predefined2sTo1s::IntegerPlus, loc(0), loc(1), 0),
                 drive(driver, loc(0)), ins::Jump{label(1)}});
}

TEST(ProcessEntry, SuspendedFramesStayInPlaceFromWakeToWake) {
  TestDesign design;
  Clock clock = add_clock(design, 5);
  module::Module& module = design.module();
  std::uint32_t step = waiting_step(module, clock.signal, false);
  std::vector<std::uint32_t> totals, processes;
  for (int k = 0; k < 2; ++k) {
    totals.push_back(design.signal(0));
    processes.push_back(
        add_process(module, summing_process(module, step, design.direct_driver(totals.back()))));
  }
  InterpreterExecutor executor(design.shared_module());
  Kernel& kernel = design.start(executor.executor());

  EXPECT_EQ(run_cycle(kernel, 10).status, RunStatus::Deadline);
  const std::uint64_t* first = executor.process(processes[0]).saved->stack.storage.buffer;
  const std::uint64_t* second = executor.process(processes[1]).saved->stack.storage.buffer;
  const std::uint64_t* context = executor.context().stack.slots();
  EXPECT_NE(first, second);
  EXPECT_NE(first, context);
  EXPECT_NE(second, context);
  EXPECT_EQ(run_cycle(kernel, 50).status, RunStatus::Deadline);
  for (std::uint32_t total : totals) EXPECT_EQ(value_of(kernel, total), 7u * 10);
  EXPECT_EQ(executor.process(processes[0]).saved->stack.storage.buffer, first);
  EXPECT_EQ(executor.process(processes[1]).saved->stack.storage.buffer, second);
  EXPECT_EQ(executor.context().stack.slots(), context);
  EXPECT_TRUE(kernel.reports.errors.empty());
}

TEST(ProcessEntry, AnErrorInAResumedProcedureGivesTheContextsFormerStackBack) {
  memory::stack::thread_pool().clear();
  TestDesign design;
  Clock clock = add_clock(design, 5);
  module::Module& module = design.module();
  std::uint32_t total = design.signal(0);
  std::uint32_t step = waiting_step(module, clock.signal, true);
  std::uint32_t process = add_process(module, summing_process(module, step, design.direct_driver(total)));
  // Run after it: the context takes a pooled stack for its frame.
  add_process(module, define(module, 0, 0, 1, {wait_on(clock.signal, 0)}));
  InterpreterExecutor executor(design.shared_module());
  Kernel& kernel = design.start(executor.executor());

  run_cycle(kernel, 0);
  ASSERT_NE(executor.process(process).saved, nullptr);
  const std::uint64_t* frames = executor.process(process).saved->stack.storage.buffer;
  const std::uint64_t* context = executor.context().stack.slots();
  ASSERT_NE(context, nullptr);
  EXPECT_EQ(run_cycle(kernel, 10), (StepResult{RunStatus::Finished, 1}));
  EXPECT_EQ(design.errors, std::vector<std::string>{"value does not belong to subtype"});
  EXPECT_EQ(executor.process(process).saved, nullptr);
  EXPECT_EQ(executor.context().stack.slots(), frames);
  const std::vector<memory::stack::Stack>& pool = memory::stack::thread_pool();
  EXPECT_TRUE(std::any_of(pool.begin(), pool.end(),
                          [&](const memory::stack::Stack& pooled) { return pooled.buffer == context; }));
  EXPECT_EQ(executor.context().temp.top(), 0u);
}

TEST(ProcessEntry, LiveTemporariesKeepTheirTempStack) {
  TestDesign design;
  Clock clock = add_clock(design, 5);
  std::uint32_t out = design.signal(0);
  std::uint32_t out_driver = design.direct_driver(out);
  module::Module& module = design.module();
  // A durable temporary of 42 read back after every wait.
  std::uint32_t keeper =
      define(module, 0, 0, 3,
             {ins::ReserveTsp{imm(8), true, site(), LocalIndex{0}}, copy(imm(42), 1),
              ins::Store{LocalIndex{1}, loc(0), mir::AccessType::U64}, wait_on(clock.signal, 4),
              ins::Load{loc(0), mir::AccessType::U64, LocalIndex{2}}, drive(out_driver, loc(2)),
              ins::Jump{label(3)}});
  // Run after it in the same phase: a temporary of 99 from the start at every wake.
  std::uint32_t scribbler =
      define(module, 0, 0, 2,
             {ins::ReserveTsp{imm(8), false, site(), LocalIndex{0}}, copy(imm(99), 1),
              ins::Store{LocalIndex{1}, loc(0), mir::AccessType::U64}, wait_on(clock.signal, 0)});
  std::uint32_t kept = add_process(module, keeper);
  add_process(module, scribbler);
  InterpreterExecutor executor(design.shared_module());
  Kernel& kernel = design.start(executor.executor());

  EXPECT_EQ(run_cycle(kernel, 30).status, RunStatus::Deadline);
  EXPECT_EQ(value_of(kernel, out), 42u);
  const SavedActivation* saved = executor.process(kept).saved.get();
  ASSERT_NE(saved, nullptr);
  ASSERT_TRUE(saved->temporaries);
  EXPECT_EQ(saved->temp.top(), 8u);
  EXPECT_NE(saved->temp.base(), executor.context().temp.base());
  // The temp stack stays with the process from wake to wake; the context's comes back to it.
  const std::byte* kept_base = saved->temp.base();
  const std::byte* context_base = executor.context().temp.base();
  EXPECT_EQ(run_cycle(kernel, 60).status, RunStatus::Deadline);
  EXPECT_EQ(value_of(kernel, out), 42u);
  EXPECT_EQ(executor.process(kept).saved->temp.base(), kept_base);
  EXPECT_EQ(executor.context().temp.base(), context_base);
  EXPECT_EQ(executor.context().temp.top(), 0u);
  EXPECT_TRUE(kernel.reports.errors.empty());
}

TEST(ProcessEntry, AProcessFrameBeyondThePooledCapacityGrowsZeroFilled) {
  struct Case {
    std::uint32_t pooled;
    std::uint32_t locals;
    std::uint32_t capacity;
  };
  for (const Case& c : std::vector<Case>{{16, 100, 100}, {16, 20, 32}, {16, 16, 16}}) {
    SCOPED_TRACE(c.locals);
    memory::stack::thread_pool().clear();
    memory::stack::Stack dirty;
    ASSERT_TRUE(dirty.reserve(c.pooled));
    for (std::uint32_t k = 0; k < c.pooled; ++k) dirty.buffer[k] = 0xAA;
    memory::stack::give_back(std::move(dirty));

    TestDesign design;
    // The frame size must stay as given: wait forever from the start.
    std::uint32_t function = design.module().functions.declare();
    test::Assembler a;
    a.emit(mir::Opcode::Wait, {0, a.constant(0), 0, 1, 0, 0});
    a.define(design.module(), function, 0, 0, c.locals);
    add_process(design.module(), function);
    InterpreterExecutor executor(design.shared_module());
    Kernel& kernel = design.start(executor.executor());
    run_cycle(kernel, 0);

    const CallStack& stack = executor.context().stack;
    ASSERT_EQ(stack.capacity(), c.capacity);
    EXPECT_EQ(stack.sp(), c.locals);
    // Words that were there keep their contents; the lowered code initialises what it reads.
    for (std::uint32_t k = 0; k < c.pooled; ++k) EXPECT_EQ(stack.slots()[k], 0xAAu) << k;
    for (std::uint32_t k = c.pooled; k < stack.capacity(); ++k) EXPECT_EQ(stack.slots()[k], 0u) << k;
  }
}

TEST(ProcessEntry, OnlyASuspensionInsideTheFunctionSavesAnActivation) {
  struct Case {
    std::vector<Instruction> body;
    bool saved;
  };
  TestDesign design;
  std::uint32_t s = design.signal(0);
  std::uint32_t d = design.direct_driver(s);
  std::vector<Case> cases;
  cases.push_back({{wait_on(s, 0)}, false});
  cases.push_back({{read(s, 0), drive(d, loc(0)), wait_on(s, 0)}, false});
  cases.push_back(
      {{copy(imm(0), 0), wait_on(s, 2), binary(mir::Predefined2sTo1s::IntegerPlus, loc(0), imm(1), 0),
        drive(d, loc(0)), ins::Jump{label(1)}},
       true});
  std::vector<std::uint32_t> processes;
  for (Case& c : cases)
    processes.push_back(add_process(design.module(), define(design.module(), 0, 0, 1, c.body)));
  InterpreterExecutor executor(design.shared_module());
  Kernel& kernel = design.start(executor.executor());
  run_cycle(kernel, 0);
  for (std::size_t k = 0; k < cases.size(); ++k)
    EXPECT_EQ(executor.process(processes[k]).saved != nullptr, cases[k].saved) << k;
}

TEST(ProcessEntry, FailingAndStoppingProcessesEndTheRun) {
  struct Case {
    Instruction end;
    StepResult result;
    std::vector<std::string> errors;
    bool saved;
  };
  std::vector<Case> cases;
  cases.push_back({ins::ExecutionError{site(), mir::ExecutionErrorKind::OutOfRange},
                   {RunStatus::Finished, 1},
                   {"value does not belong to subtype"},
                   false});
  cases.push_back({ins::EnvControl{mir::EnvControlAction::Stop, imm(3)}, {RunStatus::Stopped, 3}, {}, true});
  for (Case& c : cases) {
    TestDesign design;
    std::uint32_t s = design.signal(0);
    std::uint32_t process =
        add_process(design.module(), define(design.module(), 0, 0, 1, {c.end, wait_on(s, 0)}));
    InterpreterExecutor executor(design.shared_module());
    Kernel& kernel = design.start(executor.executor());
    EXPECT_EQ(run_cycle(kernel, 10), c.result);
    EXPECT_EQ(design.errors, c.errors);
    EXPECT_EQ(executor.process(process).saved != nullptr, c.saved);
  }
}

TEST(ProcessEntry, AStoppedProcessContinuesAfterTheStopInTheNextStep) {
  TestDesign design;
  std::uint32_t s = design.signal(0);
  std::uint32_t d = design.direct_driver(s);
  std::uint32_t body = define(design.module(), 0, 0, 1,
                              {ins::EnvControl{mir::EnvControlAction::Stop, imm(0)}, drive(d, imm(5)),
                               wait_on(s, std::nullopt), ins::Jump{label(2)}});
  add_process(design.module(), body);
  InterpreterExecutor executor(design.shared_module());
  Kernel& kernel = design.start(executor.executor());
  EXPECT_EQ(run_cycle(kernel, 10).status, RunStatus::Stopped);
  EXPECT_EQ(value_of(kernel, s), 0u);
  EXPECT_EQ(run_cycle(kernel, 10).status, RunStatus::Finished);
  EXPECT_EQ(value_of(kernel, s), 5u);
}

TEST(ProcessEntry, ShiftRegisterOnAClock) {
  constexpr std::uint32_t STAGES = 16;
  TestDesign design;
  Clock clock = add_clock(design, 5);
  std::uint32_t input = design.signal(1);
  std::vector<std::uint32_t> outputs;
  for (std::uint32_t k = 0; k < STAGES; ++k) {
    std::uint32_t from = k == 0 ? input : outputs.back();
    outputs.push_back(design.signal(0));
    std::uint32_t driver = design.direct_driver(outputs.back());
    // if clk = 1 then out_k <= in_k; end if; wait on clk.
    std::uint32_t body = define(design.module(), 0, 0, 2,
                                {read(clock.signal, 0), ins::Branch{label(4), loc(0), true}, read(from, 1),
                                 drive(driver, loc(1)), wait_on(clock.signal, 0)});
    add_process(design.module(), body);
  }
  InterpreterExecutor executor(design.shared_module());
  Kernel& kernel = design.start(executor.executor());

  // Rising edges at 5, 15, ..., 95.
  EXPECT_EQ(run_cycle(kernel, 100).status, RunStatus::Deadline);
  for (std::uint32_t k = 0; k < STAGES; ++k) EXPECT_EQ(value_of(kernel, outputs[k]), k < 10 ? 1u : 0u) << k;
  EXPECT_TRUE(kernel.reports.errors.empty());
}

// Stand-in native code of a process: counts its entries and suspends on the wait site of index 7.
int native_entries = 0;
std::int32_t native_suspend(native::NativeContext*) {
  ++native_entries;
  return std::int32_t{7};
}

TEST(ProcessEntry, NativeCodeOnlyWhenTheModeAllowsIt) {
  struct Case {
    std::uint8_t mode;
    bool native_allowed;
    int entries;
    std::uint32_t counter;
  };
  for (const Case& c :
       std::vector<Case>{{0, true, 0, 0}, {3, true, 0, 0}, {1, false, 0, 0}, {1, true, 1, 1}}) {
    TestDesign design;
    std::uint32_t s = design.signal(0);
    std::uint32_t function = define(design.module(), 0, 0, 1, {wait_on(s, 0)});
    std::uint32_t process = add_process(design.module(), function);
    design.module().lock();
    InterpreterExecutor executor(design.shared_module());
    std::vector<ProcessNativeCode::Entry> entries(design.module().functions.size());
    entries[module::index_of(function)].native_entry = reinterpret_cast<std::uintptr_t>(&native_suspend);
    executor.native.mode = c.mode;
    executor.native.entries = entries;
    ProcessState& state = const_cast<ProcessState&>(executor.process(process));
    state.native_allowed = c.native_allowed;
    native_entries = 0;
    Kernel& kernel = design.start(executor.executor());
    run_cycle(kernel, 0);
    EXPECT_EQ(native_entries, c.entries);
    // The runs are counted on the entry or, from the loop over the ready list, on the process's state.
    EXPECT_EQ(entries[module::index_of(function)].counter + executor.listed_process_runs(), c.counter);
    EXPECT_EQ(kernel.waits[module::index_of(process)].wait_id, c.entries == 1 ? ~7u : 0xFFFFFFFFu);
  }
}

// Native code that leaves its first instruction to the interpreter, on its own frame, then suspends; the
// context it finds and leaves shows no frame.
std::uint32_t driving_function = 0;
std::vector<const std::uint64_t*> frames_shown;
std::int32_t native_leaves_a_drive(native::NativeContext* record) {
  frames_shown.push_back(record->interpreter->stack.frame_view().data);
  std::uint32_t status = native::execute_one(record, record->process_frame, 1, driving_function, 0);
  frames_shown.push_back(record->interpreter->stack.frame_view().data);
  return status == 0 ? std::int32_t{7} : -1;
}

// The activations of native code in their own frames write none of the context's frame, function and scope:
// an instruction that the code leaves to the interpreter runs in the function and on the frame it names.
TEST(ProcessEntry, InstructionsLeftToTheInterpreterRunInTheFunctionTheyName) {
  TestDesign design;
  std::uint32_t s = design.signal(0);
  std::uint32_t s_driver = design.direct_driver(s);
  std::uint32_t function = define(design.module(), 0, 0, 1, {drive(s_driver, imm(42)), wait_on(s, 0)});
  std::uint32_t process = add_process(design.module(), function);
  design.module().lock();
  InterpreterExecutor executor(design.shared_module());
  std::vector<ProcessNativeCode::Entry> entries(design.module().functions.size());
  entries[module::index_of(function)].native_entry = reinterpret_cast<std::uintptr_t>(&native_leaves_a_drive);
  executor.native.mode = 1;
  executor.native.entries = entries;
  ProcessState& state = const_cast<ProcessState&>(executor.process(process));
  state.native_allowed = true;
  driving_function = module::index_of(function);
  frames_shown.clear();
  Kernel& kernel = design.start(executor.executor());
  run_cycle(kernel, 0);
  EXPECT_EQ(value_of(kernel, s), 42u);
  ASSERT_GE(frames_shown.size(), 2u);
  EXPECT_EQ(frames_shown[0], nullptr);
  EXPECT_EQ(frames_shown[1], nullptr);
  EXPECT_TRUE(kernel.reports.errors.empty());
}

std::int32_t native_failure(native::NativeContext*) { return -1; }

TEST(ProcessEntry, FailingNativeCodeRegistersNoWait) {
  TestDesign design;
  std::uint32_t s = design.signal(0);
  std::uint32_t function = define(design.module(), 0, 0, 1, {wait_on(s, 0)});
  std::uint32_t process = add_process(design.module(), function);
  design.module().lock();
  InterpreterExecutor executor(design.shared_module());
  std::vector<ProcessNativeCode::Entry> entries(design.module().functions.size());
  entries[module::index_of(function)].native_entry = reinterpret_cast<std::uintptr_t>(&native_failure);
  executor.native.mode = 1;
  executor.native.entries = entries;
  const_cast<ProcessState&>(executor.process(process)).native_allowed = true;
  Kernel& kernel = design.start(executor.executor());
  EXPECT_EQ(run_cycle(kernel, 0), (StepResult{RunStatus::Finished, 1}));
  EXPECT_EQ(kernel.waits[module::index_of(process)].wait_id, 0u);
  EXPECT_EQ(executor.context().temp.top(), 0u);
}

// The wait site of index 7, which the native stand-ins below suspend on.
const std::uint32_t KEEPER_SITE = mir::WaitSiteId::from_index(7).value;

// Native code that records where it is told to resume and on which frame, adds one to the first word of its
// frame and suspends again at the same position, on the keeper's site.
std::vector<std::uint32_t> resumed_at;
std::vector<const std::uint64_t*> resumed_on;
std::int32_t native_resume(native::NativeContext* record) {
  resumed_at.push_back(record->resume);
  resumed_on.push_back(record->process_frame);
  ++record->process_frame[0];
  return static_cast<std::int32_t>(~KEEPER_SITE);
}

// The same, but it puts the address of its frame in the frame's first word.
std::int32_t native_names_its_frame(native::NativeContext* record) {
  std::int32_t result = native_resume(record);
  record->process_frame[0] = record->frame_address;
  return result;
}

TEST(ProcessEntry, ASavedActivationResumesInTheNativeCode) {
  TestDesign design;
  Clock clock = add_clock(design, 5);
  auto [count, counter] = add_counter(design, clock);
  std::uint32_t process = add_process(design.module(), counter);
  design.watch(clock.signal, {process, KEEPER_SITE, 0});
  design.module().lock();
  InterpreterExecutor executor(design.shared_module());
  Kernel& kernel = design.start(executor.executor());
  run_cycle(kernel, 0);
  ASSERT_NE(executor.process(process).saved, nullptr);

  std::vector<ProcessNativeCode::Entry> entries(design.module().functions.size());
  entries[module::index_of(counter)].native_entry = reinterpret_cast<std::uintptr_t>(&native_resume);
  executor.native.mode = 2;
  executor.native.entries = entries;
  const_cast<ProcessState&>(executor.process(process)).native_allowed = true;
  resumed_at.clear();
  resumed_on.clear();
  // The clock event at 5 resumes the native code at the wait's resume position on the frame the interpreter
  // saved; the process then keeps that frame in its own frame, suspended on the site the native code names.
  run_cycle(kernel, 5);
  ASSERT_EQ(resumed_at.size(), 1u);
  EXPECT_NE(resumed_at[0], 0u);
  const ProcessState& state = executor.process(process);
  EXPECT_EQ(state.saved, nullptr);
  EXPECT_EQ(state.kept_resume, resumed_at[0]);
  EXPECT_FALSE(state.kept_in_stack);
  ASSERT_NE(state.own_frame, nullptr);
  EXPECT_NE(resumed_on[0], state.own_frame.get());
  EXPECT_EQ(state.own_frame[0], 1u);
  EXPECT_EQ(kernel.waits[module::index_of(process)].wait_id, KEEPER_SITE);
  // Its later activations resume there, from the frame's words as they were.
  run_cycle(kernel, 15);
  ASSERT_EQ(resumed_at.size(), 3u);
  for (std::size_t k = 1; k < 3; ++k) {
    EXPECT_EQ(resumed_at[k], resumed_at[0]) << k;
    EXPECT_EQ(resumed_on[k], state.own_frame.get()) << k;
  }
  EXPECT_EQ(state.own_frame[0], 3u);
  EXPECT_FALSE(state.kept_in_stack);
  EXPECT_EQ(value_of(kernel, count), 0u);
}

// A saved frame that native code makes hold an address of its own stays on its call stack for every later
// activation: the address names that stack.
TEST(ProcessEntry, AFrameHoldingItsCallStackAddressStaysOnTheStack) {
  TestDesign design;
  Clock clock = add_clock(design, 5);
  auto [count, counter] = add_counter(design, clock);
  std::uint32_t process = add_process(design.module(), counter);
  design.watch(clock.signal, {process, KEEPER_SITE, 0});
  design.module().lock();
  InterpreterExecutor executor(design.shared_module());
  Kernel& kernel = design.start(executor.executor());
  run_cycle(kernel, 0);
  ASSERT_NE(executor.process(process).saved, nullptr);

  std::vector<ProcessNativeCode::Entry> entries(design.module().functions.size());
  entries[module::index_of(counter)].native_entry = reinterpret_cast<std::uintptr_t>(&native_names_its_frame);
  executor.native.mode = 2;
  executor.native.entries = entries;
  const ProcessState& state = executor.process(process);
  const_cast<ProcessState&>(state).native_allowed = true;
  resumed_at.clear();
  resumed_on.clear();
  run_cycle(kernel, 15);
  ASSERT_EQ(resumed_on.size(), 3u);
  EXPECT_TRUE(state.kept_in_stack);
  EXPECT_TRUE(state.frame_stays_in_stack);
  for (std::size_t k = 0; k < 3; ++k) {
    EXPECT_EQ(resumed_at[k], resumed_at[0]) << k;
    EXPECT_NE(resumed_on[k], state.own_frame.get()) << k;
  }
  EXPECT_EQ(state.kept_frame.frame()[0], state.kept_frame.frame_base_address());
  EXPECT_EQ(value_of(kernel, count), 0u);
}

// Native code that keeps a frame address across its wait: started, it puts the address of its second frame
// word in its first and suspends inside the function on a wait site that the clock wakes; resumed, it adds
// one through the kept address.
std::int32_t native_keeps_an_address(native::NativeContext* record) {
  std::uint64_t* frame = record->process_frame;
  if (record->resume == 0) {
    frame[0] = record->frame_address + 8;
    frame[1] = 0;
  } else {
    ++*reinterpret_cast<std::uint64_t*>(frame[0] & 0x00FFFFFFFFFFFFFFull);
  }
  record->resume = 5;
  return static_cast<std::int32_t>(~KEEPER_SITE);
}

TEST(ProcessEntry, NativeProcessesKeepTheFrameAddressesOfTheirOwnFramesAcrossWaits) {
  TestDesign design;
  // An interpreted clock and counter run on the context's call stack between the native activations.
  Clock clock = add_clock(design, 5);
  auto [count, counter] = add_counter(design, clock);
  add_process(design.module(), counter);
  std::uint32_t keeper = define(design.module(), 0, 0, 3, {wait_on(clock.signal, 0)});
  std::uint32_t first = add_process(design.module(), keeper);
  std::uint32_t second = add_process(design.module(), keeper);
  for (std::uint32_t process : {first, second}) design.watch(clock.signal, {process, KEEPER_SITE, 0});
  design.module().lock();
  InterpreterExecutor executor(design.shared_module());
  std::vector<ProcessNativeCode::Entry> entries(design.module().functions.size());
  entries[module::index_of(keeper)].native_entry = reinterpret_cast<std::uintptr_t>(&native_keeps_an_address);
  executor.native.mode = 2;
  executor.native.entries = entries;
  // The native code uses two frame words, which the interpreted body does not name.
  for (std::uint32_t process : {first, second}) {
    ProcessState& state = const_cast<ProcessState&>(executor.process(process));
    state.native_allowed = true;
    state.frame_slots = 2;
  }
  Kernel& kernel = design.start(executor.executor());
  // The start at 0 and the clock events at 5, 10, 15 and 20.
  run_cycle(kernel, 20);
  EXPECT_EQ(value_of(kernel, count), 4u);
  for (std::uint32_t process : {first, second}) {
    const ProcessState& state = executor.process(process);
    ASSERT_NE(state.own_frame, nullptr);
    EXPECT_EQ(
        state.own_frame[0],
        memory::make_address(memory::Segment::Native, reinterpret_cast<std::uintptr_t>(&state.own_frame[1])));
    EXPECT_EQ(state.own_frame[1], 4u);
    EXPECT_EQ(state.kept_resume, 5u);
    EXPECT_FALSE(state.kept_in_stack);
    EXPECT_EQ(kernel.waits[module::index_of(process)].wait_id, KEEPER_SITE);
  }
  EXPECT_EQ(entries[module::index_of(keeper)].counter + executor.listed_process_runs(), 10u);
  EXPECT_EQ(executor.context().temp.top(), 0u);
}

// Two stand-ins for installed code of one process function, each counting its activations, and suspending
// at the start of the function on the keeper's wait site.
int first_code_runs = 0;
int second_code_runs = 0;
std::int32_t first_code(native::NativeContext*) {
  ++first_code_runs;
  return static_cast<std::int32_t>(~KEEPER_SITE);
}
std::int32_t second_code(native::NativeContext*) {
  ++second_code_runs;
  return static_cast<std::int32_t>(~KEEPER_SITE);
}

// Between two clock events the executor's native code, the table of installed code or the process's own
// permission changes; the next activation runs what the general entry would pick then. Installed code
// stays installed in its table, as the compiler installs it.
TEST(ProcessEntry, EachActivationRunsTheCodeInstalledAndAllowedThen) {
  TestDesign design;
  Clock clock = add_clock(design, 5);
  std::uint32_t runs = design.signal(0);
  std::uint32_t runs_driver = design.direct_driver(runs);
  // Interpreted, the process counts its own activations on `runs`.
  std::uint32_t function =
      define(design.module(), 0, 0, 2,
             {read(runs, 0), binary(mir::Predefined2sTo1s::IntegerPlus, loc(0), imm(1), 1),
              drive(runs_driver, loc(1)), wait_on(clock.signal, 0)});
  std::uint32_t process = add_process(design.module(), function);
  design.watch(clock.signal, {process, KEEPER_SITE, 0});
  design.module().lock();
  InterpreterExecutor executor(design.shared_module());
  std::vector<ProcessNativeCode::Entry> first(design.module().functions.size());
  std::vector<ProcessNativeCode::Entry> second(design.module().functions.size());
  std::vector<ProcessNativeCode::Entry> none(design.module().functions.size());
  ProcessNativeCode::Entry& first_entry = first[module::index_of(function)];
  ProcessNativeCode::Entry& second_entry = second[module::index_of(function)];
  first_entry.native_entry = reinterpret_cast<std::uintptr_t>(&first_code);
  second_entry.native_entry = reinterpret_cast<std::uintptr_t>(&second_code);
  // Still counting towards its tier-up: without code the process stays allowed native code.
  none[module::index_of(function)].state = jit::EntryState::Counting;
  executor.native.mode = 2;
  executor.native.entries = first;
  ProcessState& state = const_cast<ProcessState&>(executor.process(process));
  state.native_allowed = true;
  first_code_runs = 0;
  second_code_runs = 0;

  struct Step {
    const char* change;
    std::function<void()> apply;
    int first, second;
    std::uint64_t interpreted;
  };
  std::vector<Step> steps = {
      {"the first activation", [] {}, 1, 0, 0},
      {"nothing", [] {}, 2, 0, 0},
      {"native code turned off", [&] { executor.native.mode = 0; }, 2, 0, 1},
      {"native code turned on again", [&] { executor.native.mode = 1; }, 3, 0, 1},
      {"another table", [&] { executor.native.entries = second; }, 3, 1, 1},
      {"a table without the code", [&] { executor.native.entries = none; }, 3, 1, 2},
      {"the first table again", [&] { executor.native.entries = first; }, 4, 1, 2},
      {"native code refused to the process", [&] { state.refuse_native(); }, 4, 1, 3},
  };
  Kernel& kernel = design.start(executor.executor());
  Time deadline = 0;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.change);
    step.apply();
    // The start at 0, then one clock event each 5.
    EXPECT_EQ(run_cycle(kernel, deadline).status, RunStatus::Deadline);
    deadline += 5;
    EXPECT_EQ(first_code_runs, step.first);
    EXPECT_EQ(second_code_runs, step.second);
    EXPECT_EQ(value_of(kernel, runs), step.interpreted);
    EXPECT_EQ(state.saved, nullptr);
  }
  // Five runs of installed code: counted on the entries or, from the loops over the ready lists, on the
  // state.
  EXPECT_EQ(first_entry.counter + second_entry.counter + executor.listed_process_runs(), 5u);
  EXPECT_TRUE(kernel.reports.errors.empty());
}

// Native code that suspends again where it was told to resume while the script's next word says so, else
// at the start of the function, recording where it was told to resume and on which frame.
std::vector<bool> stays_inside;
std::vector<std::pair<std::uint32_t, const std::uint64_t*>> restart_entries;
std::int32_t native_restarts(native::NativeContext* record) {
  std::size_t k = restart_entries.size();
  restart_entries.emplace_back(record->resume, record->process_frame);
  if (k >= stays_inside.size() || !stays_inside[k]) record->resume = 0;
  return static_cast<std::int32_t>(~KEEPER_SITE);
}

// A process that the interpreter saved inside its function resumes in native code, which moves that frame to
// its own frame when it suspends inside the function again; its later activations run there, from inside
// the function or from the start.
TEST(ProcessEntry, ASavedFrameMovesToTheOwnFrame) {
  TestDesign design;
  Clock clock = add_clock(design, 5);
  auto [count, counter] = add_counter(design, clock);
  std::uint32_t process = add_process(design.module(), counter);
  design.watch(clock.signal, {process, KEEPER_SITE, 0});
  design.module().lock();
  InterpreterExecutor executor(design.shared_module());
  Kernel& kernel = design.start(executor.executor());
  run_cycle(kernel, 0);
  ASSERT_NE(executor.process(process).saved, nullptr);

  std::vector<ProcessNativeCode::Entry> entries(design.module().functions.size());
  entries[module::index_of(counter)].native_entry = reinterpret_cast<std::uintptr_t>(&native_restarts);
  executor.native.mode = 2;
  executor.native.entries = entries;
  const ProcessState& state = executor.process(process);
  const_cast<ProcessState&>(state).native_allowed = true;
  stays_inside = {true, false};
  restart_entries.clear();
  // From the saved activation, then three times in the own frame.
  std::vector<bool> kept_after = {false, false, false, false};
  for (std::size_t k = 0; k < kept_after.size(); ++k) {
    run_cycle(kernel, 5 * (k + 1));
    EXPECT_EQ(state.kept_in_stack, kept_after[k]) << k;
    EXPECT_EQ(state.saved, nullptr) << k;
  }
  ASSERT_EQ(restart_entries.size(), 4u);
  EXPECT_NE(restart_entries[0].first, 0u);
  EXPECT_EQ(restart_entries[1].first, restart_entries[0].first);
  ASSERT_NE(state.own_frame, nullptr);
  EXPECT_NE(restart_entries[0].second, state.own_frame.get());
  EXPECT_EQ(restart_entries[1].second, state.own_frame.get());
  for (std::size_t k = 2; k < 4; ++k) {
    EXPECT_EQ(restart_entries[k].first, 0u) << k;
    EXPECT_EQ(restart_entries[k].second, state.own_frame.get()) << k;
  }
  // The run from the saved activation takes the general entry, which counts it on the entry; the three in the
  // own frame run from the loop over the ready list, which counts them on the process's state.
  EXPECT_EQ(entries[module::index_of(counter)].counter, 1u);
  EXPECT_EQ(state.listed_runs, 3u);
  EXPECT_EQ(executor.listed_process_runs(), 3u);
  EXPECT_EQ(kernel.waits[module::index_of(process)].wait_id, KEEPER_SITE);
  EXPECT_EQ(value_of(kernel, count), 0u);
}

// A process whose native code ran from the loop over the ready list, and whose interpreted run then saved an
// activation inside its function while native code was off, resumes that activation once native code is on
// again, through the general entry; the loop runs its code in its own frame again only after that.
TEST(ProcessEntry, AnActivationSavedAfterRunsFromTheLoopIsResumed) {
  TestDesign design;
  Clock clock = add_clock(design, 5);
  auto [count, counter] = add_counter(design, clock);
  std::uint32_t process = add_process(design.module(), counter);
  design.watch(clock.signal, {process, KEEPER_SITE, 0});
  design.module().lock();
  InterpreterExecutor executor(design.shared_module());
  std::vector<ProcessNativeCode::Entry> entries(design.module().functions.size());
  entries[module::index_of(counter)].native_entry = reinterpret_cast<std::uintptr_t>(&native_restarts);
  executor.native.mode = 2;
  executor.native.entries = entries;
  const ProcessState& state = executor.process(process);
  const_cast<ProcessState&>(state).native_allowed = true;
  stays_inside.clear();
  restart_entries.clear();
  Kernel& kernel = design.start(executor.executor());
  run_cycle(kernel, 0);
  EXPECT_EQ(state.listed_runs, 1u);
  executor.native.mode = 0;
  run_cycle(kernel, 5);
  ASSERT_NE(state.saved, nullptr);
  executor.native.mode = 2;
  for (Time deadline : {10, 15}) {
    run_cycle(kernel, deadline);
    EXPECT_EQ(state.saved, nullptr) << deadline;
  }
  ASSERT_EQ(restart_entries.size(), 3u);
  EXPECT_EQ(restart_entries[0].first, 0u);
  EXPECT_NE(restart_entries[1].first, 0u);
  EXPECT_EQ(restart_entries[2].first, 0u);
  EXPECT_EQ(entries[module::index_of(counter)].counter, 1u);
  EXPECT_EQ(state.listed_runs, 2u);
  EXPECT_TRUE(kernel.reports.errors.empty());
}

// The executor's processes are those of its module: a kernel of another module entering them is an
// invariant violation, with native code on or off.
TEST(ProcessEntry, AKernelOfAnotherModuleIsAnInvariantViolation) {
  for (std::uint8_t mode : {0, 2}) {
    SCOPED_TRACE(mode);
    TestDesign design;
    std::uint32_t s = design.signal(0);
    std::uint32_t function = define(design.module(), 0, 0, 1, {wait_on(s, 0)});
    add_process(design.module(), function);
    design.module().lock();
    InterpreterExecutor executor(design.shared_module());
    std::vector<ProcessNativeCode::Entry> entries(design.module().functions.size());
    entries[module::index_of(function)].native_entry = reinterpret_cast<std::uintptr_t>(&native_suspend);
    executor.native.mode = mode;
    executor.native.entries = entries;
    const_cast<ProcessState&>(executor.process(module::id_of(0))).native_allowed = true;
    TestDesign other;
    std::uint32_t t = other.signal(0);
    add_process(other.module(), define(other.module(), 0, 0, 1, {wait_on(t, 0)}));
    EXPECT_DEATH(run_cycle(other.start(executor.executor()), 0), "a process of another module");
  }
}

TEST(ProcessEntry, ASavedActivationResumesInterpretedWithoutNativeCode) {
  TestDesign design;
  Clock clock = add_clock(design, 5);
  auto [count, counter] = add_counter(design, clock);
  std::uint32_t process = add_process(design.module(), counter);
  design.module().lock();
  InterpreterExecutor executor(design.shared_module());
  Kernel& kernel = design.start(executor.executor());
  run_cycle(kernel, 0);
  ASSERT_NE(executor.process(process).saved, nullptr);

  executor.native.mode = 2;
  const_cast<ProcessState&>(executor.process(process)).native_allowed = true;
  run_cycle(kernel, 20);
  EXPECT_EQ(value_of(kernel, count), 4u);
}

TEST(ProcessEntry, NativeCodeOfAnotherProcessInstanceIsAnInvariantViolation) {
  TestDesign design;
  std::uint32_t s = design.signal(0);
  std::uint32_t first = define(design.module(), 0, 0, 1, {wait_on(s, 0)});
  std::uint32_t second = define(design.module(), 0, 0, 1, {wait_on(s, 0)});
  add_process(design.module(), first);
  design.module().lock();
  InterpreterExecutor executor(design.shared_module());
  std::vector<ProcessNativeCode::Entry> entries(design.module().functions.size());
  for (std::uint32_t function : {first, second})
    entries[module::index_of(function)].native_entry = reinterpret_cast<std::uintptr_t>(&native_suspend);
  executor.native.mode = 1;
  executor.native.entries = entries;
  Kernel& kernel = design.start(executor.executor());
  api::ProcessContext context(kernel, 0);
  native::ProcessEntryRecord record;
  InterpreterContext running;
  running.module = &design.module();
  // The state of another function, and one of the process's function in another instance.
  for (auto [function, scope] : {std::pair{second, 0xFFFFFFFFu}, std::pair{first, ~5u}}) {
    ProcessState state;
    state.module = design.shared_module();
    state.function_id = function;
    state.set_scope(scope);
    state.native_allowed = true;
    EXPECT_DEATH(
        enter_process(state, design.module().processes[0], running, executor.native, {kernel, 0, record}),
        "assertion failed: another process instance");
  }
}

TEST(ProcessEntry, AProcessOfAnotherModuleIsAnInvariantViolation) {
  TestDesign design;
  std::uint32_t s = design.signal(0);
  add_process(design.module(), define(design.module(), 0, 0, 1, {wait_on(s, 0)}));
  TestDesign other;
  InterpreterExecutor executor(design.shared_module());
  Kernel& kernel = other.start();
  api::ProcessContext context(kernel, 0);
  native::ProcessEntryRecord record;
  InterpreterContext foreign;
  foreign.module = &other.module();
  ProcessState state;
  state.module = design.shared_module();
  state.function_id = design.module().processes[0].function;
  EXPECT_DEATH(
      enter_process(state, design.module().processes[0], foreign, executor.native, {kernel, 0, record}),
      "a process of another module");
}

TEST(ProcessEntry, ConversionAndResolutionFunctionsRunOnTheInterpreter) {
  TestDesign design;
  module::Module& module = design.module();
  // A conversion: x + 100; a resolution: the maximum of an array of words.
  std::uint32_t plus = define(
      module, 1, 1, 2, {binary(mir::Predefined2sTo1s::IntegerPlus, loc(0), imm(100), 1), ins::Return{}});
  std::uint32_t first =
      define(module, 2, 1, 3,
             {ins::IndexLookupScalar{{loc(0), loc(1)}, imm(1), mir::AccessType::U64, site(), LocalIndex{2}},
              ins::Return{}});
  InterpreterExecutor executor(design.shared_module());
  Kernel& kernel = design.start(executor.executor());
  api::ProcessContext context(kernel, 0);
  std::vector<std::uint64_t> arguments = {5};
  std::vector<std::uint64_t> results(1);
  EXPECT_TRUE(kernel.executor.call_function(executor.executor().self, kernel,
                                            {plus, 0xFFFFFFFFu, arguments, 1, 1, results}));
  EXPECT_EQ(results[0], 105u);
  arguments = {4, 9, 2};
  EXPECT_TRUE(kernel.executor.call_function(executor.executor().self, kernel,
                                            {first, 0xFFFFFFFFu, arguments, 3, 1, results}));
  EXPECT_EQ(results[0], 9u);
}

// A resolution marked as std_ulogic's `resolved` runs natively; a source that is no position or a result
// outside the marked positions runs the function's own code (here: the first source).
TEST(ProcessEntry, UlogicResolutionRunsNativelyUnlessItsCodeMustReport) {
  TestDesign design;
  module::Module& module = design.module();
  std::uint32_t first =
      define(module, 2, 1, 3,
             {ins::IndexLookupScalar{{loc(0), loc(1)}, imm(0), mir::AccessType::U64, site(), LocalIndex{2}},
              ins::Return{}});
  constexpr std::uint64_t X = 1, ZERO = 2, ONE = 3, Z = 4, H = 7;
  module.functions.entry(first).ulogic_resolution = 0x1FF & ~(1u << X);
  InterpreterExecutor executor(design.shared_module());
  Kernel& kernel = design.start(executor.executor());
  api::ProcessContext context(kernel, 0);
  std::vector<std::uint64_t> results(1);
  auto resolve = [&](std::vector<std::uint64_t> sources) {
    auto rows = static_cast<std::uint32_t>(sources.size());
    EXPECT_TRUE(kernel.executor.call_function(executor.executor().self, kernel,
                                              {first, 0xFFFFFFFFu, sources, rows, 1, results}));
    return results[0];
  };
  EXPECT_EQ(resolve({Z, H, Z, ZERO}), ZERO);
  EXPECT_EQ(resolve({Z, H}), H);
  EXPECT_EQ(resolve({}), Z);
  EXPECT_EQ(resolve({ONE, ZERO}), ONE);  // 'X' is outside: the code runs
  EXPECT_EQ(resolve({9, ZERO}), 9u);     // no position: the code runs
  module.functions.entry(first).ulogic_resolution = 0;
  EXPECT_EQ(resolve({Z, H}), Z);
}

}  // namespace
}  // namespace runtime::interpreter
