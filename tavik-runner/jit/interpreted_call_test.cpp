// A native process that calls a procedure without native code, which may stop the run, on the interpreter:
// the process goes on natively once the procedure returns, and ends as the interpreter ends it when the
// procedure stops or fails.
#include <gtest/gtest.h>

#include "jit/calling_process.h"

namespace jit::test {
namespace {

using P = mir::Predefined2sTo1s;

struct Native {
  bool process = false;
  bool calls_interpreted = false;
  EntryState state = EntryState::Ineligible;
};

// The native clock toggling every 5 time units, and a process that calls a procedure at each change of the
// clock, counting the calls and setting a sum to their results, driving both. The procedure answers its
// argument plus `step` and stops the run when that is 35: with a step of 2^62 the second call overflows.
CallingRun run_caller(Settings settings, std::uint64_t step, Native* native_out = nullptr) {
  CallingDesign calling;
  auto& module = calling.design.module();
  std::uint32_t procedure =
      define(module, 1, 1, 3,
             {ins::CallPredefined2sTo1sChecked{P::IntegerPlus, loc(0), imm(step), site(), LocalIndex{1}},
              ins::BranchOn2s{P::IntegerEquality, true, loc(1), imm(35), LocalIndex{2}, label(3)},
              ins::EnvControl{mir::EnvControlAction::Stop, imm(0)}, ins::Return{}});
  std::uint32_t caller =
      define(module, 0, 0, 3,
             {ins::CopyScalar{imm(0), LocalIndex{0}}, ins::CopyScalar{imm(0), LocalIndex{2}},
              ins::Wait{{std::nullopt, std::nullopt}, mir::WaitSiteId::from_index(1), site(), label(3)},  // 2
              call(procedure, {loc(2)}, {1}),
              ins::CallPredefined2sTo1sChecked{P::IntegerPlus, loc(0), imm(1), site(), LocalIndex{0}},
              ins::CopyScalar{loc(1), LocalIndex{2}}, drive(calling.count_driver, loc(0), 0),
              drive(calling.sum_driver, loc(2), 0), ins::Jump{label(2)}});
  return calling.run(settings, caller, 100, [&] {
    if (native_out != nullptr) {
      native_out->process = module.functions.entry(caller).native_process;
      native_out->calls_interpreted = module.functions.entry(caller).calls_interpreted;
      if (settings.mode != Mode::Off) native_out->state = module.jit->function_entries[~caller].current();
    }
  });
}

TEST(NativeInterpretedCalls, AgreeWithTheInterpreter) {
  CallingRun off = run_caller({Mode::Off, 1, 1}, 7);
  // A call at each change of the clock, at 5, 10, 15, ...: the fifth, at 25, answers 35 and stops the run
  // before the process drives its count.
  EXPECT_EQ(off.count, 4u);
  EXPECT_EQ(off.sum, 28u);
  EXPECT_EQ(off.now, 25);
  EXPECT_NE(off.result.status, runtime::RunStatus::Deadline);
  EXPECT_TRUE(off.errors.empty());
  for (Settings settings :
       {Settings{Mode::Eager, 1, 1}, Settings{Mode::On, 1, 1}, Settings{Mode::On, 4, 1}}) {
    SCOPED_TRACE(std::to_string(static_cast<int>(settings.mode)) + " " + std::to_string(settings.threshold));
    Native native;
    EXPECT_EQ(run_caller(settings, 7, &native), off);
    EXPECT_TRUE(native.process);
    EXPECT_TRUE(native.calls_interpreted);
    EXPECT_EQ(native.state, EntryState::Compiled);
  }
}

TEST(NativeInterpretedCalls, FailInTheCalleeAsTheInterpreterDoes) {
  CallingRun off = run_caller({Mode::Off, 1, 1}, std::uint64_t{1} << 62);
  // The first call answers 2^62; the second, at the clock's change at 10, overflows.
  EXPECT_EQ(off.count, 1u);
  EXPECT_EQ(off.now, 10);
  EXPECT_EQ(off.errors.size(), 1u);
  EXPECT_NE(off.result.status, runtime::RunStatus::Deadline);
  for (Settings settings : {Settings{Mode::Eager, 1, 1}, Settings{Mode::On, 1, 1}}) {
    SCOPED_TRACE(static_cast<int>(settings.mode));
    EXPECT_EQ(run_caller(settings, std::uint64_t{1} << 62), off);
  }
}

}  // namespace
}  // namespace jit::test
