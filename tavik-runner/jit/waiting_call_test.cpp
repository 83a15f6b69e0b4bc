// A native process that calls a procedure which waits, as native code: the procedure's waits suspend the
// process up the native calls, and its frame on the temp stack resumes where it waited, as the interpreter
// runs it.
#include <gtest/gtest.h>

#include "jit/calling_process.h"

namespace jit::test {
namespace {

using P = mir::Predefined2sTo1s;

struct Native {
  bool process = false;
  bool callee_waits_natively = false;
  EntryState process_state = EntryState::Ineligible;
  EntryState callee_state = EntryState::Ineligible;
};

// The native clock toggling every 5 time units, and a process that calls, at each change of the clock, a
// procedure that waits `rounds` times for 3 units in a loop and answers its argument doubled. The process
// counts the calls and adds their results to a sum, driving both. A negative wait fails in the procedure.
CallingRun run_waiting(Settings settings, std::uint64_t rounds, std::uint64_t delay,
                       Native* native_out = nullptr) {
  CallingDesign calling;
  auto& module = calling.design.module();
  mir::WaitTriggers timed{mir::WaitTimeout{mir::WaitTimeout::Kind::Relative, imm(delay)}, std::nullopt};
  std::uint32_t procedure =
      define(module, 1, 1, 4,
             {ins::CopyScalar{imm(rounds), LocalIndex{2}},
              ins::Wait{timed, mir::WaitSiteId::from_index(2), site(), label(2)},  // 1
              ins::CallPredefined2sTo1sChecked{P::IntegerMinus, loc(2), imm(1), site(), LocalIndex{2}},
              ins::BranchOn2s{P::IntegerEquality, true, loc(2), imm(0), LocalIndex{3}, label(1)},
              ins::CallPredefined2sTo1sChecked{P::IntegerPlus, loc(0), loc(0), site(), LocalIndex{1}},
              ins::Return{}});
  std::uint32_t caller = define(
      module, 0, 0, 3,
      {ins::CopyScalar{imm(0), LocalIndex{0}}, ins::CopyScalar{imm(0), LocalIndex{2}},
       ins::Wait{{std::nullopt, std::nullopt}, mir::WaitSiteId::from_index(1), site(), label(3)},  // 2
       ins::CallPredefined2sTo1sChecked{P::IntegerPlus, loc(0), imm(1), site(), LocalIndex{0}},
       call(procedure, {loc(0)}, {1}),
       ins::CallPredefined2sTo1sChecked{P::IntegerPlus, loc(2), loc(1), site(), LocalIndex{2}},
       drive(calling.count_driver, loc(0), 0), drive(calling.sum_driver, loc(2), 0), ins::Jump{label(2)}});
  return calling.run(settings, caller, 200, [&] {
    if (native_out != nullptr) {
      native_out->process = module.functions.entry(caller).native_process;
      native_out->callee_waits_natively = module.functions.entry(procedure).native_waiting;
      if (settings.mode != Mode::Off) {
        native_out->process_state = module.jit->function_entries[~caller].current();
        native_out->callee_state = module.jit->function_entries[~procedure].current();
      }
    }
  });
}

TEST(NativeWaitingCalls, AgreeWithTheInterpreter) {
  CallingRun off = run_waiting({Mode::Off, 1, 1}, 2, 3);
  EXPECT_GT(off.count, 3u);
  EXPECT_TRUE(off.errors.empty());
  for (Settings settings :
       {Settings{Mode::Eager, 1, 1}, Settings{Mode::On, 1, 1}, Settings{Mode::On, 4, 1}}) {
    SCOPED_TRACE(std::to_string(static_cast<int>(settings.mode)) + " " + std::to_string(settings.threshold));
    Native native;
    EXPECT_EQ(run_waiting(settings, 2, 3, &native), off);
    EXPECT_TRUE(native.process);
    EXPECT_TRUE(native.callee_waits_natively);
    EXPECT_EQ(native.process_state, EntryState::Compiled);
    EXPECT_EQ(native.callee_state, EntryState::Compiled);
  }
}

TEST(NativeWaitingCalls, FailAtANegativeWaitAsTheInterpreterDoes) {
  CallingRun off = run_waiting({Mode::Off, 1, 1}, 1, static_cast<std::uint64_t>(-1));
  EXPECT_EQ(off.count, 0u);
  EXPECT_EQ(off.errors.size(), 1u);
  for (Settings settings : {Settings{Mode::Eager, 1, 1}, Settings{Mode::On, 1, 1}}) {
    SCOPED_TRACE(static_cast<int>(settings.mode));
    EXPECT_EQ(run_waiting(settings, 1, static_cast<std::uint64_t>(-1)), off);
  }
}

}  // namespace
}  // namespace jit::test
