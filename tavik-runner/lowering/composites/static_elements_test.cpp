#include "lowering/composites/static_elements.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "elaboration/run_design_test_support.h"

namespace lowering::composites {
namespace {

using elaboration::testing::messages;
using elaboration::testing::run_design;

// A design whose process declares `T` (`kind` is constant or variable), a table of 4200 rows of 1024
// naturals, more elements than a static evaluation builds: row i, at index 4199 - i, holds i mod 5 and then
// i; the last row, given by `others`, 7 and then 8. The statements follow.
std::string table_design(const std::string& kind, const std::string& statements) {
  std::string rows;
  for (int i = 0; i < 4199; ++i)
    rows += "(" + std::to_string(i % 5) + ", others => " + std::to_string(i) + "),\n";
  return "entity tb is end entity;\n"
         "architecture a of tb is\n"
         "  type row_t is array (0 to 1023) of natural;\n"
         "  type table_t is array (4199 downto 0) of row_t;\n"
         "begin\n"
         "  process\n    " +
         kind + " T : table_t := (\n" + rows + "others => (7, others => 8));\n  begin\n" + statements +
         "\n    wait;\n  end process;\nend architecture;\n";
}

TEST(StaticElements, TablePastTheStaticBudgetIsWrittenElementByElement) {
  const std::string reads =
      "report integer'image(T(4199)(0)) & integer'image(T(4199)(1023)) & \" \" & integer'image(T(4198)(0)) &"
      "  \" \" & integer'image(T(0)(0)) & \" \" & integer'image(T(0)(1)) & \" \" & "
      "integer'image(T(1)(1023));";
  auto constant = run_design(table_design("constant", reads));
  EXPECT_EQ(constant.elaboration, "");
  EXPECT_EQ(messages(constant.output), std::vector<std::string>{"00 1 7 8 4198"}) << constant.output;
  // A variable starts from the table and is then written in place.
  auto variable = run_design(table_design("variable", "T(4199)(0) := 42; " + reads));
  EXPECT_EQ(variable.elaboration, "");
  EXPECT_EQ(messages(variable.output), std::vector<std::string>{"420 1 7 8 4198"}) << variable.output;
}

TEST(StaticElements, ElementThatIsNotStaticLeavesTheTableToRunTime) {
  auto run = run_design(
      "entity tb is end entity;\n"
      "architecture a of tb is\n"
      "  type table_t is array (0 to 3) of integer;\n"
      "  function f(x : integer) return integer is begin return x * 10; end function;\n"
      "  constant T : table_t := (1, 2, f(3), others => 4);\n"
      "begin\n"
      "  process begin\n"
      "    report integer'image(T(0)) & integer'image(T(2)) & integer'image(T(3)); wait;\n"
      "  end process;\n"
      "end architecture;\n");
  EXPECT_EQ(run.elaboration, "");
  EXPECT_EQ(messages(run.output), std::vector<std::string>{"1304"}) << run.output;
}

}  // namespace
}  // namespace lowering::composites
