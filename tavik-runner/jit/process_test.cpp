// Native processes give the kernel the same signal history as interpreted ones.
#include <gtest/gtest.h>

#include "jit/process_design.h"

namespace jit::test {
namespace {

TEST(NativeProcesses, AgreeWithTheInterpreter) {
  Values off = run_design({Mode::Off, 1, 1}, 200);
  EXPECT_EQ(off.count, 20u);
  EXPECT_GT(off.sum, 0u);
  Values eager = run_design({Mode::Eager, 1, 1}, 200);
  Values on = run_design({Mode::On, 1, 1}, 200);
  EXPECT_EQ(off.errors, 0u);
  EXPECT_EQ(eager.errors, 0u);
  EXPECT_EQ(on.errors, 0u);
  EXPECT_EQ(eager.clock, off.clock);
  EXPECT_EQ(eager.count, off.count);
  EXPECT_EQ(eager.sum, off.sum);
  EXPECT_EQ(on.count, off.count);
  EXPECT_EQ(on.sum, off.sum);
  std::vector<EntryState> native = {EntryState::Compiled, EntryState::Compiled, EntryState::Ineligible};
  EXPECT_EQ(eager.states, native);
  EXPECT_EQ(on.states, native);
}

TEST(NativeProcesses, StayInterpretedPastTheCodeBudget) {
  Values off = run_design({Mode::Off, 1, 1}, 200);
  Values none = run_design({Mode::On, 1, 1}, 200, 0);
  EXPECT_EQ(none.errors, 0u);
  EXPECT_EQ(none.clock, off.clock);
  EXPECT_EQ(none.count, off.count);
  EXPECT_EQ(none.sum, off.sum);
  std::vector<EntryState> rejected = {EntryState::Rejected, EntryState::Rejected, EntryState::Ineligible};
  EXPECT_EQ(none.states, rejected);
  // The clock tiers up first; once its code is installed the budget of one byte is spent.
  Values one = run_design({Mode::On, 1, 1}, 200, 1);
  EXPECT_EQ(one.count, off.count);
  EXPECT_EQ(one.sum, off.sum);
  std::vector<EntryState> first = {EntryState::Compiled, EntryState::Rejected, EntryState::Ineligible};
  EXPECT_EQ(one.states, first);
  // Mode eager compiles every process whatever the budget.
  Values eager = run_design({Mode::Eager, 1, 1}, 200, 0);
  std::vector<EntryState> native = {EntryState::Compiled, EntryState::Compiled, EntryState::Ineligible};
  EXPECT_EQ(eager.states, native);
}

// A process that reads the drivers of a and b back as one composite (1 downto 0) of 64-bit values through
// DriverRead, drives their sum plus one onto s, and a one and b two further a time unit later.
struct DriverValues {
  std::uint64_t a = 0, b = 0, s = 0;
  jit::EntryState state = EntryState::Counting;
  std::size_t errors = 0;
  friend bool operator==(const DriverValues&, const DriverValues&) = default;
};

DriverValues run_driver_read(Settings settings) {
  using mir::AccessType;
  RecordingSink sink;
  runtime::testing::TestDesign design;
  auto& module = design.module();
  std::uint32_t a = design.signal(0);
  std::uint32_t a_driver = design.direct_driver(a);
  std::uint32_t b = design.signal(0);
  std::uint32_t b_driver = design.direct_driver(b);
  std::uint32_t s = design.signal(0);
  std::uint32_t s_driver = design.direct_driver(s);
  auto layout = [](ScalarSource size, AccessType access, std::uint32_t scalar, std::uint32_t result) {
    return std::vector<Instruction>{
        ins::CreateScalarLayout{imm(0), imm(0xFFFF), imm(1), mir::ScalarLayoutKind::discrete(access),
                                mir::Storage::temp_stack(false), LocalIndex{scalar}},
        ins::CreateArrayLayout{size, imm(1), imm(0), imm(0), loc(scalar), mir::Storage::temp_stack(false),
                               site(6), LocalIndex{result}}};
  };
  std::vector<Instruction> body = {ins::ReserveTsp{imm(8), false, site(6), LocalIndex{0}},
                                   ins::CopyScalar{imm(runtime::module::index_of(a_driver)), LocalIndex{1}},
                                   ins::Store{LocalIndex{1}, loc(0), AccessType::U32},
                                   ins::OffsetPointer{loc(0), imm(4), LocalIndex{1}},
                                   ins::CopyScalar{imm(runtime::module::index_of(b_driver)), LocalIndex{2}},
                                   ins::Store{LocalIndex{2}, loc(1), AccessType::U32}};
  for (Instruction& instruction : layout(imm(4), AccessType::U32, 1, 2))
    body.push_back(std::move(instruction));
  for (Instruction& instruction : layout(imm(8), AccessType::U64, 1, 3))
    body.push_back(std::move(instruction));
  std::vector<Instruction> rest = {
      ins::DriverRead{{loc(0), loc(2)}, loc(3), LocalIndex{4}},
      ins::Load{loc(4), AccessType::U64, LocalIndex{5}},
      ins::OffsetPointer{loc(4), imm(8), LocalIndex{4}},
      ins::Load{loc(4), AccessType::U64, LocalIndex{6}},
      ins::CallPredefined2sTo1s{mir::Predefined2sTo1s::IntegerPlus, loc(5), loc(6), LocalIndex{7}},
      ins::CallPredefined2sTo1s{mir::Predefined2sTo1s::IntegerPlus, loc(7), imm(1), LocalIndex{7}},
      drive(s_driver, loc(7), 0),
      ins::CallPredefined2sTo1s{mir::Predefined2sTo1s::IntegerPlus, loc(5), imm(1), LocalIndex{5}},
      drive(a_driver, loc(5), 1),
      ins::CallPredefined2sTo1s{mir::Predefined2sTo1s::IntegerPlus, loc(6), imm(2), LocalIndex{6}},
      drive(b_driver, loc(6), 1),
      ins::ResetTsp{},
      static_wait(0)};
  for (Instruction& instruction : rest) body.push_back(std::move(instruction));
  std::uint32_t reader = define(module, 0, 0, 8, std::move(body));
  module.processes.push_back({0, 0xFFFFFFFFu, reader, 0, false});
  design.watch(a, {runtime::module::id_of(0), mir::WaitSiteId::from_index(0).value, 0});
  module.functions.entry(reader).native_process = true;
  module.lock();
  build_tables(design.shared_module(), settings, &sink);
  runtime::interpreter::InterpreterExecutor executor(design.shared_module());
  executor.native = runtime::interpreter::native::process_native_code(module);
  runtime::Kernel& kernel = design.start(executor.executor());
  const long references = design.shared_module().use_count();
  runtime::run_cycle(kernel, 20);
  DriverValues values;
  values.a = kernel.signals[runtime::module::index_of(a)].value;
  values.b = kernel.signals[runtime::module::index_of(b)].value;
  values.s = kernel.signals[runtime::module::index_of(s)].value;
  values.state = module.jit->function_entries[~reader].current();
  values.errors = kernel.reports.errors.size();
  for (int i = 0; i < 5000 && design.shared_module().use_count() > references; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return values;
}

TEST(NativeProcesses, ReadCompositeDrivers) {
  DriverValues off = run_driver_read({Mode::Off, 1, 1});
  EXPECT_EQ(off.errors, 0u);
  EXPECT_EQ(off.a, 20u);
  EXPECT_EQ(off.s, 3 * off.a + 1);
  DriverValues eager = run_driver_read({Mode::Eager, 1, 1});
  EXPECT_EQ(eager.state, EntryState::Compiled);
  eager.state = off.state;
  EXPECT_EQ(eager, off);
}

// A clock toggling every 5 time units and a process that keeps its frame: it sets its count once, then on
// each clock change either adds one to the count and drives it (a rising edge) or adds two to a total and
// drives that, suspending at two waits that resume at different positions.
struct KeptValues {
  std::uint64_t count = 0, total = 0;
  std::vector<jit::EntryState> states;
  std::size_t errors = 0;
  friend bool operator==(const KeptValues&, const KeptValues&) = default;
};

// With `durable`, the process keeps its count in a durable temp-stack reservation instead: it counts every
// clock change and drives the count.
KeptValues run_keeping(Settings settings, runtime::Time deadline, bool durable = false) {
  using P = mir::Predefined2sTo1s;
  RecordingSink sink;
  runtime::testing::TestDesign design;
  auto& module = design.module();
  std::uint32_t clock = design.signal(0);
  std::uint32_t clock_driver = design.direct_driver(clock);
  std::uint32_t count = design.signal(0);
  std::uint32_t count_driver = design.direct_driver(count);
  std::uint32_t total = design.signal(0);
  std::uint32_t total_driver = design.direct_driver(total);
  std::uint32_t toggle =
      define(module, 0, 0, 2,
             {read(clock, 0), ins::CallPredefined2sTo1s{P::IntegerMinus, imm(1), loc(0), LocalIndex{1}},
              drive(clock_driver, loc(1), 5), static_wait(0)});
  auto wait_resuming = [](std::uint32_t resume) {
    return ins::Wait{{std::nullopt, std::nullopt}, mir::WaitSiteId::from_index(1), site(), label(resume)};
  };
  std::vector<Instruction> counting = {
      ins::ReserveTsp{imm(8), true, site(6), LocalIndex{0}},
      ins::CopyScalar{imm(40), LocalIndex{1}},
      ins::Store{LocalIndex{1}, loc(0), mir::AccessType::U64},
      read(clock, 2),  // 3: resumed here
      ins::Load{loc(0), mir::AccessType::U64, LocalIndex{3}},
      ins::CallPredefined2sTo1sChecked{P::IntegerPlus, loc(3), imm(1), site(), LocalIndex{3}},
      ins::Store{LocalIndex{3}, loc(0), mir::AccessType::U64},
      drive(count_driver, loc(3), 0),
      wait_resuming(3)};
  std::uint32_t keeper =
      durable
          ? define(module, 0, 0, 5, std::move(counting))
          : define(module, 0, 0, 5,
                   {ins::CopyScalar{imm(40), LocalIndex{0}}, ins::CopyScalar{imm(7), LocalIndex{1}},
                    read(clock, 2),  // 2: resumed here after a rising edge
                    ins::BranchOn2s{P::IntegerEquality, true, loc(2), imm(1), LocalIndex{4}, label(7)},
                    ins::CallPredefined2sTo1sChecked{P::IntegerPlus, loc(0), imm(1), site(), LocalIndex{0}},
                    drive(count_driver, loc(0), 0), wait_resuming(2),
                    ins::CallPredefined2sTo1sChecked{P::IntegerPlus, loc(1), imm(2), site(),
                                                     LocalIndex{1}},  // 7
                    drive(total_driver, loc(1), 0), wait_resuming(10),
                    ins::Jump{label(2)}});  // 10: resumed here after a falling edge
  module.processes.push_back({0, 0xFFFFFFFFu, toggle, 0, false});
  module.processes.push_back({0, 0xFFFFFFFFu, keeper, 0, false});
  design.watch(clock, {runtime::module::id_of(0), mir::WaitSiteId::from_index(0).value, 0});
  design.watch(clock, {runtime::module::id_of(1), mir::WaitSiteId::from_index(1).value, 0});
  module.functions.entry(toggle).native_process = true;
  module.functions.entry(keeper).native_process = true;
  module.lock();
  build_tables(design.shared_module(), settings, &sink);
  runtime::interpreter::InterpreterExecutor executor(design.shared_module());
  executor.native = runtime::interpreter::native::process_native_code(module);
  runtime::Kernel& kernel = design.start(executor.executor());
  const long references = design.shared_module().use_count();
  // Half the run, then the rest once no compile is queued: in mode on the native code resumes what the
  // interpreter saved.
  runtime::run_cycle(kernel, deadline / 2);
  for (int i = 0; i < 5000 && module.jit->function_entries[~keeper].current() == EntryState::Queued; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  runtime::run_cycle(kernel, deadline);
  KeptValues values;
  values.count = kernel.signals[runtime::module::index_of(count)].value;
  values.total = kernel.signals[runtime::module::index_of(total)].value;
  for (std::uint32_t f : {toggle, keeper})
    values.states.push_back(module.jit->function_entries[~f].current());
  values.errors = kernel.reports.errors.size();
  for (int i = 0; i < 5000 && design.shared_module().use_count() > references; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return values;
}

TEST(NativeProcesses, ResumeTheFrameTheyKeep) {
  KeptValues off = run_keeping({Mode::Off, 1, 1}, 200);
  EXPECT_EQ(off.errors, 0u);
  // About 20 rising and 20 falling edges.
  EXPECT_GT(off.count, 55u);
  EXPECT_GT(off.total, 7u + 2 * 18);
  std::vector<EntryState> native = {EntryState::Compiled, EntryState::Compiled};
  for (Settings settings :
       {Settings{Mode::Eager, 1, 1}, Settings{Mode::On, 1, 1}, Settings{Mode::On, 7, 1}}) {
    KeptValues run = run_keeping(settings, 200);
    EXPECT_EQ(run.states, native);
    run.states = off.states;
    EXPECT_EQ(run, off);
  }
}

TEST(NativeProcesses, KeepTheirDurableTemporaries) {
  KeptValues off = run_keeping({Mode::Off, 1, 1}, 200, true);
  EXPECT_EQ(off.errors, 0u);
  // About 40 clock changes and the first activation.
  EXPECT_GT(off.count, 40u + 38);
  std::vector<EntryState> native = {EntryState::Compiled, EntryState::Compiled};
  for (Settings settings :
       {Settings{Mode::Eager, 1, 1}, Settings{Mode::On, 1, 1}, Settings{Mode::On, 7, 1}}) {
    KeptValues run = run_keeping(settings, 200, true);
    EXPECT_EQ(run.states, native);
    run.states = off.states;
    EXPECT_EQ(run, off);
  }
}

}  // namespace
}  // namespace jit::test
