#include "lowering/expressions/scalar_expressions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "elaboration/run_design_test_support.h"
#include "lowering/expressions/images.h"

namespace lowering::expressions {
namespace {

using elaboration::testing::AnalysisErrors;
using elaboration::testing::messages;
using elaboration::testing::run_design;

// A test bench with one process: its declarations and its statements, which end with a wait.
std::string bench(const std::string& declarations, const std::string& statements) {
  return "library ieee; use ieee.std_logic_1164.all;\n"
         "entity tb is end entity;\n"
         "architecture a of tb is\n"
         "  subtype down is integer range 10 downto 0;\n"
         "  type level is (low, mid, high);\n"
         "begin\n"
         "  process\n" +
         declarations + "  begin\n" + statements +
         "\n    wait;\n"
         "  end process;\n"
         "end architecture;\n";
}

struct Case {
  const char* name;
  std::string declarations;
  std::string statements;
  std::vector<std::string> messages;
  std::uint32_t status;
};

TEST(ScalarExpressions, RunInProcesses) {
  const std::string OUT_OF_RANGE = "value does not belong to subtype";
  const std::string integers = "    variable a, b, c : integer := 0;\n    variable r : real := 0.0;\n";
  const std::vector<Case> cases = {
      {"arithmetic",
       integers,
       "a := 7; b := a + 3; assert b = 10 and a * b - 1 = 69 report \"bad\"; report \"ok\";",
       {"ok"},
       0},
      {"mod and rem of negative operands",
       integers,
       "a := -7; assert a mod 3 = 2 report \"mod\"; assert a rem 3 = -1 report \"rem\";"
       "assert 7 mod (a + 4) = -2 report \"mod2\"; report \"ok\";",
       {"ok"},
       0},
      {"division by zero", integers, "a := 10 / b; report \"not reached\";", {"division by zero"}, 1},
      {"an intermediate product outside INTEGER",
       integers,
       "b := 2**30; a := b * b / b; report \"not reached\";",
       {OUT_OF_RANGE},
       1},
      {"overflow of a 64-bit product that wraps into range",
       "    type big is range -2**62 to 2**62;\n    variable x : big := 2**32;\n",
       "x := x * x; report \"not reached\";",
       {"arithmetic overflow"},
       1},
      {"and skips its right operand",
       integers,
       "if b /= 0 and 10 / b > 1 then report \"no\"; end if; report \"ok\";",
       {"ok"},
       0},
      {"or skips its right operand",
       integers,
       "if b = 0 or 10 / b > 1 then report \"taken\"; end if;",
       {"taken"},
       0},
      {"nand and nor skip their right operand",
       integers,
       "if (b = 1 nand 10 / b > 1) and not (b = 0 nor 10 / b > 1) then report \"ok\"; end if;",
       {"ok"},
       0},
      {"and evaluates its right operand",
       integers,
       "if b = 0 and 10 / b > 1 then null; end if;",
       {"division by zero"},
       1},
      {"successor at the high bound",
       integers,
       "a := integer'high; a := integer'succ(a); report \"no\";",
       {OUT_OF_RANGE},
       1},
      {"predecessor at the low bound",
       "    variable l : level := low;\n",
       "l := level'pred(l); report \"no\";",
       {OUT_OF_RANGE},
       1},
      {"stepping attributes",
       "    variable v : down := 5;\n    variable l : level := mid;\n",
       "assert down'leftof(v) = 6 and down'rightof(v) = 4 report \"down\";"
       "assert level'succ(l) = high and level'pred(l) = low report \"level\";"
       "assert level'val(level'pos(l)) = mid report \"val\"; report \"ok\";",
       {"ok"},
       0},
      {"leftof at the left bound",
       "    variable v : down := 10;\n",
       "v := down'leftof(v);",
       {OUT_OF_RANGE},
       1},
      {"stepping attributes of subtypes whose range is known at run time",
       "    variable n : integer := 4;\n    subtype up_t is integer range 1 to n;\n"
       "    subtype down_t is integer range n downto 0;\n"
       "    procedure steps(v : bit_vector) is\n      subtype index_t is integer range v'range;\n"
       "    begin\n      report integer'image(index_t'leftof(v'right)) & "
       "integer'image(index_t'rightof(v'left));\n"
       "    end procedure;\n"
       "    variable two_up : bit_vector(2 to 3);\n    variable two_down : bit_vector(3 downto 2);\n",
       "report integer'image(up_t'succ(2)) & integer'image(up_t'pred(2)) & integer'image(up_t'leftof(3));"
       "report integer'image(down_t'leftof(2)) & integer'image(down_t'rightof(2));"
       "steps(two_up); steps(two_down); n := up_t'succ(n);",
       {"312", "31", "23", "32", OUT_OF_RANGE},
       1},
      {"a variable of an alias of a subtype whose range is known at run time",
       "    variable n : integer := 4;\n    subtype up_t is integer range 1 to n;\n    alias same_t is "
       "up_t;\n"
       "    variable v : same_t := 2;\n",
       "report integer'image(same_t'high) & integer'image(v); v := n + 1;",
       {"42", OUT_OF_RANGE},
       1},
      {"rightof at the right bound of a subtype whose range is known at run time",
       "    variable n : integer := 4;\n    subtype down_t is integer range n downto 0;\n",
       "report integer'image(down_t'rightof(0));",
       {OUT_OF_RANGE},
       1},
      {"conversions",
       integers,
       "a := 5; r := real(a) * 2.5; assert integer(r) = 13 report \"round\"; assert r > 12.4 report \"real\";"
       "report \"ok\";",
       {"ok"},
       0},
      {"qualified expression checks its subtype",
       "    variable v : integer := 11;\n",
       "assert down'(v) = 11; report \"no\";",
       {OUT_OF_RANGE},
       1},
      {"qualified expressions of an access type",
       "    type int_ptr is access integer;\n    type int_box is access int_ptr;\n"
       "    variable p : int_ptr := new integer'(4);\n    variable b : int_box;\n",
       "b := new int_ptr'(p); p := int_ptr'(null); assert p = null report \"null\";"
       "assert b.all.all = 4 report \"boxed\"; report \"ok\";",
       {"ok"},
       0},
      {"chains of operators over static and variable operands",
       integers,
       "a := 5; b := 1 + 2 + a * (3 + 4) + integer'(10) - a;"
       "report integer'image(b) & \" \" & integer'image(((2 * 3) + a) * (a - (1 + 1)) + (2 + 3));",
       {"43 38"},
       0},
      {"a static operand that overflows inside a chain",
       integers,
       "a := 1; b := a + (integer'high + 1) + a; report \"not reached\";",
       {OUT_OF_RANGE},
       1},
      {"now", "", "wait for 5 ns; assert now = 5 ns report \"now\"; report \"ok\";", {"ok"}, 0},
      {"matching ordering with a don't-care operand",
       "    variable l : std_ulogic := '-';\n    variable m : std_ulogic;\n",
       "m := l ?< '1'; report \"after\";",
       {"STD_LOGIC_1164: '-' operand for matching ordering operator", "after"},
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto run = run_design(bench(c.declarations, c.statements));
    EXPECT_EQ(run.elaboration, "");
    EXPECT_EQ(messages(run.output), c.messages) << run.output;
    EXPECT_EQ(run.status, c.status);
  }
}

TEST(ScalarExpressions, AnUnfoldedLiteralOfTwoToTheSixtyThreeIsAnError) {
  auto run = run_design(bench("    type big is range -9223372036854775807 - 1 to 9223372036854775807;\n"
                              "    variable x : big := 1;\n",
                              "x := x - 9223372036854775808;"),
                        {}, AnalysisErrors::Elaborate);
  EXPECT_NE(run.elaboration.find("9223372036854775808"), std::string::npos) << run.elaboration;
  EXPECT_EQ(run.status, 1u);
  // Negated, the literal is the lowest 64-bit value, not one above it.
  auto folded =
      run_design(bench("    type big is range -9223372036854775807 - 1 to 9223372036854775807;\n"
                       "    variable x : big := 1;\n",
                       "x := -9223372036854775808 + x; assert x - 1 = big'low report \"off\";"
                       "report \"ok\";"));
  EXPECT_EQ(folded.elaboration, "");
  EXPECT_EQ(messages(folded.output), std::vector<std::string>{"ok"});
}

TEST(ScalarExpressions, EdgesAndSignalAttributesOfBitAndBoolean) {
  auto run = run_design(
      "entity tb is end entity;\n"
      "architecture a of tb is\n"
      "  signal clk : bit := '0';\n"
      "  signal flag : boolean := false;\n"
      "begin\n"
      "  drive: process begin\n"
      "    wait for 1 ns; clk <= '1'; flag <= true;\n"
      "    wait for 1 ns; clk <= '0'; flag <= false;\n"
      "    wait;\n"
      "  end process;\n"
      "  watch: process begin\n"
      "    wait on clk;\n"
      "    if rising_edge(clk) and rising_edge(flag) and clk'event then report \"rise\"; end if;\n"
      "    if falling_edge(clk) then report \"wrong\"; end if;\n"
      "    wait on clk;\n"
      "    if falling_edge(clk) and falling_edge(flag) and clk'last_value = '1' then report \"fall\"; end "
      "if;\n"
      "    assert clk'last_event = 0 ns report \"last event\";\n"
      "    wait for 1 ns;\n"
      "    if not clk'event and not rising_edge(clk) then report \"quiet\"; end if;\n"
      "    wait;\n"
      "  end process;\n"
      "end architecture;\n");
  EXPECT_EQ(run.elaboration, "");
  EXPECT_EQ(messages(run.output), (std::vector<std::string>{"rise", "fall", "quiet"})) << run.output;
  EXPECT_EQ(run.status, 0u);
}

TEST(ScalarExpressions, ImagesOfEveryScalarKind) {
  auto run =
      run_design(bench("    variable i : integer := -42;\n    variable r : real := 2.5;\n"
                       "    variable t : time := 15 ns;\n    variable l : level := high;\n"
                       "    variable c : character := 'x';\n    variable b : boolean := true;\n",
                       "report integer'image(i); report real'image(r); report time'image(t);"
                       "report level'image(l); report character'image(c); report boolean'image(b);"
                       "report integer'image(integer'low);"));
  EXPECT_EQ(run.elaboration, "");
  EXPECT_EQ(messages(run.output),
            (std::vector<std::string>{"-42", "2.5", "15000000 fs", "high", "'x'", "true", "-2147483648"}))
      << run.output;
}

TEST(ScalarExpressions, FrameBuffersFollowTheirLimits) {
  auto store_module = runtime::module::Module::create({});
  ASSERT_TRUE(store_module.ok());
  environment::NodeStore store(environment::testing::builtin_session());
  LoweringContext context(store, **store_module);
  FunctionLowering lowering(context, mir::FunctionId::from_index(1), 0, 0, 0);
  // 20 bytes and the 40-byte layout record: 8 locals.
  std::optional<mir::FrameBuffer> integer = reserve_frame_buffer(lowering, 20);
  ASSERT_TRUE(integer.has_value());
  EXPECT_EQ(integer->words(), 8u);
  EXPECT_FALSE(reserve_frame_buffer(lowering, 1025).has_value());
  EXPECT_FALSE(reserve_frame_buffer(lowering, 0).has_value());
  EXPECT_FALSE(reserve_array_result(lowering, std::uint64_t{1} << 62, 8).has_value());
  // 1024 + 40 bytes each: the sixteenth no longer fits the 16 KiB beside the first buffer.
  int fitted = 0;
  while (reserve_frame_buffer(lowering, 1024)) ++fitted;
  EXPECT_EQ(fitted, 15);
  EXPECT_LE(lowering.frame_buffer_bytes, FRAME_BUFFER_TOTAL);
  FunctionLowering function_0(context, mir::FunctionId::from_index(0), 0, 0, 2);
  function_0.elaboration_mode = true;
  EXPECT_FALSE(reserve_frame_buffer(function_0, 20).has_value());
}

}  // namespace
}  // namespace lowering::expressions
