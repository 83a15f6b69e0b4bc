#include "runtime/interpreter/entry.h"

#include <gtest/gtest.h>

#include "runtime/api/context.h"
#include "runtime/interpreter/interpreter_test_support.h"
#include "runtime/test_design.h"

namespace runtime::interpreter {
namespace {

using mir::Opcode;
using test::Assembler;

TEST(Entry, FunctionsOfOneArgumentForTheSignalUpdate) {
  runtime::testing::TestDesign design;
  module::Module& module = design.module();
  std::uint32_t next = module.functions.declare();
  Assembler a;
  a.emit(
      Opcode::CallPredefined2sTo1s,
      {test::byte_word(static_cast<std::uint32_t>(mir::Predefined2sTo1s::IntegerPlus)), 0, a.constant(1), 1});
  a.emit(Opcode::Return, {});
  a.define(module, next, 1, 1, 2);
  std::uint32_t waits = module.functions.declare();
  Assembler w;
  w.emit(Opcode::Wait, {1, w.constant(0), 0, 1, 4, mir::ABSENT_WORD});
  w.emit(Opcode::Return, {});
  w.define(module, waits, 1, 1, 2);
  Kernel& kernel = design.start();

  EXPECT_EQ(call_with_one_argument(kernel, next, 0xFFFFFFFFu, 41), 42u);
  EXPECT_EQ(api::current().kind, api::ContextKind::None);
  EXPECT_FALSE(call_with_one_argument(kernel, waits, 0xFFFFFFFFu, 0).has_value());
  ASSERT_EQ(kernel.reports.errors.size(), 1u);
  EXPECT_EQ(kernel.reports.errors[0].message, "wait statement not allowed in this context");
}

}  // namespace
}  // namespace runtime::interpreter
