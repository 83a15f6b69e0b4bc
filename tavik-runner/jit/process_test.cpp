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

}  // namespace
}  // namespace jit::test
