// Test support: a program run natively, eager and tiered up in mode on, gives what the interpreter gave.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "jit/jit_test_support.h"

namespace jit::test {

// Runs `program` eager and in mode on (at threshold 1, then once its code is compiled), twice each, and
// expects `expected`, the interpreter's outcome, from every run.
inline void expect_native_modes_agree(const Program& program, const Outcome& expected) {
  ProgramRun eager(program, {Mode::Eager, 1000, 1});
  EXPECT_EQ(eager.run(), expected);
  for (std::uint32_t id : eager.native()) EXPECT_EQ(eager.state_of(id), EntryState::Compiled);
  EXPECT_EQ(eager.run(), expected);

  ProgramRun on(program, {Mode::On, 1, 1});
  EXPECT_EQ(on.run(), expected);
  on.settle();
  for (std::uint32_t id : on.native()) EXPECT_EQ(on.state_of(id), EntryState::Compiled);
  EXPECT_EQ(on.run(), expected);
}

}  // namespace jit::test
