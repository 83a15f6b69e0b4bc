#include "lowering/expressions/integer_results.h"

#include <gtest/gtest.h>

#include <string>

#include "dump/code_dump_test_support.h"
#include "elaboration/run_design_test_support.h"

namespace lowering::expressions {
namespace {

using dump::testing::code_dump_text;
using dump::testing::count_of;
using elaboration::testing::run_design;
using mir::Predefined1sTo1s;
using mir::Predefined2sTo1s;
using values::IntegerBounds;

constexpr std::int64_t LOW = INT32_MIN;
constexpr std::int64_t HIGH = INT32_MAX;
constexpr IntegerBounds ANY{LOW, HIGH};

IntegerBounds just(std::int64_t value) { return {value, value}; }

// The listing of the first process's function in the module's code dump.
std::string first_process_code(const runtime::module::Module& module) {
  std::string text = code_dump_text(module);
  std::string marker = "\nprocess 0 function=fn";
  std::size_t process = text.find(marker);
  if (process == std::string::npos) return {};
  std::size_t number = process + marker.size();
  std::string function = "\nfn " + text.substr(number, text.find(' ', number) - number) + " ";
  std::size_t start = text.find(function);
  if (start == std::string::npos) return {};
  std::size_t end = text.find("\nfn ", start + 1);
  if (end == std::string::npos || end > process) end = process;
  return text.substr(start, end - start);
}

// Operands at the ends of the 32-bit range: the results that reach an end fit, one step further leaves.
TEST(IntegerResults, OperationsLeaveTheBaseRangeOnlyPastItsEnds) {
  struct Case {
    const char* name;
    Predefined2sTo1s operation;
    IntegerBounds lhs;
    IntegerBounds rhs;
    bool leaves;
  };
  const Case cases[] = {
      {"high - 1 + 1", Predefined2sTo1s::IntegerPlus, {LOW, HIGH - 1}, just(1), false},
      {"high + 1", Predefined2sTo1s::IntegerPlus, ANY, just(1), true},
      {"low + 1 - 1", Predefined2sTo1s::IntegerMinus, {LOW + 1, HIGH}, just(1), false},
      {"low - 1", Predefined2sTo1s::IntegerMinus, ANY, just(1), true},
      {"0 - low", Predefined2sTo1s::IntegerMinus, just(0), ANY, true},
      {"46340 * 46340", Predefined2sTo1s::IntegerMul, {-46340, 46340}, {-46340, 46340}, false},
      {"46341 * 46341", Predefined2sTo1s::IntegerMul, {0, 46341}, {0, 46341}, true},
      {"negative times positive", Predefined2sTo1s::IntegerMul, {-65536, 0}, {0, 32768}, false},
      {"negative times positive past the end", Predefined2sTo1s::IntegerMul, {-65536, 0}, {0, 32769}, true},
      {"low / 2", Predefined2sTo1s::IntegerDiv, ANY, just(2), false},
      {"low / -1", Predefined2sTo1s::IntegerDiv, ANY, {-1, 1}, true},
      {"(low + 1) / -1", Predefined2sTo1s::IntegerDiv, {LOW + 1, HIGH}, just(-1), false},
      {"mod and rem never leave", Predefined2sTo1s::IntegerMod, ANY, ANY, false},
      {"2 ** 30", Predefined2sTo1s::IntegerExp, just(2), {0, 30}, false},
      {"2 ** 31", Predefined2sTo1s::IntegerExp, just(2), {0, 31}, true},
      {"-1 ** any", Predefined2sTo1s::IntegerExp, {-1, 1}, ANY, false},
      {"any ** 0", Predefined2sTo1s::IntegerExp, ANY, just(0), false},
      {"floating operations are no concern", Predefined2sTo1s::FloatingPlus, ANY, ANY, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(may_leave_integer_base(c.operation, c.lhs, c.rhs), c.leaves);
  }
  EXPECT_TRUE(may_leave_integer_base(Predefined1sTo1s::IntegerNegation, ANY));
  EXPECT_FALSE(may_leave_integer_base(Predefined1sTo1s::IntegerNegation, {LOW + 1, HIGH}));
  EXPECT_TRUE(may_leave_integer_base(Predefined1sTo1s::IntegerAbsolute, {LOW, 0}));
  EXPECT_FALSE(may_leave_integer_base(Predefined1sTo1s::IntegerAbsolute, {LOW + 1, 0}));
}

// A sum over a loop parameter of a static range, a sum of a 64-bit type and `mod` need no check of the
// base range; a sum over an INTEGER variable, or over the result of an operation, keeps one.
TEST(IntegerResults, OnlyResultsThatMayLeaveTheRangeAreChecked) {
  struct Case {
    const char* name;
    const char* statements;
    std::size_t checks;  // CheckSubtype instructions in the process
    const char* report;
  };
  const Case cases[] = {
      {"a loop parameter plus one", "for k in 0 to 7 loop s := k + 1; end loop;", 0, "8"},
      {"an integer variable plus one", "s := i + 1;", 1, "4"},
      {"a 64-bit type: the check of w alone", "w := w + 1; s := 0;", 1, "0"},
      {"mod of an integer", "s := i mod 2;", 0, "1"},
      {"a sum of a sum", "s := (i + 1) + 1;", 2, "5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto run = run_design(std::string("entity tb is end entity;\n"
                                      "architecture a of tb is\n"
                                      "begin\n"
                                      "  process is\n"
                                      "    type wide is range -2**40 to 2**40;\n"
                                      "    variable w : wide := 5;\n"
                                      "    variable i : integer := 3;\n"
                                      "    variable s : integer := 0;\n"
                                      "  begin\n    ") +
                          c.statements +
                          "\n    report integer'image(s);\n"
                          "    wait;\n"
                          "  end process;\n"
                          "end architecture;\n");
    ASSERT_EQ(run.elaboration, "");
    EXPECT_EQ(run.output, std::string("tb.vhd:11:5:@0 fs:(report note): ") + c.report + " (:tb:)\n");
    std::string code = first_process_code(*run.module);
    EXPECT_EQ(count_of(code, "CheckSubtype {"), c.checks) << code;
  }
}

}  // namespace
}  // namespace lowering::expressions
