#include "mir/call_graph/callees.h"

#include <gtest/gtest.h>

#include "mir/code/writer.h"

namespace mir::call_graph {
namespace {

ScalarSource l(std::uint32_t n) { return ScalarSource::local(LocalIndex{n}); }
ScalarSource k(std::uint64_t w) { return ScalarSource::immediate(w); }
Instruction call(ScalarSource callee, std::uint32_t arguments = 0, std::vector<std::uint32_t> results = {}) {
  ins::Call c{callee, {}, {}, std::nullopt};
  for (std::uint32_t i = 0; i < arguments; ++i) c.arguments.push_back(l(0));
  for (std::uint32_t r : results) c.results.push_back(LocalIndex{r});
  return c;
}
Code code_of(std::vector<Instruction> list, std::uint32_t locals = 8) {
  return CodeWriter::for_thread().write(FunctionId::from_index(0), list, locals);
}
FunctionId fn(std::uint32_t index) { return FunctionId::from_index(index); }

TEST(ConstantCallees, LocalCalleesAreUnknown) {
  Code code = code_of({call(l(1)), ins::Return{}});
  EXPECT_TRUE(constant_callees(code, 0).empty());
  bool unknown = false;
  std::vector<FunctionId> out;
  constant_callees(code, 0, 10, unknown, out);
  EXPECT_TRUE(out.empty());
  EXPECT_TRUE(unknown);
}

TEST(ConstantCallees, NoFunctionAndTooLargeConstants) {
  Code code = code_of({call(k(0xFFFFFFFF)), call(k(2)), call(k(12))});
  EXPECT_EQ(constant_callees(code, 0), (std::vector<FunctionId>{fn(2), fn(12)}));
  bool unknown = false;
  std::vector<FunctionId> out;
  constant_callees(code, 0, 10, unknown, out);
  EXPECT_EQ(out, std::vector<FunctionId>{fn(2)});
  EXPECT_TRUE(unknown);
}

TEST(ConstantCallees, ReportsRepeatsInCodeOrderFromTheStart) {
  Code code = code_of({call(k(2)), ins::ResetTsp{}, call(k(2)), call(k(1)), call(k(2))});
  EXPECT_EQ(constant_callees(code, 0), (std::vector<FunctionId>{fn(2), fn(2), fn(1), fn(2)}));
  std::vector<FunctionId> out = {fn(7)};
  constant_callees(code, 5, out);  // from the second Call on
  EXPECT_EQ(out, (std::vector<FunctionId>{fn(7), fn(2), fn(1), fn(2)}));
  bool unknown = false;
  std::vector<FunctionId> bounded;
  constant_callees(code, 0, 3, unknown, bounded);
  EXPECT_FALSE(unknown);
  EXPECT_EQ(bounded.size(), 4u);
}

TEST(ConstantCallees, EmptyCodeAndEndMarker) {
  EXPECT_TRUE(constant_callees(Code(), 0).empty());
  std::vector<std::uint32_t> words = {0x00010041, 0x0001FFFF, 0x00040040, 0x80000000, 0, 0xFFFFFFFF};
  Code marked = Code::from_parts(std::vector<std::uint64_t>{3}, words);
  EXPECT_TRUE(constant_callees(marked, 0).empty());
}

TEST(CheckCalls, ReportsEveryFault) {
  Code callee = code_of({ins::Return{}});
  Code caller = code_of(
      {call(k(1), 2, {8}), ins::Return{}, call(k(0xFFFFFFFF)), call(k(2)), call(k(1), 3, {1}), call(l(0), 9)},
      16);
  std::vector<FunctionEntryView> table = {
      {&caller, fn(0), 8, 0, 0},
      {&callee, fn(1), 4, 3, 1},
      {nullptr, FunctionId{0xFFFFFFFF}, 0, 0, 0},
  };
  std::vector<std::string> messages;
  check_calls(table, 0, messages);
  EXPECT_EQ(messages,
            (std::vector<std::string>{
                "fn0/0: 2 arguments, but fn1 has 3 parameters",
                "fn0/0: result local LocalIndex(8) is outside the caller's 8 locals",
                "fn0/2: callee 0x00000000ffffffff (i64: 4294967295, u64: 4294967295) does not exist",
                "fn0/3: callee fn2 is not defined",
            }));
  auto status = check_all_calls(table);
  ASSERT_FALSE(status.ok());
  EXPECT_EQ(status.error().render(),
            "call arity mismatch:\nfn0/0: 2 arguments, but fn1 has 3 parameters\nfn0/0: result local "
            "LocalIndex(8) is "
            "outside the caller's 8 locals\nfn0/2: callee 0x00000000ffffffff (i64: 4294967295, u64: "
            "4294967295) does "
            "not exist\nfn0/3: callee fn2 is not defined");
  EXPECT_TRUE(check_calls_of(table, 1).ok());
}

// A callee without code may be allowed: its arity is not known yet, and the call fails when it runs.
TEST(CheckCalls, UndefinedCalleesAllowed) {
  Code callee = code_of({ins::Return{}});
  Code caller = code_of({call(k(2), 3, {1}), call(k(1), 2, {1}), ins::Return{}});
  std::vector<FunctionEntryView> table = {
      {&caller, fn(0), 8, 0, 0},
      {&callee, fn(1), 4, 2, 1},
      {nullptr, fn(2), 0, 0, 0},
  };
  auto lookup = [&](std::size_t index) { return table[index]; };
  std::vector<std::string> faults;
  check_calls(table.size(), lookup, 0, faults);
  EXPECT_EQ(faults, std::vector<std::string>{"fn0/0: callee fn2 is not defined"});
  std::vector<std::string> allowed;
  check_calls(table.size(), lookup, 0, allowed, UndefinedCallees::Allowed);
  EXPECT_TRUE(allowed.empty());
  table[1].parameters = 3;
  check_calls(table.size(), lookup, 0, allowed, UndefinedCallees::Allowed);
  EXPECT_EQ(allowed, std::vector<std::string>{"fn0/1: 2 arguments, but fn1 has 3 parameters"});
}

TEST(CheckCalls, EmptyCodeHasNoMessages) {
  Code empty;
  std::vector<FunctionEntryView> table = {{&empty, fn(0), 0, 0, 0}};
  EXPECT_TRUE(check_all_calls(table).ok());
}

using ConstantCalleesDeathTest = ::testing::Test;

TEST_F(ConstantCalleesDeathTest, MissingPoolEntryIsFatal) {
  Code code = Code::from_parts({}, std::vector<std::uint32_t>{0x00040040, 0x80000000, 0, 0xFFFFFFFF});
  EXPECT_DEATH(constant_callees(code, 0), "the pool entry should exist");
}

TEST_F(ConstantCalleesDeathTest, EmptyHeaderIsFatalNotAHang) {
  Code code = Code::from_parts({}, std::vector<std::uint32_t>{0x00000041});
  EXPECT_DEATH(constant_callees(code, 0), "an instruction should not be empty");
}

}  // namespace
}  // namespace mir::call_graph
