#include "elaboration/resolution.h"

#include <gtest/gtest.h>

#include "elaboration/run_design_test_support.h"

namespace elaboration {
namespace {

using testing::run_design;

std::string logic_bench(const std::string& declarations, const std::string& statements) {
  return "library ieee; use ieee.std_logic_1164.all;\n"
         "entity tb is end entity;\n"
         "architecture a of tb is\n" +
         declarations + "begin\n" + statements + "end architecture;\n";
}

const std::string WATCH = "  process begin wait for 1 ns; report std_logic'image(s); wait; end process;\n";

TEST(ResolvedSignals, StdLogicDriversResolveThroughTheTable) {
  struct Case {
    const char* name;
    std::string drivers;
    std::string value;
  };
  std::vector<Case> cases = {
      {"0 and 1", "  s <= '0';\n  s <= '1';\n", "'X'"},
      {"Z and 1", "  s <= 'Z';\n  s <= '1';\n", "'1'"},
      {"L and H", "  s <= 'L';\n  s <= 'H';\n", "'W'"},
      {"three drivers", "  s <= 'Z';\n  s <= 'L';\n  s <= '0';\n", "'0'"},
      {"one driver", "  s <= 'H';\n", "'H'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto run = run_design(logic_bench("  signal s : std_logic;\n", c.drivers + WATCH));
    EXPECT_EQ(run.elaboration, "");
    EXPECT_NE(run.output.find("(report note): " + c.value + " "), std::string::npos) << run.output;
    EXPECT_EQ(run.status, 0u);
  }
}

TEST(ResolvedSignals, SubtypesOfStdLogicResolveWithTheirOwnBounds) {
  auto run =
      run_design(logic_bench("  signal s : X01 := '1';\n", "  s <= '0';\n  s <= '1' after 2 ns;\n" + WATCH));
  EXPECT_EQ(run.elaboration, "");
  EXPECT_NE(run.output.find("(report note): 'X' "), std::string::npos) << run.output;
  EXPECT_EQ(run.status, 0u);
}

TEST(ResolvedSignals, AnUndrivenResolvedSignalKeepsItsDefault) {
  auto run = run_design(logic_bench("  signal s : std_logic := '1';\n", WATCH));
  EXPECT_EQ(run.elaboration, "");
  EXPECT_NE(run.output.find("(report note): '1' "), std::string::npos) << run.output;
}

TEST(ResolvedSignals, MoreSourcesThanTheIndexSubtypeHoldsIsALocatedError) {
  auto run = run_design(
      "entity tb is end entity;\n"
      "architecture a of tb is\n"
      "  subtype two is natural range 0 to 1;\n"
      "  type pair is array (two range <>) of bit;\n"
      "  function first_one (v : pair) return bit is begin return v(v'left); end function;\n"
      "  signal s : first_one bit;\n"
      "begin\n"
      "  s <= '1';\n  s <= '0';\n  s <= '1';\n"
      "end architecture;\n");
  EXPECT_EQ(run.elaboration,
            "tb.vhd:6:3:(elaboration error): a resolved signal has 3 sources, more than the 2 values of the "
            "index subtype of its resolution function's parameter (:tb:)");
  EXPECT_EQ(run.status, 1u);
}

}  // namespace
}  // namespace elaboration
