// The code budget of mode on counts the processes' own code, not that of the functions they call.
#include <gtest/gtest.h>

#include "jit/calling_process.h"

namespace jit::test {
namespace {

using P = mir::Predefined2sTo1s;

struct Installed {
  std::vector<EntryState> states;  // of the clock, the second caller and the counting caller
  std::uint64_t bytes = 0, process_bytes = 0;
};

// The native clock and two processes that call, at each change of it, a function adding 1 to 96 to its
// argument, longer than both of them: one drives nothing, the other counts the calls and sums the results.
CallingRun run_callers(Settings settings, std::uint64_t budget, Installed* installed = nullptr) {
  CallingDesign calling;
  calling.process_code_budget = budget;
  auto& module = calling.design.module();
  std::vector<Instruction> adds = {ins::CopyScalar{loc(0), LocalIndex{1}}};
  for (std::uint64_t step = 1; step <= 96; ++step)
    adds.push_back(
        ins::CallPredefined2sTo1sChecked{P::IntegerPlus, loc(1), imm(step), site(), LocalIndex{1}});
  adds.push_back(ins::Return{});
  std::uint32_t function = define(module, 1, 1, 2, std::move(adds));
  std::uint32_t second =
      define(module, 0, 0, 2,
             {ins::CopyScalar{imm(1), LocalIndex{0}},
              ins::Wait{{std::nullopt, std::nullopt}, mir::WaitSiteId::from_index(1), site(), label(2)},  // 1
              call(function, {loc(0)}, {1}), ins::Jump{label(1)}});
  module.processes.push_back({0, 0xFFFFFFFFu, second, 0, false});
  calling.design.watch(calling.clock, {runtime::module::id_of(1), mir::WaitSiteId::from_index(1).value, 0});
  std::uint32_t caller =
      define(module, 0, 0, 3,
             {ins::CopyScalar{imm(0), LocalIndex{0}}, ins::CopyScalar{imm(0), LocalIndex{2}},
              ins::Wait{{std::nullopt, std::nullopt}, mir::WaitSiteId::from_index(1), site(), label(3)},  // 2
              call(function, {loc(2)}, {1}),
              ins::CallPredefined2sTo1sChecked{P::IntegerPlus, loc(0), imm(1), site(), LocalIndex{0}},
              ins::CopyScalar{loc(1), LocalIndex{2}}, drive(calling.count_driver, loc(0), 0),
              drive(calling.sum_driver, loc(2), 0), ins::Jump{label(2)}});
  return calling.run(settings, caller, 100, [&] {
    if (installed == nullptr) return;
    for (const auto& process : module.processes)
      installed->states.push_back(module.jit->function_entries[~process.function].current());
    installed->bytes = module.jit->compiler()->statistics.bytes.load();
    installed->process_bytes = module.jit->compiler()->statistics.process_bytes.load();
  });
}

TEST(NativeCodeBudget, LeavesOutTheCodeOfCalledFunctions) {
  CallingRun off = run_callers({Mode::Off, 1, 1}, PROCESS_CODE_BUDGET);
  // A call at each change of the clock, from 5 to 100.
  EXPECT_EQ(off.count, 20u);
  EXPECT_TRUE(off.errors.empty());
  std::vector<EntryState> compiled(3, EntryState::Compiled);
  Installed all;
  EXPECT_EQ(run_callers({Mode::On, 1, 1}, PROCESS_CODE_BUDGET, &all), off);
  ASSERT_EQ(all.states, compiled);
  // The function's code, installed once for both callers, is longer than the three processes' own code.
  ASSERT_GE(all.bytes - all.process_bytes, all.process_bytes);
  // A budget of the three processes' own code: the last to tier up finds the two others below it, and
  // compiles although the function's code alone reaches it.
  Installed within;
  EXPECT_EQ(run_callers({Mode::On, 1, 1}, all.process_bytes, &within), off);
  EXPECT_EQ(within.states, compiled);
  EXPECT_EQ(within.process_bytes, all.process_bytes);
}

}  // namespace
}  // namespace jit::test
